// Turns the events of one HTML page (or of a text file read as a page) into
// an XHTML content document for an EPUB 3 book: well-formed, in UTF-8, with
// only the elements and attributes EPUB 3 allows. Presentational markup
// becomes CSS, ids become unique and valid, scripts, forms and frames are
// left out with a warning. Links to documents cannot be written until every
// document's ids are known, so they are kept as numbered placeholders that
// the book fills in at the end (Resolved).
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/Book.h"
#include "compiler/FrozenNames.h"
#include "compiler/InlineSvg.h"
#include "compiler/PageLinks.h"
#include "compiler/Warnings.h"
#include "compiler/epub/EpubPageSpill.h"
#include "markup/HtmlElements.h"
#include "markup/Xml.h"
#include "util/Text.h"

namespace tessarc {

// A language tag in its BCP 47 case ("en-us" -> "en-US"), or empty when the
// text is no well-formed tag.
std::string LanguageTag(std::string_view text);

// The title of a page that has neither a <title> nor a heading: its file
// name, its escapes decoded, without its extension ("chapter%20one.html" ->
// "chapter one").
std::string TitleFromFileName(std::string_view href);

// A link from a page to a file of the book, to be written once the
// anchors of all documents are known.
struct PageLink {
  std::string targetId;   // internal id of the file it leads to
  std::string attribute;  // "href" or "src"; empty for a url() of the page's style
  std::string anchor;     // decoded fragment; empty for the document itself
  std::string written;    // the link as the page wrote it, for messages
  long line = 0;
  bool hyperlink = true;  // an <a>; false for a picture or style sheet
};

// What the book needs to know of a page to write its metadata.
struct PageFacts {
  std::string title;  // of the <title>, else the first heading
  std::string firstHeading;
  bool hasHeadings = false;
  size_t pictures = 0;
  size_t picturesWithoutAlt = 0;
  bool hasSvg = false;  // inline SVG pictures
  // The sound and video on the web its media elements play: URL, media type.
  std::vector<std::pair<std::string, std::string>> remoteMedia;
};

class EpubPage : public HtmlHandler {
 public:
  // `item` is the document, `name` its href as messages give it; links are
  // resolved by `links` into the forms of LinkResolver; `language` is the
  // book's, used when the page names none.
  // With `spill`, the markup goes there in pieces as the page is read.
  EpubPage(const Book& book, const BookItem& item, LinkResolver& links, Warnings& warnings, std::string language,
           MarkupSpill* spill = nullptr);

  void StartElement(std::string_view name, std::span<const HtmlAttribute> attributes, long line) override;
  void EndElement() override;
  void Text(std::string_view text) override;
  // Closes what is open; no events may follow.
  void Finish();

  // The document with each link placeholder replaced by `hrefOf(link)`: an
  // href value (unescaped), or empty to write the link without one.
  template <typename HrefOf>
  std::string Resolved(HrefOf hrefOf) const;
  // The same, handed to `sink` in pieces.
  template <typename HrefOf, typename Sink>
  void WriteResolved(HrefOf hrefOf, Sink sink) const;
  // Moves the markup so far to the spill, once there is enough of it.
  void SpillIfLarge();
  // Moves all the markup so far to the spill; once the page is read,
  // `release` gives back the memory that held it too.
  void Spill(bool release = false);
  // The bytes of markup the page holds in memory.
  size_t HeldBytes() const { return out_.size(); }

  // The id the page gave to the anchor `name` (an id or an <a name>), or
  // empty when it has none.
  std::string IdFor(std::string_view name) const;

  // The internal ids of the files the page links to.
  const std::set<std::string>& linkTargets() const { return linkTargets_; }
  const PageFacts& facts() const { return facts_; }
  const BookItem& item() const { return item_; }

  // Room for the markup of a page of `bytes` bytes, taken at once rather
  // than by doubling as it grows.
  void Reserve(size_t bytes) {
    out_.reserve(out_.size() + (spill_ != nullptr ? 2 * MarkupSpill::kPieceBytes : bytes + bytes / 16));
  }

  // The page's markup is released once written.
  void Release() {
    std::string().swap(out_);
    spilled_.clear();
  }

  // The number a placeholder wrote in decimal digits (an index, a length).
  static size_t NumberIn(std::string_view digits);

