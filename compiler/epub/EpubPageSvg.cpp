// An inline SVG picture of an EPUB page: kept as SVG where EPUB takes it,
// otherwise the ebook's drawing of it.
#include <algorithm>
#include <limits>

#include "compiler/epub/EpubPage.h"
#include "compiler/epub/EpubPageText.h"
#include "util/Text.h"

namespace tessarc {

using epub_page::IsDigit;
using epub_page::IsLetter;
using epub_page::Trimmed;

void EpubPage::StartSvg(std::span<const HtmlAttribute> attributes, long line) {
  WrapFor("svg", Origin::kWrapper);
  // Stands for the picture among the open elements; its markup goes in
  // whole at its end.
  open_.push_back({"", Content::kVoid, Origin::kPage});
  svgIds_.clear();
  svg_.emplace(attributes, line, std::numeric_limits<size_t>::max(),
               [this](std::string_view element, std::string_view name, std::string_view value, long at) {
                 return SvgAttribute(element, name, value, at);
               });
}

void EpubPage::EndSvg() {
  const SvgMarkup svg = std::move(*svg_);
  svg_.reset();
  const std::string label = svg.Label();
  bool shown = true;
  // A link inside a link is no content an EPUB takes, nor a reference to
  // a part of the page that is not SVG.
  std::string problem = svg.epubProblem();
  if (problem.empty() && linkDepth_ > 0 && svg.hasLinks()) problem = "a link inside a link";
  for (const std::string& name : svg.localReferences())
    if (problem.empty() && !pageSvgIds_.contains(name))
      problem = "a reference to " + Quoted("#" + name) + ", which no SVG picture of the page defines";
  if (!problem.empty()) {
    // The ids of a picture not kept as SVG are given to nothing.
    for (const std::string& id : svgIds_) {
      ids_.erase(id);
      usedIds_.erase(id);
      pageSvgIds_.erase(id);
    }
  }
  if (!problem.empty() && svg.ShowsNothing()) {
    shown = false;  // nothing to draw, nor to keep
  } else if (problem.empty()) {
    out_.append(svg.markup());
    facts_.hasSvg = true;
    for (const std::string& part : svg.leftOut()) WarnLeftOut(part + " inside an SVG picture", svg.line());
  } else {
    // What EPUB does not take as SVG goes in as the ebook's drawing of it.
    const std::optional<StoredPicture> picture = links_.StoreInlineSvg(svg);
    shown = picture.has_value();
    if (picture) {
      const std::string id = picture->reference.substr(1);
      out_.append("<img").append(LinkPlaceholder({id, "src", "", "", svg.line(), false}));
      if (const std::string_view rootId = svg.RootAttribute("id"); !rootId.empty()) {
        const std::string given = IdAttribute(rootId);
        if (!given.empty()) out_.append(" id=\"").append(EscapedXml(given, true)).append("\"");
      }
      out_.append(" width=\"" + std::to_string(picture->width) + "\" height=\"" + std::to_string(picture->height) +
                  "\" alt=\"" + EscapedXml(label, true) + "\"/>");
      warnings_.Warn(WarningKind::kEpub, {item_.href, svg.line()},
                     "an SVG picture written into the page uses " + problem +
                         "; an EPUB cannot hold that as SVG, so it holds the picture drawn as a PNG picture, as the "
                         "ebook does.");
    }
  }
  if (shown && !svg.ShowsNothing()) {
    ++facts_.pictures;
    if (label.empty()) {
      ++facts_.picturesWithoutAlt;
      warnings_.Warn(WarningKind::kEpub, {item_.href, svg.line()},
                     "an SVG picture written into the page has no title (a <title> in it or an aria-label), so "
                     "readers that speak the book cannot tell what it shows.");
    }
  }
  EndElement();  // the picture's place among the open elements
}

std::optional<std::string> EpubPage::SvgAttribute(std::string_view element, std::string_view name,
                                                  std::string_view value, long line) {
  const auto attribute = [&](std::string_view text) {
    std::string written(" ");
    written.append(name).append("=\"").append(EscapedXml(text, true)).append("\"");
    return written;
  };
  if (name == "id") {
    // Ids stay as written, for the picture's parts refer to each other by
    // them. A second element of a name loses it: references lead to the
    // first, as in browsers.
    const std::string id = Trimmed(value);
    const bool valid =
        !id.empty() && (IsLetter(id[0]) || id[0] == '_') && std::all_of(id.begin(), id.end(), [](char c) {
          return IsLetter(c) || IsDigit(c) || c == '_' || c == '-' || c == '.';
        });
    if (!valid || usedIds_.contains(id) || ids_.contains(id)) return "";
    usedIds_.insert(id);
    ids_.emplace(id, id);
    svgIds_.push_back(id);
    pageSvgIds_.insert(id);
    return attribute(id);
  }
  // Pictures written as data: URLs stay in the picture.
  if (lumevra::EqualsIgnoreCase(Trimmed(value).substr(0, 5), "data:")) return std::nullopt;
  const std::string resolved = Trimmed(value).empty() ? "" : links_.Resolve(value, line);
  const bool hyperlink = element == "a";
  if (resolved.starts_with(markup::kInternalReference)) {
    const size_t hash = resolved.find('#');
    const std::string id = resolved.substr(1, hash - 1);
    const BookItem* target = book_.FindByInternalId(id);
    if (!hyperlink && (target == nullptr || target->kind != ItemKind::kImage)) return "";
    return LinkPlaceholder({id, std::string(name), hash == std::string::npos ? "" : resolved.substr(hash + 1),
                            Trimmed(value), line, hyperlink});
  }
  const std::string url = resolved.empty() ? "" : Trimmed(std::string_view(resolved).substr(1));
  // A link to the web or mail stays; a file the book does not hold (reported
  // by the LIT's reading of the page) is left out.
  if (hyperlink)
    if (const std::optional<std::string> web = WebLink(url, line)) return attribute(*web);
  return "";
}

}  // namespace tessarc
