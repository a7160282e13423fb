#include "compiler/Compiler.h"

#include <sys/stat.h>

#include <map>
#include <set>

#include "compiler/Bytes.h"
#include "compiler/HtmlEncoder.h"
#include "compiler/LitContainer.h"
#include "compiler/MarkupWriter.h"
#include "compiler/MetaEncoder.h"
#include "compiler/PackageFolder.h"
#include "compiler/ReplacingFile.h"
#include "util/Files.h"
#include "util/Text.h"

namespace tessarc {

namespace {

// No real package or page comes near these sizes. A page may grow three
// times when decoded to UTF-8 and must still fit the parser's int sizes.
constexpr uint64_t kMaxPackageSize = 64ull << 20;
constexpr uint64_t kMaxDocumentSize = 256ull << 20;

// A fatal problem: the log kind and the sentence for the user.
struct Failure {
  ErrorKind kind;
  std::string message;
};

// Joins a relative link to the folder of the document it is in, resolving
// "." and ".." parts. Empty when ".." climbs above the package folder.
std::string JoinedPath(std::string_view documentHref, std::string_view link) {
  std::vector<std::string> parts;
  const std::string base = NormalizedHref(lumevra::FolderPart(NormalizedHref(documentHref)));
  const std::string whole = base.empty() ? std::string(link) : base + "/" + std::string(link);
  std::string text = whole;
  for (char& c : text)
    if (c == '\\') c = '/';
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('/', start);
    if (end == std::string::npos) end = text.size();
    const std::string part = text.substr(start, end - start);
    if (part == "..") {
      if (parts.empty()) return "";
      parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::string joined;
  for (const std::string& part : parts) joined += (joined.empty() ? "" : "/") + part;
  return joined;
}

// Resolves the links of one document against the book.
class BookLinks : public LinkResolver {
 public:
  BookLinks(const Book& book, const BookItem& document, Warnings& warnings)
      : book_(book), document_(document), warnings_(warnings) {}

  std::string Resolve(std::string_view url, long line) override {
    const size_t first = url.find_first_not_of(" \t\r\n");
    const size_t last = url.find_last_not_of(" \t\r\n");
    const std::string link = first == std::string_view::npos ? "" : std::string(url.substr(first, last + 1 - first));
    if (link.empty() || HasUrlScheme(link) || link.starts_with("//")) return Literal(link);
    if (link.front() == '#') return Internal(document_, link);

    const size_t hash = link.find('#');
    const std::string fragment = hash == std::string::npos ? "" : link.substr(hash);
    const std::string path = link.substr(0, std::min(hash, link.find('?')));
    const std::string target = JoinedPath(document_.href, path);
    const BookItem* item = target.empty() ? nullptr : book_.FindByHref(target);
    if (item == nullptr && !target.empty()) item = book_.FindByHref(PercentDecoded(target));
    if (item != nullptr) return Internal(*item, fragment);

    if (reported_.insert(path).second) {
      const std::string where = document_.href + ", line " + std::to_string(line) + ": the link to " + Quoted(path);
      if (!target.empty() && (book_.WasLeftOut(target) || book_.WasLeftOut(PercentDecoded(target))))
        warnings_.Warn(where + " leads to a file that was left out of the ebook.");
      else
        warnings_.Warn(where + " leads to a file that is not part of the ebook.");
    }
    return Literal(link);
  }

 private:
  static std::string Literal(const std::string& url) { return markup::kLiteralUrl + url; }
  static std::string Internal(const BookItem& item, const std::string& fragment) {
    return markup::kInternalReference + item.internalId + fragment;
  }

  const Book& book_;
  const BookItem& document_;
  Warnings& warnings_;
  std::set<std::string> reported_;
};

void AppendCountedString(std::string& out, std::string_view utf8) {
  AppendMarkupChar(out, static_cast<uint32_t>(CodePointCount(utf8)));
  out.append(utf8);
}

std::string ReadPackageFile(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0)
    throw Failure{ErrorKind::kPackage, "The package file " + Quoted(path) + " does not exist."};
  if (!S_ISREG(info.st_mode))
    throw Failure{ErrorKind::kPackage, Quoted(path) + " is not a package file."};
  if (static_cast<uint64_t>(info.st_size) > kMaxPackageSize)
    throw Failure{ErrorKind::kPackage, "The file " + Quoted(path) + " is far too large to be a package file."};
  try {
    return lumevra::ReadFileBytes(path);
  } catch (const lumevra::FileError& error) {
    throw Failure{ErrorKind::kPackage, std::string("The package file could not be read: ") + error.what()};
  }
}

class BookCompiler {
 public:
  BookCompiler(std::string packagePath, CompileLog& log) : packagePath_(std::move(packagePath)), log_(log) {}

  void Run();

 private:
  void AddRawItems();
  void AddDocuments();
  std::string EncodeDocument(const BookItem& item);