  // Marks the start of a link placeholder in the markup.
  static constexpr char kLinkMark = '\x01';
  // Marks the start of a placeholder for an id of the page.
  static constexpr char kIdMark = '\x03';
  // The title, known only at the end.
  static constexpr char kTitleMark = '\x02';

 private:
  enum class Content {
    kFlow,
    kPhrasing,
    kText,
    kList,
    kDefinitions,
    kTable,
    kRows,
    kRow,
    kColumns,
    kOptions,  // in a <select>: options and groups of them
    kHead,
    kHtml,
    kVoid
  };

  // How an open element came to be: from the page, or opened here around
  // a child (closing with it), around text (closing at the next tag), or
  // for a part the page leaves out (closing with its parent).
  enum class Origin { kPage, kWrapper, kTextWrapper, kAuto };

  struct Open {
    std::string name;  // as written; empty for an element whose content is kept without it
    Content content = Content::kFlow;
    Origin origin = Origin::kPage;
    bool heading = false;
    bool link = false;  // an <a> with a link
    // What it keeps its descendants from being: a link or control (an <a>
    // with a link, a <button>), a label, a form.
    uint8_t excludes = 0;
    char lastTerm = 0;   // in a <dl>: 't' or 'd' for the last <dt> or <dd> in it
    char tablePart = 0;  // in a <table>: 'c', 'g' or 'r' when a caption, column group or row came last
    // In a <video> or <audio>: 'r' when it has a source of its own, 's'
    // after a <source>, 'c' after other content.
    char mediaPart = 0;
  };

  template <typename HrefOf, typename Sink>
  void WriteResolvedPiece(std::string_view markup, HrefOf& hrefOf, Sink& sink) const;

  // EpubPageHead.cpp: the root, the head and the start of the body.
  void StartHtml(std::span<const HtmlAttribute> attributes);
  // Takes an element that belongs in the head, if `name` is one here.
  // `row` is the element table's row of `name`.
  bool StartInHead(std::string_view name, const lumevra::HtmlElement& row, std::span<const HtmlAttribute> attributes,
                   long line);
  void WriteMeta(std::span<const HtmlAttribute> attributes);
  void WriteStyleLink(std::span<const HtmlAttribute> attributes, long line);
  void StartBody(std::span<const HtmlAttribute> attributes);
  void EnsureBody();
  void OpenBody(const std::string& attributes, Origin origin);
  void WriteHeadEnd();
  // Gives the page its title once it is read.
  void WriteTitle();

  // EpubPageTree.cpp: every element in a parent EPUB allows.
  void Push(std::string_view name, Content content, std::string_view attributes, Origin origin);
  void Pop();
  void PopTextWrappers();
  // Opens what must wrap a child named `child` in the current element; the
  // wrappers close with the child or, for text, at the next tag.
  void WrapFor(std::string_view child, Origin origin);
  // The element that stands for `element` in the current one, where that
  // one cannot hold it; `style` gets what keeps its look. Like Excluded, it
  // returns `element` or a name that lives as long as the program.
  std::string_view Fitted(std::string_view element, std::string& style) const;
  static Content ContentOf(std::string_view element, Content parent);
  // Whether `element` comes too late in the current table: a caption after
  // anything else, columns after rows.
  bool LateInTable(std::string_view element) const;
  // The innermost open element that is written.
  Open* CurrentOpen();
  // Whether `element` needs a parent (a list, a table, ...) that the current
  // element is not.
  bool LacksItsParent(std::string_view element) const;
  // The bit of EPUB's content model an element holding `content` stands for.
  static uint16_t BitOf(Content content);
  Content CurrentContent() const;
  // The element the current content goes into, as written.
  std::string_view CurrentName() const;

  // What an open element keeps its descendants from being (Open::excludes).
  static constexpr uint8_t kExcludesInteractive = 1, kExcludesLabel = 2, kExcludesForm = 4, kExcludesMedia = 8;

