/*
 * Lists the places a contents page can link to and proposes a title for each. TocDestinations puts
 * a document first and its anchors after it, found by plain text search. DefaultTocTitles takes
 * such a list, splits each entry at its "#", parses the file with libxml2 and looks the anchor up
 * among the titles TitleWalk gathered. Where the parser yields no title for an anchor, the
 * document's title serves, and where the file cannot be read, its name does.
 */
#include "publish/TocDestinations.h"

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <climits>
#include <map>
#include <memory>
#include <unordered_set>

#include "publish/TagText.h"
#include "util/ConfinedFolder.h"
#include "util/EbookFiles.h"
#include "util/Files.h"
#include "util/Text.h"
#include "util/UserFile.h"

namespace lumevra {

void CollectAnchors(const std::string& folder, const std::string& document, std::vector<std::string>& destinations) {
  // Opened once, its size checked before it is read: a pipe, a device or a
  // document larger than an ebook takes is not read at all.
  const UserFile file = UserFile::Open(folder, document, LargestFileOfKind(document));
  // A document that cannot be opened simply adds no anchors.
  if (!file.IsOpen()) return;
  const std::string text = DocumentText(file.ReadAll());

  // Seeded with the entries already there, so an anchor differing only in case from a listed one
  // is dropped and the first spelling stays.
  std::unordered_set<std::string> listed;  // lower-cased, for the duplicate test
  for (const auto& destination : destinations) listed.insert(AsciiLower(destination));

  TagReader tags(text);
  ForEachOpening(text, "<a name=", [&](size_t open) {
    const std::optional<std::string_view> name = tags.FirstQuotedValue(open);
    if (!name) return;
    // In "one.htm", `<a name="ch1">` becomes "one.htm#ch1".
    std::string destination = document + "#" + std::string(*name);
    if (listed.insert(AsciiLower(destination)).second) destinations.push_back(std::move(destination));
  });
}

std::vector<std::string> TocDestinations(const std::vector<std::string>& documents, const std::string& sourceFolder) {
  std::vector<std::string> destinations;
  const ConfinedFolder source(sourceFolder);
  for (const auto& document : documents) {
    if (EqualsIgnoreCase(document, kTocPageFile)) continue;  // a contents page of the user's own
    // Listed whatever its kind; only the search for anchors needs an HTML file that the source
    // folder holds.
    destinations.push_back(document);
    const std::string extension = AsciiLower(ExtensionOf(document));
    if ((extension == ".htm" || extension == ".html") && source.Holds(document))
      CollectAnchors(sourceFolder, document, destinations);
  }
  return destinations;
}

// Cuts at the first dot, not the last: "text/Part.One.htm#x" gives "Part". A name without a dot
// gives an empty title.
std::string DefaultTocTitle(std::string_view destination) {
  std::string_view file = destination.substr(0, destination.find('#'));
  if (const size_t slash = file.rfind('/'); slash != std::string_view::npos) file.remove_prefix(slash + 1);
  const size_t dot = file.find('.');
  return dot == std::string_view::npos ? std::string() : std::string(file.substr(0, dot));
}

namespace {

bool IsHeading(const xmlNode* node) {
  if (node->type != XML_ELEMENT_NODE || !node->name) return false;
  const auto* name = reinterpret_cast<const char*>(node->name);
  // The tests run left to right, so a name of one letter stops at its terminator and `name[2]` is
  // not read past the end.
  return (name[0] == 'h' || name[0] == 'H') && name[1] >= '1' && name[1] <= '6' && name[2] == '\0';
}

bool Named(const xmlNode* node, const char* name) {
  return node->type == XML_ELEMENT_NODE && node->name &&
         EqualsIgnoreCase(reinterpret_cast<const char*>(node->name), name);
}

// Starts with the node itself, so a heading is its own enclosing heading.
const xmlNode* EnclosingHeading(const xmlNode* node) {
  for (const xmlNode* up = node; up; up = up->parent)
    if (IsHeading(up)) return up;
  return nullptr;
}

// `text` with runs of white space (no-break spaces too) made one blank,
// trimmed, and "&", "<", ">" written as markup.
std::string TitleText(std::string_view text) {
  std::string title;
  bool blank = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // A no-break space is the two bytes C2 A0 in UTF-8, the encoding libxml2 keeps its text in.
    const bool nbsp = c == '\xC2' && i + 1 < text.size() && text[i + 1] == '\xA0';
    if (nbsp || c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f') {
      // The blank is only noted here and written before the next visible character, which drops
      // blanks at both ends: " A  & B " gives "A &amp; B".
      blank = !title.empty();
      if (nbsp) ++i;
      continue;
    }
    if (blank) title += ' ';
    blank = false;
    // The parser has already decoded entities, and the contents page writes titles unescaped, so
    // these characters must become markup again.
    if (c == '&')
      title += "&amp;";
    else if (c == '<')
      title += "&lt;";
    else if (c == '>')
      title += "&gt;";
    else
      title += c;
  }
  return title;
}

// The content joins the text of all nested nodes, so a heading with inline tags gives its whole
// wording. libxml2 hands over a copy that must be freed here.
std::string NodeText(const xmlNode* node) {
  xmlChar* content = xmlNodeGetContent(node);
  if (!content) return {};
  std::string text = TitleText(reinterpret_cast<const char*>(content));
  xmlFree(content);
  return text;
}

// Valid UTF-8 throughout: such a document is read as UTF-8 whatever it
// declares; any other is left to the parser's own detection.
bool IsUtf8(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    // The lead byte's high bits give the length, and 0 marks a byte that cannot start a character.
    // C3 A9 passes as two bytes; a lone E9 at the end asks for three and fails.
    const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    if (length == 0 || i + length > bytes.size()) return false;
    for (size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
    i += length;
  }
  return true;
}

// One walk over the document in reading order.
class TitleWalk {
 public:
  // Loops over siblings and recurses only into children, so the call depth follows the nesting and
  // not the document's length.
  void Visit(const xmlNode* node) {
    for (; node; node = node->next) {
      if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) {
        Text(node);
        continue;
      }
      if (node->type != XML_ELEMENT_NODE) continue;
      // Script and style text is not shown, and must not count as the next text for a waiting
      // anchor.
      if (Named(node, "script") || Named(node, "style")) continue;
      if (Named(node, "title")) {
        // The first title with any text wins. Its children are not visited, so its wording does
        // not reach the waiting anchors either.
        if (title_.empty()) title_ = NodeText(node);
        continue;
      }
      if (IsHeading(node) && firstHeading_.empty()) firstHeading_ = NodeText(node);
      if (Named(node, "a")) {
        if (xmlChar* name = xmlGetProp(node, BAD_CAST "name")) {
          Anchor(node, reinterpret_cast<const char*>(name));
          xmlFree(name);
        }
      }
      // Children come after the node's own handling, so an anchor is registered before the text
      // that may name it.
      Visit(node->children);
    }
  }

