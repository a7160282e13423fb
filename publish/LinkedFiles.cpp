/*
 * Gathers the files that a list of pages and style sheets refers to, directly or through one
 * another, and merges them into that list. CollectLinkedFiles runs one Scan, whose queue starts
 * with the listed documents and grows as linked pages and style sheets turn up. Each queued file
 * is read for references, through libxml2's events or the style sheet reader. ResolveReference
 * turns each URL into a name relative to the source folder, and Find checks that name on the disk.
 * Usable files join the result, while refused ones are noted with their reason for the log.
 * Sorting comes last, since removing duplicates depends on it.
 */
#include "publish/LinkedFiles.h"

#include <libxml/HTMLparser.h>

#include <algorithm>
#include <climits>
#include <deque>
#include <filesystem>
#include <iterator>
#include <locale>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "markup/CssReader.h"
#include "markup/HtmlAttributes.h"
#include "util/ConfinedFolder.h"
#include "util/EbookFiles.h"
#include "util/Files.h"
#include "util/LogWording.h"
#include "util/Text.h"
#include "util/Urls.h"
#include "util/UserFile.h"

namespace fs = std::filesystem;

namespace lumevra {

namespace {

// Gives an empty view for null, which libxml2 passes for an attribute without a value; a
// string_view made straight from a null pointer would be undefined behaviour.
std::string_view View(const xmlChar* text) {
  return text == nullptr ? std::string_view() : std::string_view(reinterpret_cast<const char*>(text));
}

void AppendStyleReferences(std::string_view css, long firstLine, std::vector<Reference>& out) {
  // The loop's range is a member of the temporary result, which keeps that whole result alive
  // until the loop ends, so the URLs can be moved out of it.
  for (CssReference& reference : ReadStyleSheet(css, firstLine).references)
    out.push_back({std::move(reference.url), reference.line});
}

// The rel attribute's tokens, ignoring ASCII case.
bool RelHolds(std::string_view rel, std::string_view token) {
  // Whole tokens are compared: "alternate stylesheet" holds "stylesheet", but "stylesheets" does
  // not.
  size_t start = 0;
  while (start < rel.size()) {
    while (start < rel.size() && IsHtmlSpace(rel[start])) ++start;
    size_t end = start;
    while (end < rel.size() && !IsHtmlSpace(rel[end])) ++end;
    // After trailing spaces the token is empty (end equals start) and is passed over.
    if (end > start && EqualsIgnoreCase(rel.substr(start, end - start), token)) return true;
    start = end;
  }
  return false;
}

// Receives libxml2's events of one page and keeps its references.
class PageReader {
 public:
  explicit PageReader(std::vector<Reference>& out) : out_(out) {}

  void Read(std::string_view html) {
    if (html.empty()) return;
    // Handlers left null are not called, so libxml2 builds no document tree here; the page is seen
    // only through the callbacks set below.
    htmlSAXHandler sax{};
    sax.startElement = &PageReader::OnStart;
    sax.endElement = &PageReader::OnEnd;
    sax.characters = &PageReader::OnText;
    // libxml2 hands the content of a style element to cdataBlock when that is set, so both text
    // callbacks must lead to OnText.
    sax.cdataBlock = &PageReader::OnText;
    // The encoding comes from the page's own declaration, else libxml2's
    // guess: file names in links are compared in UTF-8, as on the disk.
    htmlParserCtxtPtr context = htmlCreatePushParserCtxt(&sax, this, nullptr, 0, nullptr, XML_CHAR_ENCODING_NONE);
    if (context == nullptr) throw std::bad_alloc();
    // Line() reads the position through this pointer during the callbacks; it is reset once the
    // context has been freed.
    context_ = context;
    htmlCtxtUseOptions(context, HTML_PARSE_RECOVER | HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING);
    constexpr size_t kChunk = 1 << 20;
    // Feeds the page in pieces of at most 1 MiB, the last one marked as final so that libxml2 also
    // handles what it still buffers. A page of 2.5 MiB goes in as 1, 1 and 0.5 MiB.
    for (size_t at = 0; at < html.size(); at += kChunk) {
      const size_t size = std::min(kChunk, html.size() - at);
      const bool last = at + size == html.size();
      htmlParseChunk(context, html.data() + at, static_cast<int>(size), last ? 1 : 0);
    }
    // htmlFreeParserCtxt does not free a document the context made, so that goes first, while the
    // context can still be read.
    if (context->myDoc != nullptr) xmlFreeDoc(context->myDoc);
    htmlFreeParserCtxt(context);
    context_ = nullptr;
  }

