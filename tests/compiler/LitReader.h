// A small reader of LIT files for the tests: checks the headers and the
// directory the way an independent reader does, and gives the streams by
// name. Streams of the transformed sections are decoded as such a reader
// does: the book key is unsealed from /DRMStorage/DRMSealed, DES and the
// LZX stored blocks are undone in transform-list order.
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/lit/LitContainer.h"
#include "compiler/lit/Sealing.h"

namespace tessarc::testing {

class BadLitFile : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ListedChunk {
  std::string tag;                 // "AOLL" or "AOLI"
  std::vector<std::string> names;  // entry names (AOLL) or first names (AOLI)
  std::vector<uint16_t> quickref;  // AOLL: the offsets, entry 0 first
};

// Reads the entries of a directory piece (IFCM header and chunks).
std::vector<ListedChunk> ReadDirectoryPiece(std::string_view piece, std::vector<DirectoryEntry>& entries);

class LitFile {
 public:
  explicit LitFile(std::string bytes);

  const std::vector<DirectoryEntry>& entries() const { return entries_; }
  const std::vector<ListedChunk>& chunks() const { return chunks_; }
  bool Has(std::string_view name) const;
  const DirectoryEntry& Entry(std::string_view name) const;
  // The bytes of a stream, decoded; throws BadLitFile when it is missing or
  // its section cannot be decoded.
  std::string Stream(std::string_view name) const;

  // The section names of the NameList.
  std::vector<std::string> SectionNames() const;
  // A transformed section's decoded data.
  const std::string& DecodedSection(uint32_t section) const;
  // The book key, unsealed; throws BadLitFile unless the sealed key
  // decrypts to a leading zero.
  BookKey UnsealedBookKey() const;

 private:
  std::string RawStream(const DirectoryEntry& entry) const;

  std::string bytes_;
  uint64_t contentOffset_ = 0;
  std::vector<DirectoryEntry> entries_;
  std::vector<ListedChunk> chunks_;
  mutable std::map<uint32_t, std::string> decoded_;
};

LitFile ReadLitFile(const std::string& path);

// One item of the /manifest stream.
struct ManifestRecord {
  uint32_t offset = 0;
  std::string id, href, type;
};

// Reads the /manifest stream (one root) into its four groups; throws
// BadLitFile when it is malformed.
std::vector<std::vector<ManifestRecord>> ReadManifest(std::string_view bytes);

}  // namespace tessarc::testing