  // EpubPage.cpp: elements, their attributes, ids and links.
  void StartKnown(std::string_view name, const lumevra::HtmlElement& row, std::span<const HtmlAttribute> attributes,
                  long line);
  // Whether the element of `row` keeps its content without its tags here.
  bool Unwraps(const lumevra::HtmlElement& row, long line);
  // Starts an element the EPUB writes, `element` for the page's `original`
  // (whose row is `row`).
  void StartWritten(std::string_view element, std::string_view original, const lumevra::HtmlElement& row,
                    std::span<const HtmlAttribute> attributes, long line);
  // The book's picture an <img> shows, or empty when the book holds none.
  std::string PictureOf(std::span<const HtmlAttribute> attributes, long line);
  // Counts a picture the book holds, warning when it has no alternative text.
  void CountPicture(std::span<const HtmlAttribute> attributes, long line);
  // The link placeholder of an <a href> to a file of the book, or the
  // attribute of one to the web; whether the element is a link.
  bool AddHyperlink(std::span<const HtmlAttribute> attributes, long line, std::string& attributeText);
  std::string Attributes(std::string_view element, std::string_view original, std::span<const HtmlAttribute> attributes,
                         std::string style);
  std::string IdAttributes(std::string_view original, std::span<const HtmlAttribute> attributes);
  std::string IdAttribute(std::string_view wanted);
  void WarnLeftOut(std::string_view what, long line);
  // The link the EPUB keeps for `url` when it is an address of the web, of
  // mail or the like, as browsers read it; none for other URLs, with a
  // warning for addresses EPUB readers do not open.
  std::optional<std::string> WebLink(std::string_view url, long line);
  // The placeholder that stands for `link` in the markup until the book is
  // written. It carries the whole link, so that a page of many links keeps
  // them in its spilled markup rather than in memory.
  std::string LinkPlaceholder(const PageLink& link);
  // The link a placeholder written by LinkPlaceholder carries, read from
  // `markup` after its mark at `at`; `at` moves past it.
  static PageLink ReadLinkPlaceholder(std::string_view markup, size_t& at);
  // The page's own CSS (a <style> element's, or a style attribute's when
  // `attribute`) escaped for the document, each url() and @import of a
  // file the book holds a link placeholder, one of a file it does not hold
  // "none" with a warning.
  std::string StyleWithLinks(std::string_view css, long line, bool attribute);

  // EpubPageForms.cpp: forms, frames and embedded objects.
  // The element that stands for the control or form `element` where an
  // open element excludes it ("span", "div"), or `element` itself; empty
  // to leave it out. `element` is a name of the element table.
  std::string_view Excluded(std::string_view element) const;
  // Starts an <iframe> or <object>, which shows a file of the book or
  // else its fallback content; whether it was written.
  bool StartEmbedded(std::string_view element, std::span<const HtmlAttribute> attributes, long line,
                     const std::string& style);
  void WarnFallback(std::string_view what, long line);
  // A reference to ids of the page's anchors, written once they are known:
  // a label's control (`labelOnly`: written only when `names` is a control
  // a label may name) or the elements an aria-* attribute names (the
  // names of `names` that the page has, between spaces).
  struct IdReferenceTo {
    std::string attribute;
    std::string names;
    long line = 0;
    bool labelOnly = true;
  };
  // A placeholder for the reference, as the attribute `attribute`.
  std::string IdReference(std::string_view attribute, std::string_view names, long line, bool labelOnly);
  // The attribute written for `reference`, or nothing when it names none.
  std::string IdReferencesWritten(const IdReferenceTo& reference) const;

  // EpubPageAria.cpp: roles, aria-* attributes and epub:type.
  std::string AriaAttributes(std::string_view element, std::span<const HtmlAttribute> attributes, long line);
  void WarnAria(std::string_view what, long line);
  // Warns of the ids aria-* attributes name that the page does not have.
  void WarnMissingIdReferences();

  // EpubPageMedia.cpp: video and audio.
  void StartMedia(std::string_view element, std::span<const HtmlAttribute> attributes, long line);
  // A <source> or <track> of the media element it stands in.
  void StartMediaSource(std::string_view element, std::span<const HtmlAttribute> attributes, long line);
  // The URL a media element keeps of a source, when it is a sound or video
  // on the web; otherwise none, with a warning.
  std::optional<std::string> MediaSource(std::string_view element, std::string_view url, std::string_view type,
                                         long line);
  // Notes that the media element the content goes into has other content
  // than its sources.
  void MarkMediaContent();

  // EpubPageSvg.cpp: an inline SVG picture stays SVG, in the SVG namespace.
  void StartSvg(std::span<const HtmlAttribute> attributes, long line);
  void EndSvg();
  std::optional<std::string> SvgAttribute(std::string_view element, std::string_view name, std::string_view value,
                                          long line);

