// Compiles an OEB package into a LIT ebook beside it.
#pragma once

#include <cstdint>
#include <map>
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
// holds the encoded length of every document, by internal id.
std::string ManifestStream(const Book& book, const std::map<std::string, uint64_t>& contentLengths);

// Compiles the package at `packagePath` (absolute, or relative to the
// current folder) into an ebook of the given form. Everything that happens
// is recorded in `log`, whose kind tells the outcome. With `epub` an EPUB 3
// edition is written too, from the same reading of the package; when only
// it fails, the ebook still counts as made and the log warns. Never throws.
void CompilePackage(const std::string& packagePath, CompileLog& log, EbookForm form = EbookForm::kFull,
                    bool epub = false);

}  // namespace tessarc