 private:
  // The line the parser has reached when an event fires, or 0 when no parse is under way; LogLine
  // leaves out a line of 0.
  long Line() const { return context_ != nullptr && context_->input != nullptr ? context_->input->line : 0; }

  void Add(std::string_view url) {
    if (!url.empty()) out_.push_back({std::string(url), Line()});
  }

  // A static function because libxml2 calls it through a C pointer; `self` is the `this` given to
  // htmlCreatePushParserCtxt. The attribute values belong to libxml2, so Add copies a URL before
  // keeping it.
  static void OnStart(void* self, const xmlChar* name, const xmlChar** attributes) {
    auto& reader = *static_cast<PageReader*>(self);
    const std::string_view element = View(name);
    std::string_view href, src, rel, background, style;
    // The array alternates names and values and ends with a null name; it is itself null for an
    // element without attributes.
    for (size_t i = 0; attributes != nullptr && attributes[i] != nullptr; i += 2) {
      const std::string_view attribute = View(attributes[i]);
      const std::string_view value = View(attributes[i + 1]);
      if (EqualsIgnoreCase(attribute, "href"))
        href = value;
      else if (EqualsIgnoreCase(attribute, "src"))
        src = value;
      else if (EqualsIgnoreCase(attribute, "rel"))
        rel = value;
      else if (EqualsIgnoreCase(attribute, "background"))
        background = value;
      else if (EqualsIgnoreCase(attribute, "style"))
        style = value;
    }
    // What counts depends on the element: a link element gives its href only when rel holds
    // "stylesheet", so an icon link is passed over. A background attribute, below, counts on
    // whichever element carries it.
    if (EqualsIgnoreCase(element, "a") || EqualsIgnoreCase(element, "area"))
      reader.Add(href);
    else if (EqualsIgnoreCase(element, "img"))
      reader.Add(src);
    else if (EqualsIgnoreCase(element, "link") && RelHolds(rel, "stylesheet"))
      reader.Add(href);
    reader.Add(background);
    if (!style.empty()) AppendStyleReferences(style, reader.Line(), reader.out_);
    if (EqualsIgnoreCase(element, "style")) {
      // The text of a style element may come in several pieces, so it is gathered until OnEnd and
      // read as one sheet. The line noted here is where that sheet's line count starts.
      reader.inStyle_ = true;
      reader.styleLine_ = reader.Line();
      reader.styleText_.clear();
    }
  }

  static void OnEnd(void* self, const xmlChar* name) {
    auto& reader = *static_cast<PageReader*>(self);
    if (reader.inStyle_ && EqualsIgnoreCase(View(name), "style")) {
      reader.inStyle_ = false;
      AppendStyleReferences(reader.styleText_, reader.styleLine_, reader.out_);
      reader.styleText_.clear();
    }
  }

  static void OnText(void* self, const xmlChar* text, int length) {
    auto& reader = *static_cast<PageReader*>(self);
    if (reader.inStyle_) reader.styleText_.append(reinterpret_cast<const char*>(text), static_cast<size_t>(length));
  }