  DocumentTocTitles Finish(std::string_view fallbackTitle) {
    DocumentTocTitles titles;
    // Settled before the anchors, which borrow it when they have no title of their own, including
    // those still waiting at the document's end.
    titles.title = !title_.empty() ? title_ : !firstHeading_.empty() ? firstHeading_ : std::string(fallbackTitle);
    for (auto& [name, title] : anchors_) titles.anchors.emplace_back(name, title.empty() ? titles.title : title);
    return titles;
  }

 private:
  // Takes the anchor's own text, then that of the heading around it; if both are empty, the anchor
  // waits for the next visible text.
  void Anchor(const xmlNode* node, std::string name) {
    std::string title = NodeText(node);
    if (title.empty())
      if (const xmlNode* heading = EnclosingHeading(node)) title = NodeText(heading);
    // Noted before the move below, which leaves `title` unspecified.
    const bool waits = title.empty();
    anchors_.emplace_back(std::move(name), std::move(title));
    if (waits) waiting_.push_back(anchors_.size() - 1);
  }

  void Text(const xmlNode* node) {
    if (waiting_.empty() || !node->content) return;
    // White space between tags does not end the wait.
    if (TitleText(reinterpret_cast<const char*>(node->content)).empty()) return;
    const xmlNode* heading = EnclosingHeading(node);
    // Only text inside a heading names the waiting anchors. After `<a name="x"></a>`,
    // `<h2>Intro</h2>` gives "Intro", while a plain paragraph gives an empty title, which Finish
    // replaces with the document's; a later heading no longer counts.
    const std::string title = heading ? NodeText(heading) : std::string();
    // Anchors that follow one another with no text between them share the title.
    for (size_t index : waiting_) anchors_[index].second = title;
    waiting_.clear();
  }

