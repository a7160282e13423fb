// The root element, the head (title, metadata, style sheets) and the start
// of the body of an EPUB page.
#include <algorithm>

#include "compiler/epub/EpubPage.h"
#include "compiler/epub/EpubPageText.h"
#include "markup/HtmlElements.h"
#include "markup/TextDecoding.h"
#include "util/Text.h"
#include "util/Urls.h"

namespace tessarc {

using epub_page::Has;
using epub_page::IsDigit;
using epub_page::IsLetter;
using epub_page::OneOf;
using epub_page::Trimmed;
using epub_page::ValueOf;
using lumevra::AsciiLower;

// Gives the tag with hyphens and in its usual case, or "" when it is not well formed: "zh_hant_tw"
// becomes "zh-Hant-TW". StartHtml takes "" as a sign to try its next source.
std::string LanguageTag(std::string_view text) {
  std::string tag = Trimmed(text);
  std::replace(tag.begin(), tag.end(), '_', '-');
  if (tag.empty() || tag.size() > 64) return "";
  std::string out;
  size_t start = 0;
  bool first = true;
  // The `<=` lets the loop see the empty part after a trailing hyphen: in "en-" `start` reaches 3,
  // the size, and the tag is refused. For "en" it goes from 0 to 3, past the size of 2, and the
  // loop ends.
  while (start <= tag.size()) {
    size_t end = tag.find('-', start);
    if (end == std::string::npos) end = tag.size();
    std::string part = AsciiLower(std::string_view(tag).substr(start, end - start));
    if (part.empty() || part.size() > 8 ||
        !std::all_of(part.begin(), part.end(), [](char c) { return IsLetter(c) || IsDigit(c); }))
      return "";
    // The first part names the language and takes letters alone; digits may stand later, as in
    // "es-419".
    if (first && !std::all_of(part.begin(), part.end(), IsLetter)) return "";
    if (!first && part.size() == 2 && IsLetter(part[0])) {
      for (char& c : part) c = static_cast<char>(c - 'a' + 'A');  // region
    } else if (!first && part.size() == 4 && std::all_of(part.begin(), part.end(), IsLetter)) {
      part[0] = static_cast<char>(part[0] - 'a' + 'A');  // script
    }
    out += (first ? "" : "-") + part;
    first = false;
    start = end + 1;
  }
  return out;
}

std::string TitleFromFileName(std::string_view href) {
  std::string name = lumevra::FileNamePart(href);
  name.resize(name.size() - lumevra::ExtensionOf(name).size());
  // A name whose escapes stand for no UTF-8 text keeps them.
  if (std::string decoded = lumevra::PercentDecoded(name); IsValidUtf8(decoded)) name = std::move(decoded);
  name = epub_page::Collapsed(name);
  // If decoding and collapsing leave nothing, the file name as written serves instead.
  return name.empty() ? lumevra::FileNamePart(href) : name;
}

void EpubPage::StartHtml(std::span<const HtmlAttribute> attributes) {
  std::string language = LanguageTag(ValueOf(attributes, "lang"));
  if (language.empty()) language = LanguageTag(ValueOf(attributes, "xml:lang"));
  // An ill-formed `lang` counts as none, so `language_` also steps in for a page whose own tags
  // cannot be used.
  if (language.empty()) language = language_;
  std::string start = "<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:epub=\"http://www.idpf.org/2007/ops\"";
  if (!language.empty())
    start += " lang=\"" + EscapedXml(language, true) + "\" xml:lang=\"" + EscapedXml(language, true) + "\"";
  const std::string dir = AsciiLower(Trimmed(ValueOf(attributes, "dir")));
  if (OneOf(dir, {"ltr", "rtl"})) start += " dir=\"" + dir + "\"";
  out_.append(start).append(">");
  open_.push_back({"html", Content::kHtml, Origin::kPage});
}

// Returns true when the element has been dealt with as part of the head, and false when the caller
// must place it elsewhere.
bool EpubPage::StartInHead(std::string_view name, const lumevra::HtmlElement& row,
                           std::span<const HtmlAttribute> attributes, long line) {
  const Content content = CurrentContent();
  if (name == "head" && content == Content::kHtml && !headDone_ && !bodyOpen_) {
    Push("head", Content::kHead, "", Origin::kPage);
    return true;
  }
  // In an open head any element is accepted until headEnded_ is set, and metadata alone after
  // that. Directly under the root, a metadata element opens a head by itself, provided that
  // neither a finished head nor a body is there yet.
  const bool headElement = row.Has(lumevra::kMetadata);
  if (!(content == Content::kHead && (headElement || !headEnded_)) &&
      !(content == Content::kHtml && !bodyOpen_ && !headDone_ && headElement))
    return false;
  if (content == Content::kHtml) Push("head", Content::kHead, "", Origin::kAuto);
  if (name == "title" && !titleSeen_) {
    // A second title does not get here and is skipped below. No tag is written for the first: the
    // nameless entry marks it as open, and WriteHeadEnd writes the title element.
    titleSeen_ = inTitle_ = true;
    open_.push_back({"", Content::kText, Origin::kPage});
    return true;
  }
  if (name == "meta") {
    WriteMeta(attributes);
  } else if (name == "link") {
    WriteStyleLink(attributes, line);
  } else if (name == "style") {
    out_.append("<style type=\"text/css\">");
    // Cleared so that this sheet does not start with the text of the one before.
    styleText_.clear();
    styleLine_ = line;
    open_.push_back({"style", Content::kText, Origin::kPage});
    return true;
  } else if (name == "script") {
    WarnLeftOut(row.epubLeftOutAs, line);
  }
  ++skipped_;  // whatever else the head holds is not shown
  return true;
}

void EpubPage::WriteMeta(std::span<const HtmlAttribute> attributes) {
  const std::string name = Trimmed(ValueOf(attributes, "name"));
  // Drops a meta without a name, such as one that gives a charset or an http-equiv; an empty
  // `content` is kept as long as the attribute is there.
  if (name.empty() || !Has(attributes, "content")) return;
  out_.append("<meta name=\"")
      .append(EscapedXml(name, true))
      .append("\" content=\"")
      .append(EscapedXml(ValueOf(attributes, "content"), true))
      .append("\"/>");
}

void EpubPage::WriteStyleLink(std::span<const HtmlAttribute> attributes, long line) {
  const std::string rel = AsciiLower(ValueOf(attributes, "rel"));
  // An alternate sheet is one readers offer by its title; without a title
  // browsers never apply it.
  const bool alternate = rel.find("alternate") != std::string::npos;
  const std::string title = Trimmed(ValueOf(attributes, "title"));
  // Tested before the warning below, so that a link whose rel is "alternate" alone, as for a feed,
  // is passed over in silence.
  if (rel.find("stylesheet") == std::string::npos) return;
  if (alternate && title.empty()) {
    warnings_.Warn(WarningKind::kEpub, {item_.href, line},
                   "the page links an alternate style sheet without a title, which no reader offers; it was left "
                   "out of the EPUB.");
    return;
  }
  const std::string resolved = links_.Resolve(ValueOf(attributes, "href"), line);
  if (!resolved.starts_with(markup::kInternalReference)) return;
  // Skips the one-character mark and stops before the anchor; without a hash the count is so large
  // that substr takes the rest.
  const std::string id = resolved.substr(1, resolved.find('#') - 1);
  const BookItem* target = book_.FindByInternalId(id);
  if (target == nullptr || target->kind != ItemKind::kStyleSheet) return;
  out_.append(alternate ? "<link rel=\"alternate stylesheet\"" : "<link rel=\"stylesheet\"")
      .append(" type=\"text/css\"")
      .append(LinkPlaceholder({id, "href", "", std::string(ValueOf(attributes, "href")), line, false}));
  // The media the sheet is for and the title that names it stay, so that a
  // print sheet does not apply on the screen.
  if (const std::string media = Trimmed(ValueOf(attributes, "media")); !media.empty())
    out_.append(" media=\"").append(EscapedXml(media, true)).append("\"");
  if (!title.empty()) out_.append(" title=\"").append(EscapedXml(title, true)).append("\"");
  out_.append("/>");
}

void EpubPage::StartBody(std::span<const HtmlAttribute> attributes) {
  // A second body writes no tag and its attributes are lost; the nameless entry lets its content
  // go on under the rules already in force.
  if (bodyOpen_) {
    open_.push_back({"", CurrentContent(), Origin::kPage});
    return;
  }
  OpenBody(Attributes("body", "body", attributes, ""), Origin::kPage);
}

void EpubPage::EnsureBody() {
  if (!bodyOpen_) OpenBody("", Origin::kAuto);
}

void EpubPage::OpenBody(const std::string& attributes, Origin origin) {
  // Close whatever of the head is open, then open the body.
  while (!open_.empty() && CurrentContent() != Content::kHtml) Pop();
  // No head has been finished yet, so one is written here, as XHTML requires a head with a title.
  if (!headDone_) {
    out_.append("<head>");
    WriteHeadEnd();
  }
  Push("body", Content::kFlow, attributes, origin);
  bodyOpen_ = true;
}

void EpubPage::WriteHeadEnd() {
  if (headDone_) return;
  headDone_ = true;
  // The title may have to come from a heading in the body, which is still to be read, so a mark
  // holds its place.
  out_.append("<title>").append(1, kTitleMark).append("</title></head>");
}

// Has to run after the body has been read, because the first heading stands in for a missing or
// blank title; the file name is the last resort.
void EpubPage::WriteTitle() {
  facts_.title = epub_page::Collapsed(titleText_);
  if (facts_.title.empty()) facts_.title = facts_.firstHeading;
  if (facts_.title.empty()) facts_.title = TitleFromFileName(item_.href);
}

}  // namespace tessarc