  std::vector<Reference>& out_;
  htmlParserCtxtPtr context_ = nullptr;
  bool inStyle_ = false;
  long styleLine_ = 0;
  std::string styleText_;
};

std::string_view TrimmedUrl(std::string_view url) {
  // Browsers strip leading and trailing C0 controls and spaces.
  while (!url.empty() && static_cast<unsigned char>(url.front()) <= ' ') url.remove_prefix(1);
  while (!url.empty() && static_cast<unsigned char>(url.back()) <= ' ') url.remove_suffix(1);
  return url;
}

// Judged by the extension alone, in either case: "INDEX.HTM" is a page. Together with IsStyleSheet
// this decides which files are opened to look for further links.
bool IsPage(std::string_view name) {
  const std::string extension = AsciiLower(ExtensionOf(name));
  return extension == ".htm" || extension == ".html" || extension == ".xhtml" || extension == ".xml";
}

bool IsStyleSheet(std::string_view name) { return AsciiLower(ExtensionOf(name)) == ".css"; }

// The user's locale, or the classic one when the environment names a locale
// the system does not have.
const std::locale& UserLocale() {
  // Built at the first call and kept, so every key of a sort comes from the same locale.
  static const std::locale locale = [] {
    try {
      return std::locale("");
    } catch (const std::runtime_error&) {
      return std::locale::classic();
    }
  }();
  return locale;
}

// The length of the UTF-8 sequence that `lead` starts, or 0 when it cannot
// start one.
size_t Utf8SequenceLength(unsigned char lead) {
  // The high bits of the lead byte give the length: 0xC3 shifted right by 5 is 6, so two bytes. A
  // continuation byte such as 0xA9 fits no pattern and gives 0.
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 0;
}

// File names are UTF-8; the locale's wide facets want code points. Bytes
// that are not valid UTF-8 stand for themselves.
std::wstring WideFromUtf8(std::string_view text) {
  std::wstring wide;
  wide.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t length = Utf8SequenceLength(lead);
    // A sequence cut off by the end of the text is invalid, which also keeps the loop below from
    // reading past the end.
    bool valid = length != 0 && i + length <= text.size();
    // Keeps the lead byte's payload bits, to which each continuation byte adds six. For C3 A9,
    // 0xC3 & 0x1F is 3, and 3 * 64 + 0x29 is 233, the code point of "é".
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      valid = (next & 0xC0) == 0x80;
      code = (code << 6) | (next & 0x3F);
    }
    if (valid) {
      wide += static_cast<wchar_t>(code);
      i += length;
    } else {
      // Only one byte is consumed, so a valid character right after a stray byte is still decoded.
      wide += static_cast<wchar_t>(lead);
      ++i;
    }
  }
  return wide;
}

// A key whose plain comparison orders names like the locale's collation of
// their lower-cased forms.
std::wstring CollationKey(const std::string& name) {
  const std::locale& locale = UserLocale();
  std::wstring wide = WideFromUtf8(name);
  std::use_facet<std::ctype<wchar_t>>(locale).tolower(wide.data(), wide.data() + wide.size());
  // transform does the collation work once per name, so the sort can compare plain strings.
  return std::use_facet<std::collate<wchar_t>>(locale).transform(wide.data(), wide.data() + wide.size());
}

// What the source folder says about one resolved name; asked once per name.
struct Lookup {
  enum class Status { kFile, kMissing, kTooLarge, kNotHeld } status = Status::kMissing;
  std::string name;  // the file's name as found (decoded when only that form exists)
};

// One run of the scanner over a source folder.
class Scan {
 public:
  Scan(const std::string& sourceFolder, std::vector<LeftOutFile>* leftOut) : source_(sourceFolder), leftOut_(leftOut) {}

  // Listed documents are only starting points: they enter the result here only when something
  // links to them. A listed name that is unsafe or not a usable file is not scanned, and stays in
  // the caller's list.
  std::vector<std::string> Run(const std::vector<std::string>& documents) {
    for (const auto& document : documents) {
      if (IsUnsafeListedName(document)) continue;
      const Lookup& found = Find(document);
      if (found.status == Lookup::Status::kFile) Queue(found.name);
    }
    while (!queue_.empty()) {
      const std::string file = std::move(queue_.front());
      queue_.pop_front();
      ScanFile(file);
    }
    return std::move(found_);
  }

 private:
  void Queue(const std::string& name) {
    // A name is queued only the first time, so two pages that link to each other are each read
    // once and the scan ends. Other files, such as pictures, are never queued.
    if ((IsPage(name) || IsStyleSheet(name)) && scanned_.insert(name).second) queue_.push_back(name);
  }

  void ScanFile(const std::string& name) {
    // Opened once and read through that one descriptor, its kind and size
    // judged first: a name swapped for a pipe, a device or a link to an
    // outside file after Find is not read. The copy step, which opens it
    // again the same way, reports what it finds there.
    std::string bytes;
    try {
      const UserFile file = UserFile::Open(source_.path(), name, LargestFileOfKind(name));
      // A file that cannot be opened or read simply adds no references; its own place in the
      // result is not affected.
      if (!file.IsOpen()) return;
      bytes = file.ReadAll();
    } catch (const FileError&) {
      return;
    }
    const std::vector<Reference> references =
        IsStyleSheet(name) ? ReferencesInStyleSheet(bytes) : ReferencesInPage(std::move(bytes));
    // Frees the file's bytes before its references are followed.
    std::string().swap(bytes);
    for (const Reference& reference : references) Follow(name, reference);
  }

