/*
 * Collects the converted pages and pictures of a book and writes them as an EPUB. While the book
 * is read, StartPage hands out the handler for a page and FinishPage closes it; AddSvgFile and
 * CheckPicture settle what becomes of pictures. Write then runs WriteTo, which fixes the text
 * direction and the file names and builds the package document, navigation and entries from them.
 * An item without a name in names_ is not in the EPUB, and links to it are dropped. So the pages
 * must be finished before AssignNames runs, and AssignNames before anything that asks for an href.
 */
#include "compiler/epub/EpubBook.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <set>

#include "compiler/BuildTime.h"
#include "compiler/PackageFolder.h"
#include "compiler/PictureBytes.h"
#include "compiler/ReplacingFile.h"
#include "compiler/epub/EpubStyleSheet.h"
#include "compiler/epub/EpubSvgFile.h"
#include "compiler/epub/ZipWriter.h"
#include "util/EbookFiles.h"
#include "util/Files.h"
#include "util/Text.h"

namespace tessarc {

namespace {

// PNG, JPEG and GIF pictures compress their own data: deflating them again
// costs time (a fifth of a book of screenshots) and gains next to nothing.
ZipWriter::Method MethodFor(std::string_view bytes) {
  return ReadPictureBytes(bytes).mediaType.empty() ? ZipWriter::Method::kDeflated : ZipWriter::Method::kStored;
}

using lumevra::AsciiLower;

// Where the book's files lie in the container.
constexpr std::string_view kFolder = "OEBPS/";
// AssignNames reserves these three names and compares in lower case, so they have to be lower case
// themselves. The container.xml text in WriteTo repeats the path of the package document and has
// to agree with it.
constexpr const char* kPackageDocument = "content.opf";
constexpr const char* kNavigationDocument = "nav.xhtml";
constexpr const char* kNcx = "toc.ncx";

// A name safe in a ZIP entry and a URL: letters, digits, ".", "-" and
// "_" in each part of the path.
std::string SafePath(std::string_view href) {
  // Each byte outside the set becomes one underscore, so a two-byte UTF-8 letter becomes two.
  // Different hrefs can end up equal, such as "a b.png" and "a_b.png"; AssignNames tells them
  // apart.
  std::string out;
  for (char c : href) {
    const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                      c == '-' || c == '_' || c == '/';
    out.push_back(keep ? c : '_');
  }
  // No part may be empty, ".", ".." or start with a dot.
  std::string result;
  // "../my_pics//a.png" leaves this loop as "_./my_pics/a.png": the first dot of a part is
  // replaced and the empty part is dropped.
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

bool FitsPicture(const std::string& extension, const PictureBytes& picture) {
  const std::string lower = AsciiLower(extension);
  return lower == picture.extension || (picture.mediaType == "image/jpeg" && lower == ".jpeg");
}

std::string WithoutExtension(const std::string& path) {
  const std::string extension = lumevra::ExtensionOf(path);
  return path.substr(0, path.size() - extension.size());
}

// What a guide's reference type is as an EPUB landmark, or empty.
std::string LandmarkType(std::string_view guideType) {
  // "text" and "start" both become "bodymatter", so a guide can name one landmark twice; Landmarks
  // keeps the first it can use. An empty result makes it skip the reference.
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

std::string MediaTypeInEpub(const BookItem& item, const std::map<std::string, PictureBytes>& pictures,
                            const std::set<std::string>& svgFiles) {
  // The order matters: what was learnt from a file's content goes before the type the package
  // declares, which serves only for files not recorded as a picture.
  if (item.IsDocument()) return "application/xhtml+xml";
  if (svgFiles.contains(item.internalId)) return "image/svg+xml";
  const auto picture = pictures.find(item.internalId);
  return picture != pictures.end() ? picture->second.mediaType : item.mediaType;
}

time_t ModificationTime(const std::string& path) {
  // A file that cannot be examined counts as 0, so it does not win against a real date in
  // ModifiedDate.
  struct stat info {};
  return stat(path.c_str(), &info) == 0 ? info.st_mtime : 0;
}

bool HasCoverImageProperty(const xmlNode* item) {
  // The spaces at both ends make this a search for a whole word: "svg cover-image" matches,
  // "my-cover-image" does not.
  std::string properties(" ");
  properties.append(AttributeValue(item, "properties")).append(" ");
  return properties.find(" cover-image ") != std::string::npos;
}

// The generated cover page's style: the picture as large as the screen
// allows, whole and centred.
constexpr const char* kCoverStyle =
    "html, body { margin: 0; padding: 0; height: 100%; }\n"
    "img { display: block; margin: 0 auto; height: 100vh; max-width: 100%; max-height: 100%; object-fit: contain; "
    "}\n";

// The internal id of the cover page the EPUB adds; no item of a book has it.
constexpr const char* kCoverPageId = "cover-page";

}  // namespace

std::string RelativeHref(const std::string& from, const std::string& to) {
  // Only whole folders count as shared. From "a/b/c.xhtml" to "a/d.css" the common part is "a/", 2
  // characters; one "/" is left in the source, so the result is "../d.css". From "img/x" to
  // "images/y" the equal letters "im" count for nothing, and the result is "../images/y".
  size_t common = 0;  // length of the shared folders, through their "/"
  for (size_t i = 0; i < from.size() && i < to.size() && from[i] == to[i]; ++i)
    if (from[i] == '/') common = i + 1;
  std::string href;
  for (size_t i = common; i < from.size(); ++i)
    if (from[i] == '/') href += "../";
  return href + to.substr(common);
}

// The initialisers build on one another: metadata_ reads package_ and packagePath_, and words_
// reads metadata_. C++ runs them in the order in which the class declares the members, so that
// order has to stay.
EpubBook::EpubBook(const Package& package, const Book& book, std::string packagePath, Warnings& warnings)
    : package_(package),
      book_(book),
      packagePath_(std::move(packagePath)),
      warnings_(warnings),
      metadata_(ReadEpubMetadata(package_, WithoutExtension(lumevra::FileNamePart(packagePath_)))),
      words_(WordsFor(metadata_.language)) {
  tocPageId_ = FindTocPage();
}

EpubBook::~EpubBook() = default;

// The caller feeds the returned outline, which was given a plain pointer to the page. pages_ and
// outlines_ own the two; moving the owners into the maps leaves the objects where they are, so the
// reference stays good as long as the entries do.
HtmlHandler& EpubBook::StartPage(const BookItem& item, LinkResolver& links) {
  auto page = std::make_unique<EpubPage>(book_, item, links, warnings_, metadata_.language, &spill_);
  struct stat info {};
  if (stat(item.path.c_str(), &info) == 0 && info.st_size > 0) page->Reserve(static_cast<size_t>(info.st_size));
  // The outline keeps the links and lists of the table-of-contents page alone.
  auto outline = std::make_unique<PageOutline>(page.get(), item.internalId == tocPageId_ ? &links : nullptr);
  HtmlHandler& result = *outline;
  pages_[item.internalId] = std::move(page);
  outlines_[item.internalId] = std::move(outline);
  return result;
}

void EpubBook::FinishPage(const BookItem& item) {
  const auto page = pages_.find(item.internalId);
  if (page == pages_.end()) return;
  page->second->Finish();
  outlines_.at(item.internalId)->Finish();
  // The pages read wait in memory while they fit in a few megabytes; the
  // others wait in the spill, so that a book of any size takes no more.
  if (heldMarkup_ + page->second->HeldBytes() > kHeldMarkupBytes) page->second->Spill(true);
  // HeldBytes is asked again after a spill, so the sum counts what stayed in memory. A large page
  // can go to the spill while a later, smaller one still fits.
  heldMarkup_ += page->second->HeldBytes();
}

void EpubBook::AddSvgFile(const BookItem& item, std::string_view svg, const std::function<std::string()>& drawn) {
  EpubSvgFile file = ReadSvgFileForEpub(svg);
  // Empty markup means that the SVG cannot be taken over. Only then is drawn called, and WriteTo
  // uses its PNG in place of the file on disk. When the PNG is empty too, the picture goes into
  // leftOut_, gets no name and so disappears from the manifest and from links.
  if (file.markup.empty()) {
    std::string png = drawn();
    const Place place{lumevra::FileNamePart(packagePath_), item.packageLine};
    if (png.empty()) {
      leftOut_.insert(item.internalId);
      warnings_.Warn(WarningKind::kEpub, place,
                     "the EPUB leaves out the SVG picture " + Quoted(item.href) + ": " + file.problem +
                         ", which EPUB readers do not take, and it could not be drawn as PNG.");
      return;
    }
    warnings_.Warn(WarningKind::kEpub, place,
                   "the EPUB holds the SVG picture " + Quoted(item.href) + " drawn as PNG: " + file.problem +
                       ", which EPUB readers do not take.");
    fileBytes_[item.internalId] = std::move(png);
    return;
  }
  // Membership here gives the item its SVG media type and keeps AssignNames from adding ".png" to
  // its name.
  svgFiles_.insert(item.internalId);
  fileBytes_[item.internalId] = std::move(file.markup);
}

void EpubBook::CheckPicture(const BookItem& item, std::string_view bytes) {
  PictureBytes picture = ReadPictureBytes(bytes);
  // A readable picture is recorded for later: AssignNames takes the extension from it and the
  // manifest the media type, both of which may differ from what the package says.
  if (picture.problem.empty()) {
    pictures_[item.internalId] = std::move(picture);
    return;
  }
  leftOut_.insert(item.internalId);
  warnings_.Warn(WarningKind::kEpub, {lumevra::FileNamePart(packagePath_), item.packageLine},
                 Quoted(item.href) + " " + picture.problem +
                     ", so that no EPUB reader can show it; the EPUB leaves it out, and its pages show the "
                     "pictures' alternative text instead.");
}

// Decides what goes into the EPUB as well as under which name. It reads the link targets of all
// pages, so the pages have to be complete.
void EpubBook::AssignNames() {
  names_.clear();
  std::set<std::string> taken{kPackageDocument, kNavigationDocument, kNcx};
  // The small cover of Pocket PC readers is a copy of the standard cover
  // for LIT readers alone; unless a page shows it, the EPUB leaves it out.
  std::set<std::string> shown;
  for (const auto& [id, page] : pages_) shown.insert(page->linkTargets().begin(), page->linkTargets().end());
  std::set<std::string> pocketCovers;
  for (const GuideEntry& reference : package_.guide) {
    const std::string type = AsciiLower(reference.type);
    if (type != "other.ms-thumbimage" && type != "other.ms-coverimage") continue;
    if (const BookItem* item = book_.FindByHref(reference.href); item != nullptr && !shown.contains(item->internalId))
      pocketCovers.insert(item->internalId);
  }
  for (const BookItem& item : book_.items()) {
    // A document that was never started has no markup to write. Skipping it here also ensures that
    // a document with a name has a page, on which HrefOf, Landmarks and WriteTo rely when they
    // call pages_.at.
    if (item.IsDocument() && !pages_.contains(item.internalId)) continue;
    if (pocketCovers.contains(item.internalId) || leftOut_.contains(item.internalId)) continue;
    // A drawing of an inline SVG picture only where a page shows it.
    if (item.drawnInline && !shown.contains(item.internalId)) continue;
    std::string name = SafePath(item.lookupHref.empty() ? item.href : item.lookupHref);
    // "a.svg" becomes "a.svg.png", so that the lines below find ".png" as its extension.
    if (item.drawnFromSvg && !svgFiles_.contains(item.internalId)) name += ".png";
    std::string extension = lumevra::ExtensionOf(name);
    name = WithoutExtension(name);
    if (item.IsDocument()) extension = ".xhtml";
    // A picture's name ends as its bytes are: readers go by it.
    if (const auto picture = pictures_.find(item.internalId);
        picture != pictures_.end() && !FitsPicture(extension, picture->second))
      extension = picture->second.extension;
    std::string unique = name + extension;
    // A page "nav.html" wants "nav.xhtml", which is reserved, and becomes "nav_2.xhtml". Comparing
    // in lower case keeps "A.png" and "a.png" apart even on file systems that ignore case.
    for (int n = 2; taken.contains(AsciiLower(unique)); ++n) unique = name + "_" + std::to_string(n) + extension;
    taken.insert(AsciiLower(unique));
    names_[item.internalId] = unique;
  }
  coverPageName_.clear();
  // Has to follow the loop, because HasCoverPage asks CoverPicture, which looks into names_. The
  // candidates are lower case already, like the entries of taken.
  if (HasCoverPage()) {
    coverPageName_ = "cover.xhtml";
    for (int n = 2; taken.contains(coverPageName_); ++n) coverPageName_ = "cover_" + std::to_string(n) + ".xhtml";
  }
}

// An empty result stands for no usable target. Within one page a link with an anchor becomes "#"
// and the id alone; without an anchor it names the page's own file.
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
  // The target may be a page that WriteTo has already written and released, so EpubPage::Release
  // must leave IdFor working.
  const std::string id = pages_.at(link.targetId)->IdFor(link.anchor);
  if (id.empty()) return "";  // an anchor no document defines; the LIT's reading said so
  return href + "#" + id;
}

// SOURCE_DATE_EPOCH when set, else when the package or one of its files
// last changed.
std::string EpubBook::ModifiedDate() const {
  std::optional<time_t> fixed = SourceDateEpoch();
  time_t latest = fixed ? *fixed : ModificationTime(packagePath_);
  if (!fixed)
    for (const BookItem& item : book_.items()) latest = std::max(latest, ModificationTime(item.path));
  struct tm utc {};
  gmtime_r(&latest, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

std::vector<Landmark> EpubBook::Landmarks() const {
  std::vector<Landmark> landmarks;
  std::set<std::string> seen;
  // The generated cover page comes first, and marking its type as seen keeps the guide from adding
  // a second cover.
  if (!coverPageName_.empty()) {
    landmarks.push_back({"cover", words_.cover, coverPageName_});
    seen.insert("cover");
  }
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
    // The type is marked only once the reference has proved usable, so a "text" entry for a page
    // that was left out does not block a later "start" entry.
    if (!seen.insert(type).second) continue;
    std::string title = LandmarkTitle(words_, type);
    if (title.empty()) title = reference.title.empty() ? type : lumevra::Collapsed(reference.title);
    landmarks.push_back({type, title, href});
  }
  return landmarks;
}

// The standard cover picture, as the guide or the wizard names it.
const BookItem* EpubBook::CoverPicture() const {
  // Three sources in falling order: the guide, in its own order and without GIF; then the
  // package's metadata or manifest; then the file with the standard cover name. The last two give
  // null when the item has no name, so AssignNames has to fill names_ first.
  for (const GuideEntry& reference : package_.guide) {
    const std::string type = AsciiLower(reference.type);
    if (type != "other.ms-coverimage-standard" && type != "other.ms-thumbimage-standard" && type != "coverimage" &&
        type != "cover-image")
      continue;
    const BookItem* item = book_.FindByHref(reference.href);
    if (item != nullptr && item->kind == ItemKind::kImage && item->mediaType != "image/gif") return item;
  }
  const BookItem* cover = PackageCoverPicture();
  if (cover == nullptr) cover = book_.FindByHref(lumevra::kStandardCoverFile);
  return cover != nullptr && cover->kind == ItemKind::kImage && names_.contains(cover->internalId) ? cover : nullptr;
}

// The cover an OPF 2 package names in <meta name="cover">, or an EPUB 3
// package by the cover-image property.
const BookItem* EpubBook::PackageCoverPicture() const {
  // Looks two levels below the root, at the children of metadata and manifest, in document order;
  // the first that leads to an image wins. One that leads to nothing or to another kind of file
  // does not end the search.
  const xmlNode* root = package_.tree ? xmlDocGetRootElement(package_.tree.get()) : nullptr;
  for (const xmlNode* part = root ? root->children : nullptr; part != nullptr; part = part->next) {
    if (!IsElement(part)) continue;
    for (const xmlNode* n = part->children; n != nullptr; n = n->next) {
      if (!IsElement(n)) continue;
      const BookItem* item = nullptr;
      if (LocalNameIs(part, "metadata") && LocalNameIs(n, "meta") &&
          lumevra::EqualsIgnoreCase(AttributeValue(n, "name"), "cover"))
        item = book_.FindById(lumevra::Trimmed(AttributeValue(n, "content")));
      if (LocalNameIs(part, "manifest") && LocalNameIs(n, "item") && HasCoverImageProperty(n))
        item = book_.FindById(lumevra::Trimmed(AttributeValue(n, "id")));
      if (item != nullptr && item->kind == ItemKind::kImage) return item;
    }
  }
  return nullptr;
}

// A cover page, unless the package's guide names a page of its own.
bool EpubBook::HasCoverPage() const {
  if (CoverPicture() == nullptr) return false;
  for (const GuideEntry& reference : package_.guide) {
    const BookItem* item = book_.FindByHref(reference.href.substr(0, reference.href.find('#')));
    if (LandmarkType(reference.type) == "cover" && item != nullptr && item->IsDocument()) return false;
  }
  return true;
}

std::string EpubBook::WordsLanguage() const {
  // For "de-AT" the part "de" is compared. Empty means that the built-in words are in the book's
  // own language and need no lang attribute; a book in "pl" with words in "en" gives "en".
  const std::string primary = AsciiLower(metadata_.language.substr(0, metadata_.language.find('-')));
  return primary == words_.language ? "" : words_.language;
}

std::string EpubBook::CoverPage(const BookItem& cover) const {
  const std::string wordsLanguage = WordsLanguage();
  std::string page = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html>\n";
  page += "<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:epub=\"http://www.idpf.org/2007/ops\"" +
          XmlAttribute("lang", metadata_.language) + XmlAttribute("xml:lang", metadata_.language) +
          (direction_.empty() ? "" : XmlAttribute("dir", direction_)) + ">\n<head>\n";
  // The title is one of the built-in words and may be in another language than the book. The
  // picture's alt text is the book's title and follows the language of the page.
  page += "<title" +
          (wordsLanguage.empty() ? "" : XmlAttribute("lang", wordsLanguage) + XmlAttribute("xml:lang", wordsLanguage)) +
          ">" + EscapedXml(words_.cover) + "</title>\n";
  page += std::string("<style>\n") + kCoverStyle + "</style>\n</head>\n<body>\n";
  page += "<img epub:type=\"cover\" role=\"doc-cover\"" +
          XmlAttribute("src", RelativeHref(coverPageName_, names_.at(cover.internalId))) +
          XmlAttribute("alt", metadata_.title) + "/>\n</body>\n</html>\n";
  return page;
}

// Only what holds for this book.
AccessibilityFacts EpubBook::Accessibility() const {
  AccessibilityFacts facts;
  for (const auto& [id, page] : pages_) {
    if (book_.FindByInternalId(id) == nullptr) continue;
    facts.pictures += page->facts().pictures;
    facts.picturesWithoutAlt += page->facts().picturesWithoutAlt;
    facts.headings = facts.headings || page->facts().hasHeadings;
  }
  return facts;
}

std::vector<OpfItem> EpubBook::Manifest(const BookItem* cover) const {
  std::vector<OpfItem> manifest;
  if (!coverPageName_.empty()) manifest.push_back({kCoverPageId, coverPageName_, "application/xhtml+xml", ""});
  for (const BookItem& item : book_.items()) {
    const auto name = names_.find(item.internalId);
    if (name == names_.end()) continue;
    // A page with inline SVG, or with sound or video on the web, says so.
    const auto page = pages_.find(item.internalId);
    const PageFacts* facts = item.IsDocument() && page != pages_.end() ? &page->second->facts() : nullptr;
    // This compares addresses, so cover has to point into book_.items() and not to a copy. For an
    // item that is no document facts is null, so a cover picture keeps its property. A page with
    // both web media and SVG gets "remote-resources svg".
    std::string properties = &item == cover ? "cover-image" : "";
    if (facts != nullptr && !facts->remoteMedia.empty()) properties = "remote-resources";
    if (facts != nullptr && facts->hasSvg) properties += properties.empty() ? "svg" : " svg";
    manifest.push_back({item.internalId, name->second, MediaTypeInEpub(item, pictures_, svgFiles_), properties});
  }
  // The sound and video on the web that pages play, each once.
  std::set<std::string> remote;
  for (const BookItem& item : book_.items()) {
    const auto page = pages_.find(item.internalId);
    if (!names_.contains(item.internalId) || page == pages_.end()) continue;
    // The set grows before its size is read, so the ids start at "remote-1"; an address that a
    // second page plays adds nothing.
    for (const auto& [url, type] : page->second->facts().remoteMedia)
      if (remote.insert(url).second) manifest.push_back({"remote-" + std::to_string(remote.size()), url, type, ""});
  }
  return manifest;
}

// Pages outside the reading order are listed too, with false, because EPUB wants the pages that
// links lead to in the spine.
std::vector<OpfItemRef> EpubBook::Spine() const {
  std::vector<OpfItemRef> spine;
  if (!coverPageName_.empty()) spine.push_back({kCoverPageId, true});
  for (const BookItem& item : book_.items())
    if (item.IsDocument() && names_.contains(item.internalId))
      spine.push_back({item.internalId, item.group == ItemGroup::kReadingOrder});
  return spine;
}

OpfDocument EpubBook::PackageDocument(const std::vector<Landmark>& landmarks) {
  OpfDocument document;
  document.language = metadata_.language;
  document.direction = direction_;
  document.metadata = MetadataElements(metadata_, ModifiedDate());
  const AccessibilityFacts facts = Accessibility();
  for (OpfMeta& meta : AccessibilityElements(
           facts, AccessibilitySummary(words_, facts.pictures, facts.picturesWithoutAlt), WordsLanguage()))
    document.metadata.push_back(std::move(meta));
  const BookItem* cover = CoverPicture();
  if (cover != nullptr) document.metadata.push_back(CoverElement(cover->internalId));
  document.manifest = Manifest(cover);
  document.spine = Spine();
  document.pageProgression = direction_;
  document.guide = landmarks;
  return document;
}

NavigationBook EpubBook::NavigationFacts() const {
  return {metadata_.title, metadata_.language, direction_, metadata_.identifier};
}

void EpubBook::WriteTo(ZipWriter& zip) {
  // The package document, cover page and landmarks read direction_, names_ and coverPageName_, so
  // these two calls come before everything else.
  direction_ = BookDirection();
  AssignNames();
  const std::vector<NavEntry> toc = TableOfContents();
  const std::vector<Landmark> landmarks = Landmarks();
  const NavigationBook facts = NavigationFacts();
  // EPUB wants this entry first and uncompressed, so that the type can be read at a fixed place:
  // after the 30-byte header and the 8 letters of the name, at byte 38.
  zip.Add("mimetype", lumevra::kEpubMediaType, ZipWriter::Method::kStored);
  zip.Add("META-INF/container.xml",
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          "<container version=\"1.0\" xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\">\n"
          "  <rootfiles>\n"
          "    <rootfile full-path=\"OEBPS/content.opf\" media-type=\"application/oebps-package+xml\"/>\n"
          "  </rootfiles>\n"
          "</container>\n");
  zip.Add(std::string(kFolder) + kPackageDocument, WritePackageDocument(PackageDocument(landmarks)));
  zip.Add(std::string(kFolder) + kNavigationDocument,
          NavigationDocument(facts, toc, landmarks, {words_.contents, words_.landmarks, WordsLanguage()}));
  zip.Add(std::string(kFolder) + kNcx, Ncx(facts, toc));
  if (const BookItem* cover = CoverPicture(); cover != nullptr && !coverPageName_.empty())
    zip.Add(std::string(kFolder) + coverPageName_, CoverPage(*cover));
  for (const BookItem& item : book_.items()) {
    const auto name = names_.find(item.internalId);
    if (name == names_.end()) continue;
    const std::string entry = std::string(kFolder) + name->second;
    if (item.IsDocument()) {
      EpubPage& page = *pages_.at(item.internalId);
      // Links can be resolved only now that all names are settled. Each page goes out in pieces
      // and is released before the next one starts, which keeps memory low for large books.
      zip.AddInPieces(entry, [&](const ZipWriter::Pieces& pieces) {
        page.WriteResolved([&](const PageLink& link) { return HrefOf(page, link); }, pieces);
      });
      page.Release();
    } else if (item.kind == ItemKind::kStyleSheet) {
      zip.Add(entry, EpubStyleSheet(item, lumevra::ReadFileBytes(item.path), book_, names_, warnings_));
    } else if (const auto bytes = fileBytes_.find(item.internalId); bytes != fileBytes_.end()) {
      zip.Add(entry, bytes->second, MethodFor(bytes->second));
    } else {
      const std::string file = lumevra::ReadFileBytes(item.path);
      zip.Add(entry, file, MethodFor(file));
    }
  }
  zip.Finish();
}

// Commit comes after WriteTo, and an exception there skips it, so a half-written archive is not
// committed. zip is declared after file and so is destroyed first, while the stream still exists.
void EpubBook::Write(const std::string& path) {
  ReplacingFile file(path);
  ZipWriter zip(file.stream());
  WriteTo(zip);
  file.Commit();
}

}  // namespace tessarc