  std::string title_;
  std::string firstHeading_;
  std::vector<std::pair<std::string, std::string>> anchors_;
  std::vector<size_t> waiting_;  // anchors whose title comes from the next text
};

}  // namespace

std::string DocumentTocTitles::AnchorTitle(std::string_view name) const {
  // An exact match goes first, since names differing only in case can both be present.
  for (const auto& [anchor, anchorTitle] : anchors)
    if (anchor == name) return anchorTitle;
  for (const auto& [anchor, anchorTitle] : anchors)
    if (EqualsIgnoreCase(anchor, name)) return anchorTitle;
  return title;
}

DocumentTocTitles ReadDocumentTocTitles(std::string_view html, std::string_view fallbackTitle) {
  TitleWalk walk;
  // The parser takes its length as an int. An empty or larger text is not parsed, and the
  // untouched walk then yields the fallback title.
  if (!html.empty() && html.size() <= static_cast<size_t>(INT_MAX)) {
    const int options = HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET;
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        htmlReadMemory(html.data(), static_cast<int>(html.size()), "document.htm", IsUtf8(html) ? "UTF-8" : nullptr,
                       options),
        &xmlFreeDoc);
    // The walk copies its texts into strings, so nothing refers to the tree once it is freed.
    if (document) walk.Visit(xmlDocGetRootElement(document.get()));
  }
  return walk.Finish(fallbackTitle);
}

// Gives one title per destination, in the same order, so the two lists can be matched by index.
std::vector<std::string> DefaultTocTitles(const std::vector<std::string>& destinations,
                                          const std::string& sourceFolder) {
  const ConfinedFolder source(sourceFolder);
  std::map<std::string, DocumentTocTitles> documents;  // by file name, each read once
  std::vector<std::string> titles;
  for (const auto& destination : destinations) {
    const size_t hash = destination.find('#');
    // Without a "#", `hash` is npos and the whole destination is the file name.
    const std::string file = destination.substr(0, hash);
    const std::string extension = AsciiLower(ExtensionOf(file));
    auto found = documents.find(file);
    if (found == documents.end() && (extension == ".htm" || extension == ".html") && source.Holds(file)) {
      // Opened once and read through that descriptor: a name swapped for a
      // pipe or a link after the check is not read.
      const UserFile opened = UserFile::Open(sourceFolder, file, LargestFileOfKind(file));
      if (opened.IsOpen()) {
        try {
          found = documents.emplace(file, ReadDocumentTocTitles(opened.ReadAll(), DefaultTocTitle(file))).first;
        } catch (const FileError&) {
        }
      }
    }
    // Reached for other kinds of file, and for those outside the folder or failing to open or
    // read.
    if (found == documents.end()) {
      titles.push_back(DefaultTocTitle(destination));
      continue;
    }
    titles.push_back(hash == std::string::npos
                         ? found->second.title
                         : found->second.AnchorTitle(std::string_view(destination).substr(hash + 1)));
  }
  return titles;
}

}  // namespace lumevra