  void Follow(const std::string& referrer, const Reference& reference) {
    const ResolvedReference resolved = ResolveReference(referrer, reference.url);
    if (resolved.kind == ResolvedReference::Kind::kNotAFile) return;
    if (resolved.kind == ResolvedReference::Kind::kOutside) {
      // There is no resolved name for such a reference, so the note shows the URL as the page
      // wrote it, trimmed.
      Note(TrimmedUrl(reference.url), "leads out of the source folder", referrer, reference.line);
      return;
    }
    const Lookup& found = Find(resolved.name);
    switch (found.status) {
      case Lookup::Status::kFile:
        // Keyed by the name on the disk, not by the spelling in the link: "my%20map.gif" and "my
        // map.gif" can be two lookups that lead to one file, which is taken once.
        if (taken_.insert(found.name).second) found_.push_back(found.name);
        Queue(found.name);
        return;
      case Lookup::Status::kMissing:
        // A missing file leaves Lookup::name empty, so the note uses the resolved name.
        Note(resolved.name, "does not exist in the source folder", referrer, reference.line);
        return;
      case Lookup::Status::kTooLarge:
        Note(found.name, TooLargeForAnEbook(found.name), referrer, reference.line);
        return;
      case Lookup::Status::kNotHeld:
        Note(found.name, "is of a kind an ebook cannot hold", referrer, reference.line);
        return;
    }
  }

  // Answers from lookups_ when the name was asked for before. The reference returned stays valid
  // as later names are added, since an unordered_map does not move its elements when it grows.
  const Lookup& Find(const std::string& name) {
    if (auto known = lookups_.find(name); known != lookups_.end()) return known->second;
    Lookup lookup;
    std::string onDisk = name;
    // The literal name wins: a file really called "a%20b.htm" is found as such, and "a b.htm" is
    // tried only when it is absent.
    if (!source_.Holds(onDisk) && name.find('%') != std::string::npos) {
      const std::string decoded = PercentDecoded(name);
      // Decoding can bring in separators that ResolveReference did not see as such: "..%2f.."
      // becomes "../..". The decoded name is therefore checked again, and one with a NUL, which
      // would cut a system path short, is refused.
      if (!IsUnsafeListedName(decoded) && decoded.find('\0') == std::string::npos) onDisk = decoded;
    }
    if (source_.Holds(onDisk)) {
      lookup.name = onDisk;
      std::error_code error;
      const uintmax_t size = fs::file_size(fs::path(source_.path() + onDisk), error);
      // The kind is judged before the size, so an oversized file of an unsuitable kind is reported
      // for its kind.
      if (MediaTypeOf(onDisk).empty() || !IsPackageableFile(onDisk))
        lookup.status = Lookup::Status::kNotHeld;
      else if (error || size > LargestFileOfKind(onDisk))
        lookup.status = Lookup::Status::kTooLarge;
      else
        lookup.status = Lookup::Status::kFile;
    }
    return lookups_.emplace(name, std::move(lookup)).first->second;
  }

  // Keeps one entry per name, with the reason, document and line of its first reference; later
  // references only raise the count. Does nothing when the caller gave no list.
  void Note(std::string_view name, const std::string& reason, const std::string& document, long line) {
    if (leftOut_ == nullptr) return;
    const std::string key(name);
    if (auto known = noted_.find(key); known != noted_.end()) {
      ++(*leftOut_)[known->second].references;
      return;
    }
    // An index and not a pointer, because the vector may move its entries as it grows. It is taken
    // before the push, so it is the new entry's place.
    noted_.emplace(key, leftOut_->size());
    leftOut_->push_back({key, reason, document, line, 1});
  }

  ConfinedFolder source_;
  std::vector<LeftOutFile>* leftOut_;
  std::unordered_map<std::string, Lookup> lookups_;
  std::unordered_set<std::string> scanned_;  // pages and style sheets queued once
  std::unordered_set<std::string> taken_;    // files found, once each
  std::unordered_map<std::string, size_t> noted_;
  std::deque<std::string> queue_;
  std::vector<std::string> found_;
};

}  // namespace

// Takes the page by value: ScanFile moves its bytes in, and the attributes are capped in this
// string before it is parsed.
std::vector<Reference> ReferencesInPage(std::string html) {
  if (html.size() > static_cast<size_t>(INT_MAX)) throw std::length_error("page too large to read");
  CapHtmlAttributes(html);
  std::vector<Reference> references;
  PageReader(references).Read(html);
  return references;
}