  const Book& book_;
  const BookItem item_;  // a copy: the book's items move when one is left out
  LinkResolver& links_;
  Warnings& warnings_;
  std::string language_;
  std::string out_;
  MarkupSpill* spill_;
  std::vector<std::pair<uint64_t, size_t>> spilled_;  // the pieces of the markup in spill_, before out_
  std::vector<Open> open_;
  size_t skipped_ = 0;      // depth inside an element left out
  bool headDone_ = false;   // </head> written
  bool headEnded_ = false;  // the page ended its head; it stays open until the body starts
  bool bodyOpen_ = false;
  bool inTitle_ = false;
  bool titleSeen_ = false;
  std::string titleText_;
  std::string styleText_;  // of the <style> element being read
  long styleLine_ = 0;
  long line_ = 0;         // of the element being started
  int headingDepth_ = 0;  // inside h1-h6
  std::string headingText_;
  int linkDepth_ = 0;     // inside <a href>
  uint8_t excluded_ = 0;  // what the open elements keep their descendants from being (kExcludes...)
  std::vector<IdReferenceTo> idReferences_;
  std::string givenId_;                              // the id the last element written got
  std::set<std::string, std::less<>> labelableIds_;  // the ids of controls a label may name
  std::set<std::string> linkTargets_;
  std::map<std::string, std::string, std::less<>> ids_;  // anchor as written -> id given, while the page is read
  std::set<std::string, std::less<>> usedIds_;
  std::map<std::string, int, std::less<>> nextNumber_;  // id wanted -> the number its next repeat tries
  FrozenNames givenIds_;                                // ids_ once the page is read
  bool read_ = false;
  std::set<std::string, std::less<>> warned_;  // what was left out, each said once
  PageFacts facts_;
  std::optional<SvgMarkup> svg_;                   // the inline SVG picture being read
  std::vector<std::string> svgIds_;                // the ids it gave
  std::set<std::string, std::less<>> pageSvgIds_;  // the ids the page's SVG pictures gave
};

template <typename HrefOf, typename Sink>
void EpubPage::WriteResolvedPiece(std::string_view markup, HrefOf& hrefOf, Sink& sink) const {
  // The marks are the bytes 1 to 3, which no other markup holds: the bytes
  // below 4 but 0, found eight at a time.
  static_assert(kLinkMark >= 1 && kTitleMark >= 1 && kIdMark >= 1 && kLinkMark <= 3 && kTitleMark <= 3 && kIdMark <= 3);
  const auto nextMark = [&markup](size_t from) {
    size_t mark = lumevra::FindByteBelow(markup, from, 4);
    while (mark < markup.size() && markup[mark] == '\0') mark = lumevra::FindByteBelow(markup, mark + 1, 4);
    return mark;
  };
  size_t at = 0;
  while (at < markup.size()) {
    const size_t mark = nextMark(at);
    if (mark == markup.size()) {
      sink(markup.substr(at));
      break;
    }
    sink(markup.substr(at, mark - at));
    if (markup[mark] == kTitleMark) {
      sink(EscapedXml(facts_.title));
      at = mark + 1;
      continue;
    }
    if (markup[mark] == kIdMark) {
      const size_t end = markup.find(kIdMark, mark + 1);
      const size_t index = NumberIn(markup.substr(mark + 1, end - mark - 1));
      sink(IdReferencesWritten(idReferences_[index]));
      at = end + 1;
      continue;
    }
    at = mark + 1;
    const PageLink link = ReadLinkPlaceholder(markup, at);
    const std::string href = hrefOf(link);
    if (link.attribute.empty())
      sink(href.empty() ? std::string("none") : "url(" + EscapedXml(href, true) + ")");
    else if (!href.empty())
      sink(" " + link.attribute + "=\"" + EscapedXml(href, true) + "\"");
  }
}

template <typename HrefOf, typename Sink>
void EpubPage::WriteResolved(HrefOf hrefOf, Sink sink) const {
  std::string piece;
  for (const auto& [offset, length] : spilled_) {
    spill_->Read(offset, length, piece);
    WriteResolvedPiece(piece, hrefOf, sink);
  }
  WriteResolvedPiece(out_, hrefOf, sink);
}

template <typename HrefOf>
std::string EpubPage::Resolved(HrefOf hrefOf) const {
  std::string result;
  result.reserve(out_.size() + out_.size() / 8);
  WriteResolved(hrefOf, [&](std::string_view piece) { result.append(piece); });
  return result;
}

}  // namespace tessarc
