// Compiles an OEB package into a LIT ebook beside it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "compiler/Book.h"
#include "compiler/CompileLog.h"

namespace tessarc {

// The two forms of ebook the compiler writes.
enum class EbookForm {
  // The structure of the platform's own files: sealed, the documents in the
  // LZX section, anchor tables, page-break index and folder entries.
  kFull,
  // Every stream stored as it is in section 0: the smallest file readers
  // accept.
  kPlain,
};

// Where the ebook of a package goes: the package's folder, its name with
// ".lit" in place of the extension.
std::string EbookPathFor(const std::string& packagePath);

// Where the EPUB edition of a package goes: beside its ebook, with ".epub".
std::string EpubPathFor(const std::string& packagePath);

// The /manifest stream: the root "\", then the four groups of items with
// their content positions, ids, hrefs and media types. `contentLengths`
// holds the encoded length of every document, by internal id; the items
// whose internal ids are in `notHeld` are not listed.
std::string ManifestStream(const Book& book, const std::map<std::string, uint64_t>& contentLengths,
                           const std::set<std::string>& notHeld = {});

// How far a compilation is, for a caller that shows it.
struct CompileProgress {
  // Before each document is read: its number from 1, their count, its href.
  std::function<void(size_t number, size_t count, const std::string& href)> document;
  // While the documents' markup is compressed: bytes done, bytes in all.
  std::function<void(uint64_t done, uint64_t total)> compressed;
};

// The progress as lines on standard output, one per step, flushed at once:
//   progress documents N/M HREF
//   progress compress DONE/TOTAL
// (HREF is the document's href as the package lists it; DONE and TOTAL
// count bytes of markup). Other lines may follow in later versions; a
// reader skips lines it does not know.
CompileProgress ProgressLines();

// Compiles the package at `packagePath` (absolute, or relative to the
// current folder) into an ebook of the given form. Everything that happens
// is recorded in `log`, whose kind tells the outcome. With `epub` an EPUB 3
// edition is written too, from the same reading of the package; when only
// it fails, the ebook still counts as made and the log warns. `progress`
// hears of each document read and each stretch compressed. Never throws.
void CompilePackage(const std::string& packagePath, CompileLog& log, EbookForm form = EbookForm::kFull,
                    bool epub = false, const CompileProgress& progress = {});

}  // namespace tessarc
