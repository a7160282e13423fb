#include "compiler/epub/EpubBook.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <set>

#include "compiler/LitSha1.h"
#include "compiler/PackageFolder.h"
#include "compiler/ReplacingFile.h"
#include "compiler/epub/EpubStyleSheet.h"
#include "compiler/epub/ZipWriter.h"
#include "util/EbookFiles.h"
#include "util/Files.h"
#include "util/Text.h"

namespace tessarc {

namespace {

using lumevra::AsciiLower;

// Where the book's files lie in the container.
constexpr std::string_view kFolder = "OEBPS/";
constexpr const char* kPackageDocument = "content.opf";
constexpr const char* kNavigationDocument = "nav.xhtml";
constexpr const char* kNcx = "toc.ncx";

std::string Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return "";
  const size_t last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last + 1 - first));
}

std::string Collapsed(std::string_view text) {
  std::string out;
  for (char c : Trimmed(text)) {
    const bool space = c == ' ' || c == '\t' || c == '\r' || c == '\n';
    if (!space)
      out.push_back(c);
    else if (out.back() != ' ')
      out.push_back(' ');
  }
  return out;
}

template <typename Visit>
void ForEachElement(const xmlNode* parent, Visit visit) {
  for (const xmlNode* n = parent ? parent->children : nullptr; n != nullptr; n = n->next) {
    if (!IsElement(n)) continue;
    visit(n);
    ForEachElement(n, visit);
  }
}

const xmlNode* ChildNamed(const xmlNode* parent, std::string_view name) {
  for (const xmlNode* n = parent ? parent->children : nullptr; n != nullptr; n = n->next)
    if (IsElement(n) && LocalNameIs(n, name)) return n;
  return nullptr;
}

// An attribute by local name, whatever prefix the package gave it.
std::string AttributeOf(const xmlNode* element, std::string_view name) {
  for (const xmlAttr* a = element->properties; a != nullptr; a = a->next) {
    std::string_view local(reinterpret_cast<const char*>(a->name));
    if (const size_t colon = local.rfind(':'); colon != std::string_view::npos) local.remove_prefix(colon + 1);
    if (lumevra::EqualsIgnoreCase(local, name)) return Trimmed(AttributeValue(a));
  }
  return "";
}

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A date in one of the forms EPUB takes (YYYY, YYYY-MM, YYYY-MM-DD), from
// the start of what the package holds; empty when it holds none.
std::string W3cDate(std::string_view text) {
  const std::string date = Trimmed(text);
  if (date.size() >= 10 && AllDigits(date.substr(0, 4)) && date[4] == '-' && AllDigits(date.substr(5, 2)) &&
      date[7] == '-' && AllDigits(date.substr(8, 2)) && (date.size() == 10 || date[10] == 'T' || date[10] == ' '))
    return date.substr(0, 10);
  if (date.size() == 7 && AllDigits(date.substr(0, 4)) && date[4] == '-' && AllDigits(date.substr(5, 2))) return date;
  if (date.size() == 4 && AllDigits(date)) return date;
  return "";
}

// A stable UUID made from text (SHA-1 based, marked as version 8: built
// by rule of this program, not by the standard's name-based scheme).
std::string UuidFrom(std::string_view text) {
  const LitSha1Digest digest = LitSha1(text);
  uint8_t b[16];
  std::copy_n(digest.begin(), 16, b);
  b[6] = static_cast<uint8_t>((b[6] & 0x0F) | 0x80);
  b[8] = static_cast<uint8_t>((b[8] & 0x3F) | 0x80);
  char out[48];
  std::snprintf(out, sizeof out, "urn:uuid:%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0],
                b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
  return out;
}

// A name safe in a ZIP entry and a URL: letters, digits, ".", "-" and
// "_" in each part of the path.
std::string SafePath(std::string_view href) {
  std::string out;
  for (char c : href) {
    const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                      c == '-' || c == '_' || c == '/';
    out.push_back(keep ? c : '_');
  }
  // No part may be empty, ".", ".." or start with a dot.
  std::string result;
  size_t start = 0;
  while (start <= out.size()) {
    size_t end = out.find('/', start);
    if (end == std::string::npos) end = out.size();
    std::string part = out.substr(start, end - start);
    if (!part.empty()) {
      if (part.front() == '.') part.front() = '_';
      result += (result.empty() ? "" : "/") + part;
    }
    start = end + 1;
  }
  return result.empty() ? "file" : result;
}

std::string WithoutExtension(const std::string& path) {
  const std::string extension = lumevra::ExtensionOf(path);
  return path.substr(0, path.size() - extension.size());
}

// What a guide's reference type is as an EPUB landmark, or empty.
std::string LandmarkType(std::string_view guideType) {
  const std::string type = AsciiLower(guideType);
  if (type == "toc") return "toc";
  if (type == "title-page") return "titlepage";
  if (type == "text" || type == "start") return "bodymatter";
  if (type == "copyright-page") return "copyright-page";
  for (const char* same : {"preface", "foreword", "index", "glossary", "bibliography", "acknowledgements", "dedication",
                           "colophon", "cover", "epigraph", "loi", "lot"})
    if (type == same) return same;
  return "";
}

std::string Element(std::string_view name, std::string_view text, std::string_view attributes = "") {
  return "<" + std::string(name) + std::string(attributes) + ">" + EscapedXml(text) + "</" + std::string(name) + ">";
}

std::string Attribute(std::string_view name, std::string_view value) {
  return " " + std::string(name) + "=\"" + EscapedXml(value, true) + "\"";
}

std::string MediaTypeInEpub(const BookItem& item) {
  return item.IsDocument() ? "application/xhtml+xml" : item.mediaType;
}

time_t ModificationTime(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 ? info.st_mtime : 0;
}

}  // namespace