std::vector<Reference> ReferencesInStyleSheet(std::string_view css, long firstLine) {
  std::vector<Reference> references;
  AppendStyleReferences(css, firstLine, references);
  return references;
}

// Works on text alone, without asking the disk. From "text/ch1.htm", the URL "../img/a.png?x#top"
// is cut to "../img/a.png", joined to "text/../img/a.png" and reduced to "img/a.png".
ResolvedReference ResolveReference(std::string_view referrer, std::string_view url) {
  url = TrimmedUrl(url);
  if (const size_t fragment = url.find('#'); fragment != std::string_view::npos) url = url.substr(0, fragment);
  if (const size_t query = url.find('?'); query != std::string_view::npos) url = url.substr(0, query);
  // A link within the page, such as "#top", is empty by now and names no file, like a URL with a
  // scheme.
  if (url.empty() || HasUrlScheme(url)) return {};

  std::string text(url);
  for (char& c : text)
    if (c == '\\') c = '/';
  // The leading slash also covers "//host/a.png", which names another host.
  if (text.front() == '/' || StartsWithDrive(text)) return {ResolvedReference::Kind::kOutside, {}};
  if (text.back() == '/') return {};  // a folder

  std::vector<std::string> parts;
  const std::string base = FolderPart(referrer);
  const std::string whole = base + text;
  size_t start = 0;
  while (start <= whole.size()) {
    size_t end = whole.find_first_of("/\\", start);
    if (end == std::string::npos) end = whole.size();
    std::string part = whole.substr(start, end - start);
    // "%2e%2e" is ".." to a browser too.
    const std::string decoded = part.find('%') == std::string::npos ? part : PercentDecoded(part);
    if (decoded == "..") {
      // Climbing above the source folder is refused at once, even if the rest of the path would
      // lead back into it.
      if (parts.empty()) return {ResolvedReference::Kind::kOutside, {}};
      parts.pop_back();
    } else if (!part.empty() && decoded != ".") {
      // The part is kept as written, percent signs included, since only Find can tell which form
      // exists on the disk. Empty parts and "." are dropped, so "a//./b.htm" becomes "a/b.htm".
      parts.push_back(std::move(part));
    }
    start = end + 1;
  }
  if (parts.empty()) return {};
  std::string name;
  for (const auto& part : parts) name += (name.empty() ? "" : "/") + part;
  // "sub/../C:x.htm" comes to "C:x.htm", which names a drive.
  if (IsUnsafeListedName(name)) return {ResolvedReference::Kind::kOutside, {}};
  return {ResolvedReference::Kind::kFile, std::move(name)};
}

std::string LeftOutFile::LogLine() const {
  std::string logLine(kWarningLineStart);
  if (!document.empty()) logLine += document + (line > 0 ? ", line " + std::to_string(line) : "") + ": ";
  logLine += "\"" + name + "\" " + reason + ", so the ebook leaves it out";
  if (references > 1) logLine += " (" + std::to_string(references) + " references)";
  return logLine + ".";
}

void SortFileNames(std::vector<std::string>& names) {
  struct Keyed {
    std::wstring key;
    std::string name;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(names.size());
  // Braces evaluate left to right, so the key is made from the name before the name is moved away.
  for (auto& name : names) keyed.push_back({CollationKey(name), std::move(name)});
  // Names that differ only in case can share a key; comparing the names themselves then settles
  // the order and puts equal names side by side.
  std::sort(keyed.begin(), keyed.end(),
            [](const Keyed& a, const Keyed& b) { return a.key != b.key ? a.key < b.key : a.name < b.name; });
  for (size_t i = 0; i < names.size(); ++i) names[i] = std::move(keyed[i].name);
}

// The whole list is reordered, the caller's own documents included, so the order they came in is
// lost. An empty list stays empty and nothing is scanned.
void CollectLinkedFiles(std::vector<std::string>& list, const std::string& sourceFolder,
                        std::vector<LeftOutFile>* leftOut) {
  if (list.empty()) return;
  std::vector<std::string> found = Scan(sourceFolder, leftOut).Run(list);
  list.insert(list.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
  SortFileNames(list);
  // std::unique drops only neighbouring duplicates, so this must follow the sort; it removes
  // listed documents that were also found through links.
  list.erase(std::unique(list.begin(), list.end()), list.end());
}

}  // namespace lumevra
