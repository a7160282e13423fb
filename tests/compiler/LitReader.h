// A small reader of LIT files for the tests: checks the headers and the
// directory the way an independent reader does, and gives the streams of
// section 0 by name.
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/LitContainer.h"

namespace tessarc::testing {

class BadLitFile : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ListedChunk {
  std::string tag;                  // "AOLL" or "AOLI"
  std::vector<std::string> names;   // entry names (AOLL) or first names (AOLI)
};

// Reads the entries of a directory piece (IFCM header and chunks).
std::vector<ListedChunk> ReadDirectoryPiece(std::string_view piece, std::vector<DirectoryEntry>& entries);

class LitFile {
 public:
  explicit LitFile(std::string bytes);

  const std::vector<DirectoryEntry>& entries() const { return entries_; }
  const std::vector<ListedChunk>& chunks() const { return chunks_; }
  bool Has(std::string_view name) const;
  // The bytes of a stream of section 0; throws BadLitFile when missing.
  std::string Stream(std::string_view name) const;

 private:
  std::string bytes_;
  uint64_t contentOffset_ = 0;
  std::vector<DirectoryEntry> entries_;
  std::vector<ListedChunk> chunks_;
};

LitFile ReadLitFile(const std::string& path);

}  // namespace tessarc::testing