std::string RelativeHref(const std::string& from, const std::string& to) {
  size_t common = 0;  // length of the shared folders, through their "/"
  for (size_t i = 0; i < from.size() && i < to.size() && from[i] == to[i]; ++i)
    if (from[i] == '/') common = i + 1;
  std::string href;
  for (size_t i = common; i < from.size(); ++i)
    if (from[i] == '/') href += "../";
  return href + to.substr(common);
}

EpubMetadata ReadEpubMetadata(const Package& package, const std::string& fallbackTitle) {
  EpubMetadata metadata;
  const xmlNode* root = package.tree ? xmlDocGetRootElement(package.tree.get()) : nullptr;
  const xmlNode* meta = ChildNamed(root, "metadata");
  const std::string uniqueId = root ? AttributeOf(root, "unique-identifier") : "";
  std::string firstIdentifier;
  std::string language;
  ForEachElement(meta, [&](const xmlNode* n) {
    const std::string text = Collapsed(TextContent(n));
    const auto person = [&] {
      EpubMetadata::Person p{text, AttributeOf(n, "file-as"), AsciiLower(AttributeOf(n, "role"))};
      if (p.role.size() != 3 || !std::all_of(p.role.begin(), p.role.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        p.role.clear();
      return p;
    };
    if (text.empty()) return;
    if (LocalNameIs(n, "title") && metadata.title.empty())
      metadata.title = text;
    else if (LocalNameIs(n, "creator"))
      metadata.creators.push_back(person());
    else if (LocalNameIs(n, "contributor"))
      metadata.contributors.push_back(person());

    else if (LocalNameIs(n, "subject"))
      metadata.subjects.push_back(text);
    else if (LocalNameIs(n, "description") && metadata.description.empty())
      metadata.description = text;
    else if (LocalNameIs(n, "publisher") && metadata.publisher.empty())
      metadata.publisher = text;
    else if (LocalNameIs(n, "rights") && metadata.rights.empty())
      metadata.rights = text;
    else if (LocalNameIs(n, "coverage") && metadata.coverage.empty())
      metadata.coverage = text;
    else if (LocalNameIs(n, "source") && metadata.source.empty())
      metadata.source = text;
    else if (LocalNameIs(n, "date") && metadata.date.empty())
      metadata.date = W3cDate(text);
    else if (LocalNameIs(n, "language") && language.empty())
      language = LanguageTag(text);
    else if (LocalNameIs(n, "identifier")) {
      if (firstIdentifier.empty()) firstIdentifier = text;
      if (!uniqueId.empty() && AttributeOf(n, "id") == uniqueId && metadata.identifier.empty())
        metadata.identifier = text;
    }
  });
  // The wizard names the author as creator and again as contributor; the
  // EPUB names each person in each role once.
  std::erase_if(metadata.contributors, [&](const EpubMetadata::Person& contributor) {
    return std::any_of(metadata.creators.begin(), metadata.creators.end(), [&](const EpubMetadata::Person& creator) {
      return creator.name == contributor.name && creator.role == contributor.role;
    });
  });
  if (metadata.title.empty()) metadata.title = fallbackTitle;
  if (metadata.identifier.empty()) metadata.identifier = firstIdentifier;
  if (metadata.identifier.empty()) {
    std::string basis = "lumevra:" + metadata.title;
    for (const auto& creator : metadata.creators) basis += "\n" + creator.name;
    metadata.identifier = UuidFrom(basis);
  }
  metadata.language = language.empty() ? "und" : language;
  return metadata;
}

EpubBook::EpubBook(const Package& package, const Book& book, std::string packagePath, Warnings& warnings)
    : package_(package), book_(book), packagePath_(std::move(packagePath)), warnings_(warnings) {
  metadata_ = ReadEpubMetadata(package_, WithoutExtension(lumevra::FileNamePart(packagePath_)));
}

EpubBook::~EpubBook() = default;

EpubPage& EpubBook::StartPage(const BookItem& item, LinkResolver& links) {
  auto page = std::make_unique<EpubPage>(book_, item, links, warnings_, metadata_.language);
  EpubPage& result = *page;
  struct stat info {};
  if (stat(item.path.c_str(), &info) == 0 && info.st_size > 0) result.Reserve(static_cast<size_t>(info.st_size));
  pages_[item.internalId] = std::move(page);
  return result;
}

void EpubBook::FinishPage(const BookItem& item) {
  if (const auto page = pages_.find(item.internalId); page != pages_.end()) page->second->Finish();
}

void EpubBook::AssignNames() {
  names_.clear();
  std::set<std::string> taken{kPackageDocument, kNavigationDocument, kNcx};
  // The small cover of Pocket PC readers is a copy of the standard cover
  // for LIT readers alone; unless a page shows it, the EPUB leaves it out.
  std::set<std::string> shown;
  for (const auto& [id, page] : pages_)
    for (const PageLink& link : page->links()) shown.insert(link.targetId);
  std::set<std::string> pocketCovers;
  for (const GuideEntry& reference : package_.guide) {
    const std::string type = AsciiLower(reference.type);
    if (type != "other.ms-thumbimage" && type != "other.ms-coverimage") continue;
    if (const BookItem* item = book_.FindByHref(reference.href); item != nullptr && !shown.contains(item->internalId))
      pocketCovers.insert(item->internalId);
  }
  for (const BookItem& item : book_.items()) {
    if (item.IsDocument() && !pages_.contains(item.internalId)) continue;
    if (pocketCovers.contains(item.internalId)) continue;
    // A drawing of an inline SVG picture only where a page shows it.
    if (item.drawnInline && !shown.contains(item.internalId)) continue;
    std::string name = SafePath(item.lookupHref.empty() ? item.href : item.lookupHref);
    if (item.drawnFromSvg) name += ".png";
    std::string extension = lumevra::ExtensionOf(name);
    if (item.IsDocument()) {
      name = WithoutExtension(name);
      extension = ".xhtml";
    } else {
      name = WithoutExtension(name);
    }
    std::string unique = name + extension;
    for (int n = 2; taken.contains(AsciiLower(unique)); ++n) unique = name + "_" + std::to_string(n) + extension;
    taken.insert(AsciiLower(unique));
    names_[item.internalId] = unique;
  }
}

std::string EpubBook::HrefOf(const EpubPage& from, const PageLink& link) {
  const BookItem* target = book_.FindByInternalId(link.targetId);
  const auto name = names_.find(link.targetId);
  if (target == nullptr || name == names_.end()) return "";  // left out; the LIT's reading said so
  const std::string& fromName = names_.at(from.item().internalId);
  if (!target->IsDocument()) {
    if (!link.hyperlink) return RelativeHref(fromName, name->second);
    warnings_.Warn(WarningKind::kEpub, {from.item().href, link.line},
                   "the link " + Quoted(link.written) +
                       " leads to a file that is not a page, which EPUB readers cannot open; in the EPUB its text "
                       "stays without the link.");
    return "";
  }
  std::string href =
      link.targetId == from.item().internalId && !link.anchor.empty() ? "" : RelativeHref(fromName, name->second);
  if (link.anchor.empty()) return href;
  const std::string id = pages_.at(link.targetId)->IdFor(link.anchor);
  if (id.empty()) return "";  // an anchor no document defines; the LIT's reading said so
  return href + "#" + id;
}

std::vector<EpubBook::NavEntry> EpubBook::TableOfContents() {
  // The book's own table of contents: the guide's, else the page the
  // wizard writes.
  const EpubPage* tocPage = nullptr;
  for (const GuideEntry& reference : package_.guide) {
    if (!lumevra::EqualsIgnoreCase(reference.type, "toc")) continue;
    const BookItem* item = book_.FindByHref(reference.href.substr(0, reference.href.find('#')));
    if (item != nullptr && pages_.contains(item->internalId)) tocPage = pages_.at(item->internalId).get();
    break;
  }
  if (tocPage == nullptr)
    for (const BookItem& item : book_.items())
      if (lumevra::EqualsIgnoreCase(lumevra::FileNamePart(item.href), lumevra::kTocPageFile) &&
          pages_.contains(item.internalId))
        tocPage = pages_.at(item.internalId).get();

  std::vector<NavEntry> entries;
  std::set<std::string> seen;
  if (tocPage != nullptr) {
    for (const PageLink& link : tocPage->links()) {
      const BookItem* target = book_.FindByInternalId(link.targetId);
      if (!link.hyperlink || link.text.empty() || target == nullptr || !target->IsDocument()) continue;
      std::string href = HrefOf(*tocPage, link);
      if (href.empty()) continue;
      // From the navigation document, which lies in the book's top folder.
      href = names_.at(link.targetId);
      if (!link.anchor.empty()) href += "#" + pages_.at(link.targetId)->IdFor(link.anchor);
      if (seen.insert(href).second) entries.push_back({link.text, href});
    }
  }
  if (!entries.empty()) return entries;
  for (const BookItem& item : book_.items()) {
    if (!item.inSpine || item.group != ItemGroup::kReadingOrder || !pages_.contains(item.internalId)) continue;
    entries.push_back({pages_.at(item.internalId)->facts().title, names_.at(item.internalId)});
  }
  return entries;
}

std::string EpubBook::ModifiedDate() const {
  time_t latest = ModificationTime(packagePath_);
  for (const BookItem& item : book_.items()) latest = std::max(latest, ModificationTime(item.path));
  struct tm utc {};
  gmtime_r(&latest, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

std::string EpubBook::PackageDocument(const std::vector<NavEntry>& toc) {
  (void)toc;
  const EpubMetadata& m = metadata_;
  std::string opf = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  opf += "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\" unique-identifier=\"book-id\"" +
         Attribute("xml:lang", m.language) + ">\n";
  opf += "  <metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n";
  opf += "    " + Element("dc:identifier", m.identifier, " id=\"book-id\"") + "\n";
  opf += "    " + Element("dc:title", m.title) + "\n";
  opf += "    " + Element("dc:language", m.language) + "\n";
  int personNumber = 0;
  const auto people = [&](const std::vector<EpubMetadata::Person>& list, const char* element) {
    for (const EpubMetadata::Person& person : list) {
      const std::string id = "person" + std::to_string(++personNumber);
      opf += "    " + Element(element, person.name, Attribute("id", id)) + "\n";
      if (!person.fileAs.empty())
        opf += "    " + Element("meta", person.fileAs, Attribute("refines", "#" + id) + " property=\"file-as\"") + "\n";
      if (!person.role.empty())
        opf += "    " +
               Element("meta", person.role,
                       Attribute("refines", "#" + id) + " property=\"role\" scheme=\"marc:relators\"") +
               "\n";
    }
  };
  people(m.creators, "dc:creator");
  people(m.contributors, "dc:contributor");
  for (const std::string& subject : m.subjects) opf += "    " + Element("dc:subject", subject) + "\n";
  if (!m.description.empty()) opf += "    " + Element("dc:description", m.description) + "\n";
  if (!m.publisher.empty()) opf += "    " + Element("dc:publisher", m.publisher) + "\n";
  if (!m.rights.empty()) opf += "    " + Element("dc:rights", m.rights) + "\n";
  if (!m.coverage.empty()) opf += "    " + Element("dc:coverage", m.coverage) + "\n";
  if (!m.source.empty()) opf += "    " + Element("dc:source", m.source) + "\n";
  if (!m.date.empty()) opf += "    " + Element("dc:date", m.date) + "\n";
  opf += "    " + Element("meta", ModifiedDate(), " property=\"dcterms:modified\"") + "\n";

  // Accessibility: only what holds for this book.
  size_t pictures = 0, withoutAlt = 0;
  bool headings = false;
  for (const auto& [id, page] : pages_) {
    if (book_.FindByInternalId(id) == nullptr) continue;
    pictures += page->facts().pictures;
    withoutAlt += page->facts().picturesWithoutAlt;
    headings = headings || page->facts().hasHeadings;
  }
  const auto schema = [&](const char* property, const std::string& value) {
    opf += "    " + Element("meta", value, std::string(" property=\"schema:") + property + "\"") + "\n";
  };
  schema("accessMode", "textual");
  if (pictures > 0) schema("accessMode", "visual");
  if (withoutAlt == 0) schema("accessModeSufficient", "textual");
  if (pictures > 0) schema("accessModeSufficient", "textual,visual");
  schema("accessibilityFeature", "tableOfContents");
  schema("accessibilityFeature", "readingOrder");
  if (headings) schema("accessibilityFeature", "structuralNavigation");
  if (pictures > 0 && withoutAlt == 0) schema("accessibilityFeature", "alternativeText");
  schema("accessibilityHazard", "none");
  std::string summary =
      "The text can be read aloud or enlarged and follows the reading order of the original; "
      "a table of contents leads to its parts.";
  if (pictures == 0)
    summary += " The book holds no pictures in its text.";
  else if (withoutAlt == 0)
    summary += " Every picture in the text has a text alternative.";
  else
    summary += " " + std::to_string(withoutAlt) + " of its " + std::to_string(pictures) +
               " pictures have no text alternative.";
  schema("accessibilitySummary", summary);

  // The standard cover picture, as the guide or the wizard names it.
  const BookItem* cover = nullptr;
  for (const GuideEntry& reference : package_.guide) {
    const std::string type = AsciiLower(reference.type);
    if (type != "other.ms-coverimage-standard" && type != "other.ms-thumbimage-standard" && type != "coverimage" &&
        type != "cover-image")
      continue;
    const BookItem* item = book_.FindByHref(reference.href);
    if (item != nullptr && item->kind == ItemKind::kImage && item->mediaType != "image/gif") {
      cover = item;
      break;
    }
  }
  if (cover == nullptr) cover = book_.FindByHref(lumevra::kStandardCoverFile);
  if (cover != nullptr && cover->kind != ItemKind::kImage) cover = nullptr;
  if (cover != nullptr) opf += "    <meta name=\"cover\"" + Attribute("content", cover->internalId) + "/>\n";
  opf += "  </metadata>\n  <manifest>\n";
  opf += "    <item id=\"nav\" href=\"nav.xhtml\" media-type=\"application/xhtml+xml\" properties=\"nav\"/>\n";
  opf += "    <item id=\"ncx\" href=\"toc.ncx\" media-type=\"application/x-dtbncx+xml\"/>\n";
  for (const BookItem& item : book_.items()) {
    const auto name = names_.find(item.internalId);
    if (name == names_.end()) continue;
    // A page with inline SVG says so.
    const auto page = pages_.find(item.internalId);
    const bool svg = item.IsDocument() && page != pages_.end() && page->second->facts().hasSvg;
    const char* properties = cover != nullptr && &item == cover ? " properties=\"cover-image\""
                             : svg                              ? " properties=\"svg\""
                                                                : "";
    opf += "    <item" + Attribute("id", item.internalId) + Attribute("href", name->second) +
           Attribute("media-type", MediaTypeInEpub(item)) + properties + "/>\n";
  }
  opf += "  </manifest>\n  <spine toc=\"ncx\">\n";
  for (const BookItem& item : book_.items()) {
    if (!item.IsDocument() || !names_.contains(item.internalId)) continue;
    opf += "    <itemref" + Attribute("idref", item.internalId) +
           (item.group == ItemGroup::kReadingOrder ? "" : " linear=\"no\"") + "/>\n";
  }
  opf += "  </spine>\n</package>\n";
  return opf;
}

std::string EpubBook::NavigationDocument(const std::vector<NavEntry>& toc) {
  std::string nav = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html>\n";
  nav += "<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:epub=\"http://www.idpf.org/2007/ops\"" +
         Attribute("lang", metadata_.language) + Attribute("xml:lang", metadata_.language) + ">\n";
  nav += "<head>" + Element("title", metadata_.title) + "</head>\n<body>\n";
  nav += "<nav epub:type=\"toc\" role=\"doc-toc\" id=\"toc\">\n" + Element("h1", "Contents") + "\n<ol>\n";
  for (const NavEntry& entry : toc)
    nav += "<li>" + Element("a", entry.title, Attribute("href", entry.href)) + "</li>\n";
  nav += "</ol>\n</nav>\n";
  std::string landmarks;
  std::set<std::string> seen;
  for (const GuideEntry& reference : package_.guide) {
    const std::string type = LandmarkType(reference.type);
    const size_t hash = reference.href.find('#');
    const BookItem* item = book_.FindByHref(reference.href.substr(0, hash));
    if (type.empty() || item == nullptr || !item->IsDocument() || !names_.contains(item->internalId)) continue;
    std::string href = names_.at(item->internalId);
    if (hash != std::string::npos) {
      const std::string id = pages_.at(item->internalId)->IdFor(reference.href.substr(hash + 1));
      if (!id.empty()) href += "#" + id;
    }
    if (!seen.insert(type).second) continue;
    const std::string title = reference.title.empty() ? type : Collapsed(reference.title);
    landmarks += "<li>" + Element("a", title, " epub:type=\"" + type + "\"" + Attribute("href", href)) + "</li>\n";
  }
  if (!landmarks.empty())
    nav += "<nav epub:type=\"landmarks\" id=\"landmarks\" hidden=\"hidden\">\n" + Element("h1", "Landmarks") +
           "\n<ol>\n" + landmarks + "</ol>\n</nav>\n";
  nav += "</body>\n</html>\n";
  return nav;
}

std::string EpubBook::Ncx(const std::vector<NavEntry>& toc) {
  std::string ncx = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  ncx += "<ncx xmlns=\"http://www.daisy.org/z3986/2005/ncx/\" version=\"2005-1\"" +
         Attribute("xml:lang", metadata_.language) + ">\n<head>\n";
  ncx += "<meta name=\"dtb:uid\"" + Attribute("content", metadata_.identifier) + "/>\n";
  ncx +=
      "<meta name=\"dtb:depth\" content=\"1\"/>\n<meta name=\"dtb:totalPageCount\" content=\"0\"/>\n"
      "<meta name=\"dtb:maxPageNumber\" content=\"0\"/>\n</head>\n";
  ncx += "<docTitle>" + Element("text", metadata_.title) + "</docTitle>\n<navMap>\n";
  int number = 0;
  for (const NavEntry& entry : toc) {
    ++number;
    ncx += "<navPoint id=\"point" + std::to_string(number) + "\" playOrder=\"" + std::to_string(number) + "\">" +
           "<navLabel>" + Element("text", entry.title) + "</navLabel><content" + Attribute("src", entry.href) +
           "/></navPoint>\n";
  }
  ncx += "</navMap>\n</ncx>\n";
  return ncx;
}

void EpubBook::WriteTo(ZipWriter& zip) {
  AssignNames();
  const std::vector<NavEntry> toc = TableOfContents();
  zip.Add("mimetype", lumevra::kEpubMediaType, ZipWriter::Method::kStored);
  zip.Add("META-INF/container.xml",
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          "<container version=\"1.0\" xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\">\n"
          "  <rootfiles>\n"
          "    <rootfile full-path=\"OEBPS/content.opf\" media-type=\"application/oebps-package+xml\"/>\n"
          "  </rootfiles>\n"
          "</container>\n");
  zip.Add(std::string(kFolder) + kPackageDocument, PackageDocument(toc));
  zip.Add(std::string(kFolder) + kNavigationDocument, NavigationDocument(toc));
  zip.Add(std::string(kFolder) + kNcx, Ncx(toc));
  for (const BookItem& item : book_.items()) {
    const auto name = names_.find(item.internalId);
    if (name == names_.end()) continue;
    const std::string entry = std::string(kFolder) + name->second;
    if (item.IsDocument()) {
      EpubPage& page = *pages_.at(item.internalId);
      zip.AddInPieces(entry, [&](const ZipWriter::Pieces& pieces) {
        page.WriteResolved([&](const PageLink& link) { return HrefOf(page, link); }, pieces);
      });
      page.Release();
    } else if (item.kind == ItemKind::kStyleSheet) {
      zip.Add(entry, EpubStyleSheet(item, lumevra::ReadFileBytes(item.path), book_, names_, warnings_));
    } else if (const auto bytes = fileBytes_.find(item.internalId); bytes != fileBytes_.end()) {
      zip.Add(entry, bytes->second);
    } else {
      zip.Add(entry, lumevra::ReadFileBytes(item.path));
    }
  }
  zip.Finish();
}

void EpubBook::Write(const std::string& path) {
  ReplacingFile file(path);
  ZipWriter zip(file.stream());
  WriteTo(zip);
  file.Commit();
}

}  // namespace tessarc