  std::string packagePath_;
  CompileLog& log_;
  Package package_;
  Book book_;
  LitWriter writer_;
  std::map<std::string, uint64_t> contentLengths_;
};

void BookCompiler::AddRawItems() {
  std::vector<BookItem> raw;
  for (const BookItem& item : book_.items())
    if (!item.IsDocument()) raw.push_back(item);
  for (const BookItem& item : raw) {
    try {
      writer_.AddFileStream("/data/" + item.internalId, item.path);
    } catch (const lumevra::FileError& error) {
      log_.Warn(Quoted(item.href) + " could not be read (" + error.what() + "); it was left out.");
      book_.LeaveOut(item);
    }
  }
}

std::string BookCompiler::EncodeDocument(const BookItem& item) {
  struct stat info {};
  if (stat(item.path.c_str(), &info) == 0 && static_cast<uint64_t>(info.st_size) > kMaxDocumentSize)
    throw lumevra::FileError("it is larger than 256 MB");
  const std::string bytes = lumevra::ReadFileBytes(item.path);
  const XmlDocument tree = item.kind == ItemKind::kTextDocument
                               ? WrapTextDocument(bytes, lumevra::FileNamePart(item.href))
                               : ReadHtmlDocument(bytes, item.href, log_);
  BookLinks links(book_, item, log_);
  return EncodeHtml(tree.get(), item.href, links, log_);
}

void BookCompiler::AddDocuments() {
  std::vector<BookItem> documents;
  for (const BookItem& item : book_.items())
    if (item.IsDocument()) documents.push_back(item);
  for (const BookItem& item : documents) {
    try {
      const std::string content = EncodeDocument(item);
      writer_.AddStream("/data/" + item.internalId + "/content", content);
      contentLengths_[item.internalId] = content.size();
    } catch (const lumevra::FileError& error) {
      log_.Warn(Quoted(item.href) + " could not be read (" + error.what() + "); it was left out.");
      book_.LeaveOut(item);
    }
  }
}

bool HasSpineDocument(const Book& book) {
  for (const BookItem& item : book.items())
    if (item.inSpine) return true;
  return false;
}

void BookCompiler::Run() {
  const std::string ebookPath = EbookPathFor(packagePath_);
  if (lumevra::EqualsIgnoreCase(lumevra::ExtensionOf(packagePath_), ".lit"))
    throw Failure{ErrorKind::kPackage, Quoted(packagePath_) + " is an ebook, not a package file."};
  try {
    package_ = ReadPackage(ReadPackageFile(packagePath_));
  } catch (const NotAPackage&) {
    throw Failure{ErrorKind::kPackage, "The file " + Quoted(packagePath_) +
                                           " is not an OEB package: it holds no <package> element."};
  }
  if (!package_.unknownCharset.empty())
    log_.Warn("The package declares the character set " + Quoted(package_.unknownCharset) +
              ", which is unknown; it was read as UTF-8 or Windows-1252.");

  book_ = PlanBook(package_, lumevra::FolderPart(packagePath_), log_);
  const Failure noContent{ErrorKind::kNoContent,
                          "None of the documents in the package's reading order could be read."};
  if (!HasSpineDocument(book_)) throw noContent;
  AddRawItems();
  AddDocuments();
  if (!HasSpineDocument(book_)) throw noContent;

  writer_.AddStream("/manifest", ManifestStream(book_, contentLengths_));
  writer_.AddStream("/meta", EncodeMeta(package_, book_));
  ReplacingFile ebook(ebookPath);
  writer_.WriteTo(ebook.stream());
  ebook.Commit();

  std::string summary = "The ebook ";
  if (!package_.title.empty()) summary.append(Quoted(package_.title)).append(" ");
  log_.Succeed(summary + "was made: " + Quoted(ebookPath) + ".");
}

}  // namespace

std::string EbookPathFor(const std::string& packagePath) {
  const std::string extension = lumevra::ExtensionOf(packagePath);
  return packagePath.substr(0, packagePath.size() - extension.size()) + ".lit";
}

std::string ManifestStream(const Book& book, const std::map<std::string, uint64_t>& contentLengths) {
  std::string out = "\x01\\";
  uint64_t contentOffset = 0;
  for (ItemGroup group : {ItemGroup::kReadingOrder, ItemGroup::kOtherDocuments, ItemGroup::kStyleSheets,
                          ItemGroup::kImages}) {
    std::vector<const BookItem*> members;
    for (const BookItem& item : book.items())
      if (item.group == group) members.push_back(&item);
    AppendU32(out, static_cast<uint32_t>(members.size()));
    for (const BookItem* item : members) {
      const bool isDocument = item->IsDocument();
      AppendU32(out, isDocument ? static_cast<uint32_t>(contentOffset) : 0);
      if (isDocument) {
        const auto length = contentLengths.find(item->internalId);
        if (length != contentLengths.end()) contentOffset += length->second;
      }
      AppendCountedString(out, item->internalId);
      AppendCountedString(out, item->href);
      AppendCountedString(out, item->mediaType);
      out.push_back('\0');
    }
  }
  out.push_back('\0');
  return out;
}

void CompilePackage(const std::string& packagePath, CompileLog& log) {
  std::string path = packagePath;
  if (!path.empty() && path.front() != '/') path = lumevra::WithTrailingSeparator(lumevra::CurrentFolder()) + path;
  try {
    BookCompiler(path, log).Run();
  } catch (const Failure& failure) {
    log.Fail(failure.kind, "No ebook was made. " + failure.message);
  } catch (const ContainerError& error) {
    log.Fail(ErrorKind::kWrite, std::string("No ebook was made. ") + error.what());
  } catch (const std::bad_alloc&) {
    log.Fail(ErrorKind::kInternal, "No ebook was made. The computer ran out of memory.");
  } catch (const std::exception& error) {
    log.Fail(ErrorKind::kInternal, std::string("No ebook was made because of an internal error: ") + error.what() + ".");
  }
}

}  // namespace tessarc
