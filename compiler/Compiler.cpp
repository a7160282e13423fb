#include "compiler/Compiler.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "compiler/FrozenNames.h"
#include "compiler/GeneratedPictures.h"
#include "compiler/InlineSvg.h"
#include "compiler/PackageFolder.h"
#include "compiler/RepeatedProblems.h"
#include "compiler/ReplacingFile.h"
#include "compiler/SvgPicture.h"
#include "compiler/epub/EpubBook.h"
#include "compiler/lit/Bytes.h"
#include "compiler/lit/FormatLimits.h"
#include "compiler/lit/HtmlEncoder.h"
#include "compiler/lit/LitContainer.h"
#include "compiler/lit/MarkupWriter.h"
#include "compiler/lit/MetaEncoder.h"
#include "compiler/lit/ReaderTables.h"
#include "compiler/lit/Sealing.h"
#include "compiler/lit/StyleCheck.h"
#include "markup/TextDecoding.h"
#include "util/EbookFiles.h"
#include "util/Files.h"
#include "util/Text.h"
#include "util/UserFile.h"

namespace tessarc {

namespace {

// No real package or page comes near these sizes. A page may grow three
// times when decoded to UTF-8 and must still fit the parser's int sizes.
constexpr uint64_t kMaxPackageSize = lumevra::kLargestPackageFile;
constexpr uint64_t kMaxDocumentSize = lumevra::kLargestDocument;
// Pictures and style sheets are copied as they are; far smaller ones make
// any reader's screen.
constexpr uint64_t kMaxPictureSize = lumevra::kLargestOtherFile;

// A fatal problem: the log kind and the sentence for the user.
struct Failure {
  ErrorKind kind;
  std::string message;
};

// A link to an anchor, noted while its document is encoded and checked
// once the anchors of every document are known. A page may hold hundreds
// of thousands: the documents are named by number.
struct AnchorLink {
  uint32_t from = 0;    // the document it is written in (AnchorLinks::Name)
  uint32_t target = 0;  // the internal id of the document it leads to, likewise
  long line = 0;
  std::string link;  // as written
  std::string anchor;
};

// The anchor links of the book, in the order they were written, and the
// names of the documents they join.
class AnchorLinks {
 public:
  void Add(const std::string& from, long line, const std::string& link, const std::string& targetId,
           std::string anchor) {
    links_.push_back({Number(from), Number(targetId), line, link, std::move(anchor)});
  }
  const std::string& Name(uint32_t number) const { return names_[number]; }
  size_t size() const { return links_.size(); }
  const std::deque<AnchorLink>& links() const { return links_; }
  // Forgets the links from the `since`th on that `leads(link)` says lead
  // where they should; the others keep their order.
  template <typename Leads>
  void ForgetLeadingSince(size_t since, Leads leads) {
    const auto kept = std::remove_if(links_.begin() + static_cast<std::ptrdiff_t>(since), links_.end(), leads);
    links_.erase(kept, links_.end());
  }

 private:
  uint32_t Number(const std::string& name) {
    const auto [at, added] = numbers_.emplace(name, static_cast<uint32_t>(names_.size()));
    if (added) names_.push_back(name);
    return at->second;
  }

  std::deque<AnchorLink> links_;  // grows without copying what it holds
  std::vector<std::string> names_;
  std::unordered_map<std::string, uint32_t> numbers_;
};

// A fragment percent-decoded as file paths are ("#s%C3%A9c" is "séc"),
// unless the decoded form is no text.
std::string DecodedFragment(std::string_view fragment) {
  if (fragment.find('%') == std::string_view::npos) return std::string(fragment);
  std::string decoded = PercentDecoded(fragment);
  const bool control =
      std::any_of(decoded.begin(), decoded.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
  return control || !IsValidUtf8(decoded) ? std::string(fragment) : decoded;
}

// Resolves the links of one document against the book: each a lookup by
// name, the same for every link whatever the size of the book.
class BookLinks : public LinkResolver {
 public:
  BookLinks(const Book& book, const BookItem& document, RepeatedProblems& missing, AnchorLinks& anchorLinks,
            GeneratedPictures& pictures, Warnings& warnings)
      : book_(book),
        document_(document),
        missing_(missing),
        anchorLinks_(anchorLinks),
        pictures_(pictures),
        warnings_(warnings) {}

  // Resolves for the EPUB's page, which cannot show what the EPUB leaves out.
  void ForEpub(const EpubBook& epub) { epub_ = &epub; }
  // Notes in `shown` every SVG picture the page refers to, by internal id,
  // with the place of the first reference.
  void NoteSvgPicturesIn(std::map<std::string, Place>& shown) { shownSvg_ = &shown; }

  std::string Resolve(std::string_view url, long line) override {
    const size_t first = url.find_first_not_of(" \t\r\n");
    const size_t last = url.find_last_not_of(" \t\r\n");
    const std::string link = first == std::string_view::npos ? "" : std::string(url.substr(first, last + 1 - first));
    if (lumevra::EqualsIgnoreCase(std::string_view(link).substr(0, 5), "data:")) return DataUrl(link, line);
    if (link.empty() || HasUrlScheme(link) || link.starts_with("//")) return Literal(link);
    if (link.front() == '#') return Internal(document_, link, 0, line);

    const size_t hash = link.find('#');
    const std::string path = link.substr(0, std::min(hash, link.find('?')));
    const std::string target = JoinedPath(document_.href, path);
    const BookItem* item = target.empty() ? nullptr : book_.FindByHref(target);
    // A file the EPUB leaves out, which said why, is one the page cannot show.
    if (item != nullptr && epub_ != nullptr && !epub_->Holds(*item)) return Literal(link);
    if (item != nullptr && item->drawnFromSvg && shownSvg_ != nullptr)
      shownSvg_->emplace(item->internalId, Place{document_.href, line});
    if (item != nullptr) return Internal(*item, link, hash, line);

    // The same file however the link names it; a path that climbs out of
    // the package folder by its own spelling.
    const std::string key = target.empty() ? "\n" + path : lumevra::AsciiLower(LookupForm(target));
    missing_.Note(key, {document_.href, line}, [&] {
      const bool leftOut = !target.empty() && book_.WasLeftOut(target);
      return "the link to " + Quoted(path) + " leads to a file that " +
             (leftOut ? "was left out of the ebook" : "is not part of the ebook");
    });
    return Literal(link);
  }

 private:
  static std::string Literal(const std::string& url) { return markup::kLiteralUrl + url; }

  // A reference to `item`, with the fragment of `link` that starts at
  // `hash` (npos: none); a link to an anchor in a document is noted.
  std::string Internal(const BookItem& item, const std::string& link, size_t hash, long line) {
    std::string reference = markup::kInternalReference + item.internalId;
    if (hash == std::string::npos) return reference;
    const std::string anchor = DecodedFragment(std::string_view(link).substr(hash + 1));
    // The EPUB's reading of the page resolves the same links again; the
    // ebook's reading has noted them.
    if (epub_ == nullptr && item.IsDocument() && !anchor.empty() &&
        noted_.insert(item.internalId + "#" + anchor).second)
      anchorLinks_.Add(document_.href, line, link, item.internalId, anchor);
    return reference + "#" + anchor;
  }

  // A picture the URL holds becomes a picture of the ebook.
  std::string DataUrl(const std::string& link, long line) {
    std::string why;
    bool known = false;
    const GeneratedPictures::Picture* picture = pictures_.Take(link, why, known);
    if (picture == nullptr) {
      if (!known)
        warnings_.Warn(WarningKind::kMarkup, {document_.href, line},
                       "a data: URL (" + Quoted(link.substr(0, 40)) + ") was kept as written: " + why + ".");
      return Literal(link);
    }
    if (!known)
      warnings_.Warn(
          WarningKind::kPictureStored, {document_.href, line},
          "a picture written into the page as a data: URL was stored in the ebook as " + Quoted(picture->href) + ".");
    return markup::kInternalReference + picture->internalId;
  }

 public:
  // LIT readers show no SVG: the picture goes in drawn as PNG.
  std::optional<StoredPicture> StoreInlineSvg(const SvgMarkup& svg) override {
    const Place place{document_.href, svg.line()};
    if (svg.tooLarge()) {
      warnings_.Warn(WarningKind::kMarkup, place,
                     "an SVG picture written into the page is larger than " +
                         std::to_string(lumevra::kLargestOtherFile >> 20) +
                         " MB, more than an ebook takes for one picture; it was left out.");
      return std::nullopt;
    }
    std::string why;
    bool known = false;
    const GeneratedPictures::Picture* picture = pictures_.Draw(svg.PlainMarkup(), why, known);
    if (picture == nullptr) {
      if (!known)
        warnings_.Warn(WarningKind::kMarkup, place,
                       "an SVG picture written into the page could not be drawn (" + why + "); it was left out.");
      return std::nullopt;
    }
    if (!known) {
      std::string note =
          "an SVG picture written into the page, which LIT readers do not show, was drawn as a PNG "
          "picture of " +
          std::to_string(picture->width) + " x " + std::to_string(picture->height) + " pixels" +
          (picture->smallerBecause.empty() ? "" : " (smaller than its own size: " + picture->smallerBecause + ")") +
          " and stored in the ebook as " + Quoted(picture->href);
      for (const std::string& part : svg.leftOut()) note += "; " + part + " in it was not drawn";
      if (svg.hasLinks()) note += "; its links cannot be followed in a picture";
      if (!svg.outsideReference().empty())
        note += "; its reference to " + Quoted(svg.outsideReference()) +
                " was not drawn, as a picture in a page draws nothing outside itself";
      // A picture that lost nothing in the drawing is a note; one that lost
      // parts or links is a warning.
      const bool lost = !svg.leftOut().empty() || svg.hasLinks() || !svg.outsideReference().empty();
      warnings_.Warn(lost ? WarningKind::kMarkup : WarningKind::kPictureStored, place, note + ".");
    }
    return StoredPicture{markup::kInternalReference + picture->internalId, picture->width, picture->height};
  }

 private:
  const Book& book_;
  const BookItem& document_;
  const EpubBook* epub_ = nullptr;  // for the EPUB's reading of the page
  std::map<std::string, Place>* shownSvg_ = nullptr;
  RepeatedProblems& missing_;
  AnchorLinks& anchorLinks_;
  GeneratedPictures& pictures_;
  Warnings& warnings_;
  std::unordered_set<std::string> noted_;  // anchor links, each noted once
};

void AppendCountedString(std::string& out, std::string_view utf8) {
  AppendMarkupChar(out, static_cast<uint32_t>(CodePointCount(utf8)));
  out.append(utf8);
}

std::string ReadPackageFile(const std::string& path) {
  // Opened once and read through that descriptor: a pipe or device put in
  // its place never blocks the run or feeds it without end.
  const lumevra::UserFile file = lumevra::UserFile::OpenNamed(path, kMaxPackageSize);
  switch (file.status()) {
    case lumevra::UserFile::Status::kOpen:
      break;
    case lumevra::UserFile::Status::kNotFound:
      throw Failure{ErrorKind::kPackage, "The package file " + Quoted(path) + " does not exist."};
    case lumevra::UserFile::Status::kNotAFile:
      throw Failure{ErrorKind::kPackage, Quoted(path) + " is not a package file: it " + file.reason() + "."};
    case lumevra::UserFile::Status::kTooLarge:
      throw Failure{ErrorKind::kPackage, "The file " + Quoted(path) + " is far too large to be a package file."};
    default:
      throw Failure{ErrorKind::kPackage, "The package file " + Quoted(path) + " " + file.reason() + "."};
  }
  try {
    return file.ReadAll();
  } catch (const lumevra::FileError& error) {
    throw Failure{ErrorKind::kPackage, std::string("The package file could not be read: ") + error.what()};
  }
}

// Where each document's content starts in the content of all documents
// taken one after another in manifest order, by internal id.
std::map<std::string, uint64_t> ContentPositions(const Book& book,
                                                 const std::map<std::string, uint64_t>& contentLengths) {
  // Items come in the order of the manifest's groups, documents first.
  std::map<std::string, uint64_t> positions;
  uint64_t position = 0;
  for (const BookItem& item : book.items()) {
    if (!item.IsDocument()) continue;
    PositionField(position);  // every position must fit the format
    positions[item.internalId] = position;
    const auto length = contentLengths.find(item.internalId);
    if (length != contentLengths.end()) position += length->second;
  }
  return positions;
}

class BookCompiler {
 public:
  BookCompiler(std::string packagePath, CompileLog& log, EbookForm form, bool epub, const CompileProgress& progress)
      : packagePath_(std::move(packagePath)),
        packageName_(lumevra::FileNamePart(packagePath_)),
        packageFolder_(lumevra::FolderPart(packagePath_)),
        log_(log),
        full_(form == EbookForm::kFull),
        progress_(progress),
        writer_(full_ ? LitForm::kSealed : LitForm::kPlain),
        makeEpub_(epub) {
    if (progress_.compressed) writer_.SetCompressionProgress(progress_.compressed);
  }

  void Run();

 private:
  void AddRawItems();
  void WarnAboutStyle(const BookItem& item, const lumevra::UserFile& file);
  // Draws the SVG pictures that pages or the guide show; the others the
  // ebook leaves out undrawn (LIT readers show no SVG), the EPUB keeps them.
  void AddSvgPictures();
  void AddSvgPicture(const BookItem& item, const std::string& svg, const Place& shownAt);
  void LeaveOutUnshownSvg(const BookItem& item, const std::string& svg);
  void AddGeneratedPictures();
  void AddDocuments();
  void AddDocument(const BookItem& item);
  void CheckAnchorLinks();
  // Leaves out an item whose file is too large or cannot be read, saying why.
  void LeaveOut(const BookItem& item, const std::string& why);
  // The item's file, opened for reading; when it cannot be, the item is left
  // out (`tooLarge` says why for a file over `limit`).
  lumevra::UserFile OpenItem(const BookItem& item, uint64_t limit, const std::string& tooLarge);
  lumevra::UserFile OpenRawItem(const BookItem& item);
  void AddFullFormStreams(const std::string& meta, const BookKey& bookKey);
  std::vector<PageBreak> PageBreaks() const;
  // Writes the EPUB edition; a failure is a warning, the ebook is made.
  bool WriteEpub(const std::string& path);

  std::string packagePath_;
  std::string packageName_;    // as messages name it
  std::string packageFolder_;  // where the listed files lie
  CompileLog& log_;
  const bool full_;
  const CompileProgress& progress_;
  Package package_;
  Book book_;
  LitWriter writer_;
  std::map<std::string, uint64_t> contentLengths_;
  uint64_t contentLength_ = 0;  // of all documents
  std::map<std::string, PageStart> pageStarts_;
  AnchorLinks anchorLinks_;
  RepeatedProblems missingFiles_;
  GeneratedPictures generatedPictures_;
  std::unordered_map<std::string, FrozenNames> anchorsByDocument_;  // by internal id
  std::vector<BookItem> svgPictures_;      // listed SVG pictures, drawn once the pages are read
  std::map<std::string, Place> shownSvg_;  // those that pages show, by internal id: where first
  std::set<std::string> undrawnSvg_;       // internal ids of those the ebook leaves out undrawn
  const bool makeEpub_;
  std::unique_ptr<EpubBook> epub_;  // the EPUB edition, when one is made
};

void BookCompiler::LeaveOut(const BookItem& item, const std::string& why) {
  log_.Warn(WarningKind::kFileLeftOut, {packageName_, item.packageLine},
            Quoted(item.href) + " " + why + "; it was left out.");
  book_.LeaveOut(item);
}

lumevra::UserFile BookCompiler::OpenItem(const BookItem& item, uint64_t limit, const std::string& tooLarge) {
  // The file is opened once, beneath the package folder, at the moment it is
  // read: a name swapped since the plan for a link out of the folder, a pipe
  // or a device is left out, never read.
  const std::string name = item.path.substr(std::min(item.path.size(), packageFolder_.size()));
  lumevra::UserFile file = lumevra::UserFile::Open(packageFolder_, name, limit);
  if (file.status() == lumevra::UserFile::Status::kTooLarge)
    LeaveOut(item, tooLarge);
  else if (!file.IsOpen())
    LeaveOut(item, file.reason());
  return file;
}

// Names what LIT readers will ignore in a style sheet, once per sheet.
void BookCompiler::WarnAboutStyle(const BookItem& item, const lumevra::UserFile& file) {
  std::string css;
  try {
    css = file.ReadAll();
  } catch (const lumevra::FileError&) {
    return;  // it was read a moment ago; nothing to add
  }
  const Ignored ignored = IgnoredStyle(css);
  if (ignored.Any())
    log_.Warn(WarningKind::kStyle, {item.href, ignored.firstLine},
              "the style sheet uses " + ignored.Listed() +
                  " (the first on this line), which LIT readers ignore; it was kept as written.");
}

// The file of a picture or style sheet, opened for reading; when it cannot
// be, the item is left out.
lumevra::UserFile BookCompiler::OpenRawItem(const BookItem& item) {
  return OpenItem(item, kMaxPictureSize,
                  std::string("is larger than 64 MB, more than an ebook takes for one ") +
                      (item.kind == ItemKind::kImage ? "picture" : "style sheet"));
}

// An SVG picture a page shows goes in drawn as PNG, as LIT readers show no SVG.
void BookCompiler::AddSvgPictures() {
  for (const GuideEntry& reference : package_.guide)
    if (const BookItem* item = book_.FindByHref(reference.href); item != nullptr && item->drawnFromSvg)
      shownSvg_.emplace(item->internalId, Place{packageName_, 0});
  for (const BookItem& item : svgPictures_) {
    const lumevra::UserFile file = OpenRawItem(item);
    if (!file.IsOpen()) continue;
    std::string svg;
    try {
      svg = file.ReadAll();
    } catch (const lumevra::FileError& error) {
      LeaveOut(item, std::string("could not be read (") + error.what() + ")");
      continue;
    }
    if (const auto shown = shownSvg_.find(item.internalId); shown != shownSvg_.end())
      AddSvgPicture(item, svg, shown->second);
    else
      LeaveOutUnshownSvg(item, svg);
  }
}

void BookCompiler::AddSvgPicture(const BookItem& item, const std::string& svg, const Place& shownAt) {
  std::string error;
  DrawnPicture picture = DrawSvg(svg, error, generatedPictures_.drawingBudget());
  if (picture.png.empty()) {
    // Its pages were read before: say where the picture is missed.
    const std::string first =
        Quoted(shownAt.file) + (shownAt.line > 0 ? " at line " + std::to_string(shownAt.line) : "");
    LeaveOut(item, "is an SVG picture that could not be drawn (" + error +
                       "), so that its pages show no picture there (the first: " + first + ")");
    return;
  }
  writer_.AddStream("/data/" + item.internalId, picture.png);
  log_.Warn(
      WarningKind::kPictureStored, {packageName_, item.packageLine},
      Quoted(item.href) + " is an SVG picture, which LIT readers do not show; the ebook holds it drawn as a PNG " +
          "picture of " + std::to_string(picture.width) + " x " + std::to_string(picture.height) + " pixels" +
          (picture.smallerBecause.empty() ? "." : " (smaller than its own size: " + picture.smallerBecause + ")."));
  if (epub_) epub_->AddSvgFile(item, svg, [&] { return std::move(picture.png); });
}

void BookCompiler::LeaveOutUnshownSvg(const BookItem& item, const std::string& svg) {
  undrawnSvg_.insert(item.internalId);
  log_.Warn(WarningKind::kSvgNotShown, {packageName_, item.packageLine},
            Quoted(item.href) + " is an SVG picture that no page of the book shows; LIT readers do not show SVG, " +
                "so the ebook leaves it out undrawn" + (epub_ ? " (the EPUB edition holds it)." : "."));
  if (!epub_) return;
  // Drawn only when the EPUB cannot take the markup as it is.
  epub_->AddSvgFile(item, svg, [&] {
    std::string error;
    return DrawSvg(svg, error, generatedPictures_.drawingBudget()).png;
  });
}

void BookCompiler::AddRawItems() {
  std::vector<BookItem> raw;
  for (const BookItem& item : book_.items())
    if (!item.IsDocument()) raw.push_back(item);
  for (const BookItem& item : raw) {
    if (item.drawnFromSvg) {
      svgPictures_.push_back(item);
      continue;
    }
    const lumevra::UserFile file = OpenRawItem(item);
    if (!file.IsOpen()) continue;
    try {
      if (epub_ && item.kind == ItemKind::kImage) {
        // The EPUB names and lists a picture by what its bytes are.
        const std::string bytes = file.ReadAll();
        writer_.AddStream("/data/" + item.internalId, bytes);
        epub_->CheckPicture(item, bytes);
      } else {
        writer_.AddStreamInPieces("/data/" + item.internalId, 0,
                                  [&](const LitWriter::StreamPieces& sink) { file.ReadInPieces(sink); });
      }
    } catch (const lumevra::FileError& error) {
      LeaveOut(item, std::string("could not be read (") + error.what() + ")");
      continue;
    }
    if (item.kind == ItemKind::kStyleSheet) WarnAboutStyle(item, file);
  }
}

void BookCompiler::AddDocument(const BookItem& item) {
  const lumevra::UserFile file =
      OpenItem(item, kMaxDocumentSize, "is larger than 256 MB, more than an ebook takes for one document");
  if (!file.IsOpen()) return;
  std::string bytes;
  try {
    bytes = file.ReadAll();
  } catch (const lumevra::FileError& error) {
    LeaveOut(item, std::string("could not be read (") + error.what() + ")");
    return;
  }
  // The markup goes to its stream as it is written.
  const std::string folder = "/data/" + item.internalId + "/";
  EncodedHtml encoded;
  // The EPUB's page reads the same parts; its links resolve the same way,
  // their problems already reported by the ebook's reading.
  RepeatedProblems epubMissingFiles;
  WarningList epubLinkWarnings;
  AnchorLinks epubAnchorLinks;
  BookLinks epubLinks(book_, item, epubMissingFiles, epubAnchorLinks, generatedPictures_, epubLinkWarnings);
  const size_t linksBefore = anchorLinks_.size();
  if (epub_) epubLinks.ForEpub(*epub_);
  HtmlHandler* page = epub_ ? &epub_->StartPage(item, epubLinks) : nullptr;
  const uint32_t section = full_ ? kCompressedSection : kUncompressedSection;
  {
    // What the ebook's reading notes of the page's links is let go of
    // before the EPUB packs the page's ids.
    BookLinks links(book_, item, missingFiles_, anchorLinks_, generatedPictures_, log_);
    links.NoteSvgPicturesIn(shownSvg_);
    writer_.AddStreamInPieces(folder + "content", section, [&](const LitWriter::StreamPieces& sink) {
      encoded = item.kind == ItemKind::kTextDocument
                    ? EncodeTextDocument(std::move(bytes), lumevra::FileNamePart(item.href), sink, item.charset, page)
                    : EncodeHtmlPage(std::move(bytes), item.href, links, log_, sink, item.charset, page);
    });
  }
  if (epub_) epub_->FinishPage(item);
  AddGeneratedPictures();
  contentLengths_[item.internalId] = encoded.length;
  contentLength_ += encoded.length;
  // Fail as soon as the book passes the limit, not after compressing it all.
  if (contentLength_ > kMaxContentPosition) throw BeyondFormatLimits();

  FrozenNames& anchors = anchorsByDocument_[item.internalId];
  size_t letters = 0;
  for (const Anchor& anchor : encoded.anchors) letters += anchor.name.size();
  anchors.Reserve(encoded.anchors.size(), letters);
  for (const Anchor& anchor : encoded.anchors) anchors.Add(anchor.name, {});  // each name once
  anchors.Freeze();
  // The page's links to anchors of the documents read so far are checked
  // now; only the others wait for the end of the book.
  anchorLinks_.ForgetLeadingSince(linksBefore, [&](const AnchorLink& link) {
    const auto target = anchorsByDocument_.find(anchorLinks_.Name(link.target));
    return target != anchorsByDocument_.end() && target->second.Contains(link.anchor);
  });
  if (full_) {
    writer_.AddFolder(folder);
    writer_.AddStream(folder + "ahc", AnchorTable(encoded.anchors));
    writer_.AddStream(folder + "aht", std::string(4, '\0'));  // an empty table
    pageStarts_[item.internalId] = encoded.pageStart;
  }
}

// The pictures the last document held as data: URLs or drew inline join
// the book. The EPUB keeps inline SVG pictures as SVG where it can.
void BookCompiler::AddGeneratedPictures() {
  for (GeneratedPictures::Picture& picture : generatedPictures_.TakeFresh()) {
    writer_.AddStream("/data/" + picture.internalId, picture.bytes);
    if (epub_) epub_->AddFileBytes(picture.internalId, std::move(picture.bytes));
    BookItem item;
    item.internalId = picture.internalId;
    item.opfId = "\n" + picture.internalId;  // no package id can hold a line break
    item.href = picture.href;
    item.mediaType = picture.mediaType;
    item.drawnInline = picture.drawn;
    item.kind = ItemKind::kImage;
    item.group = ItemGroup::kImages;
    book_.Add(std::move(item));
  }
}

void BookCompiler::AddDocuments() {
  std::vector<BookItem> documents;
  for (const BookItem& item : book_.items())
    if (item.IsDocument()) documents.push_back(item);
  for (size_t i = 0; i < documents.size(); ++i) {
    if (progress_.document) progress_.document(i + 1, documents.size(), documents[i].href);
    AddDocument(documents[i]);
  }
}

void BookCompiler::CheckAnchorLinks() {
  std::vector<const AnchorLink*> broken;
  std::unordered_map<std::string, std::string> firstDocumentWith;  // a broken link's anchor -> href
  for (const AnchorLink& link : anchorLinks_.links()) {
    const std::string& targetId = anchorLinks_.Name(link.target);
    if (book_.FindByInternalId(targetId) == nullptr) continue;  // left out after the link was written; reported then
    const auto anchors = anchorsByDocument_.find(targetId);
    if (anchors != anchorsByDocument_.end() && anchors->second.Contains(link.anchor)) continue;
    broken.push_back(&link);
    firstDocumentWith.emplace(link.anchor, "");
  }
  // Which document defines each anchor the links miss, the first in
  // reading order: one look at every anchor of the book.
  for (const BookItem& item : book_.items()) {
    const auto anchors = anchorsByDocument_.find(item.internalId);
    if (!item.IsDocument() || anchors == anchorsByDocument_.end()) continue;
    anchors->second.ForEachName([&](std::string_view anchor) {
      if (const auto wanted = firstDocumentWith.find(std::string(anchor));
          wanted != firstDocumentWith.end() && wanted->second.empty())
        wanted->second = item.href;
    });
  }
  RepeatedProblems missing;
  for (const AnchorLink* link : broken) {
    const std::string& targetId = anchorLinks_.Name(link->target);
    const BookItem* target = book_.FindByInternalId(targetId);
    missing.Note(targetId + "#" + link->anchor, {anchorLinks_.Name(link->from), link->line}, [&] {
      std::string message = "the link " + Quoted(link->link) + " leads to an anchor that ";
      if (const std::string& elsewhere = firstDocumentWith.at(link->anchor); !elsewhere.empty())
        return message + Shortened(target->href) + " does not define (" + Shortened(elsewhere) + " does)";
      return message + "no document defines";
    });
  }
  missing.Report(WarningKind::kLinkToAnchor, log_);
}

// One page break at the start of every document.
std::vector<PageBreak> BookCompiler::PageBreaks() const {
  std::vector<PageBreak> breaks;
  for (const auto& [internalId, position] : ContentPositions(book_, contentLengths_)) {
    const PageStart& start = pageStarts_.at(internalId);
    PageBreak pageBreak{position + start.offset, {}};
    for (uint64_t offset : start.enclosing) pageBreak.enclosing.push_back(position + offset);
    breaks.push_back(std::move(pageBreak));
  }
  std::sort(breaks.begin(), breaks.end(),
            [](const PageBreak& a, const PageBreak& b) { return a.position < b.position; });
  return breaks;
}

void BookCompiler::AddFullFormStreams(const std::string& meta, const BookKey& bookKey) {
  writer_.AddFolder("/data/");
  const SealStreams seal = SealBook(meta, bookKey);
  writer_.AddStream("/DRMStorage/DRMSource", seal.source);
  writer_.AddStream("/DRMStorage/DRMSealed", seal.sealed);
  writer_.AddStream("/DRMStorage/ValidationStream", kValidationText, kEncryptedSection);
  const PageBreakIndex index = IndexPageBreaks(PageBreaks());
  writer_.AddStream("/pb1", index.positions);
  writer_.AddStream("/pb2", index.elements);
  writer_.AddStream("/pb3", index.flags);
  writer_.AddStream("/Version", std::string("\x08\x00\x01\x00", 4));
}

bool HasSpineDocument(const Book& book) {
  for (const BookItem& item : book.items())
    if (item.inSpine) return true;
  return false;
}

void BookCompiler::Run() {
  const std::string ebookPath = EbookPathFor(packagePath_);
  if (lumevra::EqualsIgnoreCase(lumevra::ExtensionOf(packagePath_), lumevra::kEbookExtension))
    throw Failure{ErrorKind::kPackage, Quoted(packagePath_) + " is an ebook, not a package file."};
  try {
    package_ = ReadPackage(ReadPackageFile(packagePath_));
  } catch (const NotAPackage&) {
    throw Failure{ErrorKind::kPackage,
                  "The file " + Quoted(packagePath_) + " is not an OEB package: it holds no <package> element."};
  } catch (const XmlTooDeep& error) {
    throw Failure{ErrorKind::kPackage, "The package file " + Quoted(packagePath_) +
                                           " is nested too deeply: its elements go more than " +
                                           std::to_string(error.limit()) + " levels deep, more than it can be read."};
  }
  for (const CutTag& tag : package_.cutTags)
    log_.Warn(WarningKind::kPackage, {packageName_, tag.line},
              "a tag has " + std::to_string(tag.attributes) + " attributes; only the first " +
                  std::to_string(kMaxAttributesPerTag) + " were kept.");
  if (!package_.unknownCharset.empty())
    log_.Warn(WarningKind::kPackage, {packageName_, 1},
              "the package declares the character encoding " + Quoted(package_.unknownCharset) +
                  ", which is unknown or cannot be right; it was read as " + package_.readAs + ".");

  book_ = PlanBook(package_, packageFolder_, packageName_, log_);
  if (makeEpub_) epub_ = std::make_unique<EpubBook>(package_, book_, packagePath_, log_);
  const Failure noContent{ErrorKind::kNoContent, "None of the documents in the package's reading order could be read."};
  if (!HasSpineDocument(book_)) throw noContent;
  AddRawItems();
  AddDocuments();
  AddSvgPictures();
  if (!HasSpineDocument(book_)) throw noContent;
  CheckAnchorLinks();
  missingFiles_.Report(WarningKind::kLinkToFile, log_);

  writer_.AddStream("/manifest", ManifestStream(book_, contentLengths_, undrawnSvg_));
  // The key and the GUID follow from the book, so that the same package
  // gives the same ebook. The seal is bound to the exact bytes of /meta.
  const LitSha1Digest content = writer_.ContentDigest();
  const std::string identifier = ReadEpubMetadata(package_, packageName_).identifier;
  const std::string meta =
      EncodeMeta(package_, book_, full_ ? std::optional(PackageGuidFor(identifier, content)) : std::nullopt);
  writer_.AddStream("/meta", meta);
  if (full_) {
    const BookKey bookKey = BookKeyFor(identifier, content);
    writer_.SetBookKey(bookKey);
    AddFullFormStreams(meta, bookKey);
  }
  ReplacingFile ebook(ebookPath);
  writer_.WriteTo(ebook.stream());
  ebook.Commit();

  std::string summary = "The ebook ";
  if (!package_.title.empty()) summary.append(Quoted(package_.title)).append(" ");
  summary += "was made: " + Quoted(ebookPath);
  if (epub_) {
    const std::string epubPath = EpubPathFor(packagePath_);
    summary += WriteEpub(epubPath) ? ", and its EPUB edition: " + Quoted(epubPath)
                                   : "; its EPUB edition was not (see the warning)";
  }
  log_.Succeed(summary + ".");
}

bool BookCompiler::WriteEpub(const std::string& path) {
  std::string problem;
  try {
    epub_->Write(path);
    return true;
  } catch (const std::bad_alloc&) {
    problem = "the computer ran out of memory";
  } catch (const std::exception& error) {
    problem = error.what();
  }
  while (!problem.empty() && (problem.back() == '.' || problem.back() == ' ')) problem.pop_back();
  log_.Warn(WarningKind::kEpub, {packageName_, 0}, "the EPUB could not be made: " + problem + ".");
  return false;
}

}  // namespace

std::string EbookPathFor(const std::string& packagePath) {
  const std::string extension = lumevra::ExtensionOf(packagePath);
  return packagePath.substr(0, packagePath.size() - extension.size()) + lumevra::kEbookExtension;
}

std::string EpubPathFor(const std::string& packagePath) {
  const std::string extension = lumevra::ExtensionOf(packagePath);
  return packagePath.substr(0, packagePath.size() - extension.size()) + lumevra::kEpubExtension;
}

std::string ManifestStream(const Book& book, const std::map<std::string, uint64_t>& contentLengths,
                           const std::set<std::string>& notHeld) {
  const std::map<std::string, uint64_t> positions = ContentPositions(book, contentLengths);
  std::string out = "\x01\\";
  for (ItemGroup group :
       {ItemGroup::kReadingOrder, ItemGroup::kOtherDocuments, ItemGroup::kStyleSheets, ItemGroup::kImages}) {
    std::vector<const BookItem*> members;
    for (const BookItem& item : book.items())
      if (item.group == group && !notHeld.contains(item.internalId)) members.push_back(&item);
    AppendU32(out, static_cast<uint32_t>(members.size()));
    for (const BookItem* item : members) {
      AppendU32(out, item->IsDocument() ? PositionField(positions.at(item->internalId)) : 0);
      AppendCountedString(out, item->internalId);
      // A drawn SVG picture is named as the PNG it now is; links reach it by id.
      AppendCountedString(out, item->drawnFromSvg ? item->href + ".png" : item->href);
      AppendCountedString(out, item->mediaType);
      out.push_back('\0');
    }
  }
  out.push_back('\0');
  return out;
}

CompileProgress ProgressLines() {
  CompileProgress progress;
  progress.document = [](size_t number, size_t count, const std::string& href) {
    std::printf("progress documents %zu/%zu %s\n", number, count, href.c_str());
    std::fflush(stdout);
  };
  progress.compressed = [](uint64_t done, uint64_t total) {
    std::printf("progress compress %llu/%llu\n", static_cast<unsigned long long>(done),
                static_cast<unsigned long long>(total));
    std::fflush(stdout);
  };
  return progress;
}

void CompilePackage(const std::string& packagePath, CompileLog& log, EbookForm form, bool epub,
                    const CompileProgress& progress) {
  std::string path = packagePath;
  if (!path.empty() && path.front() != '/') path = lumevra::WithTrailingSeparator(lumevra::CurrentFolder()) + path;
  try {
    BookCompiler(path, log, form, epub, progress).Run();
  } catch (const Failure& failure) {
    log.Fail(failure.kind, "No ebook was made. " + failure.message);
  } catch (const BeyondFormatLimits& error) {
    log.Fail(ErrorKind::kTooLarge, std::string("No ebook was made. ") + error.what());
  } catch (const ContainerError& error) {
    log.Fail(ErrorKind::kWrite, std::string("No ebook was made. ") + error.what());
  } catch (const std::bad_alloc&) {
    log.Fail(ErrorKind::kInternal, "No ebook was made. The computer ran out of memory.");
  } catch (const std::exception& error) {
    log.Fail(ErrorKind::kInternal,
             std::string("No ebook was made because of an internal error: ") + error.what() + ".");
  }
}

}  // namespace tessarc
