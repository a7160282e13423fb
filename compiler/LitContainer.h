// The LIT container: named streams stored in sections, found through a
// directory of (name, section, offset, length) entries.
//
// Every stream now lives in section 0 ("Uncompressed"), whose bytes follow
// the headers as they are. Sections are kept general (a name, a spool of
// bytes, a number in the NameList) so that transformed sections can join
// them; the directory builder takes entries of any section.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tessarc {

// The book cannot be stored (a limit of the format) or written.
class ContainerError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr uint32_t kDirectoryChunkSize = 0x2000;
inline constexpr uint32_t kCountChunkSize = 0x200;

struct DirectoryEntry {
  std::string name;
  uint32_t section = 0;
  uint64_t offset = 0;  // from the start of the section's data
  uint64_t length = 0;
};

struct Directory {
  std::string listing;  // IFCM header, AOLL chunks, then the AOLI chunk if any
  std::string count;    // IFCM header and the one count chunk
  uint64_t entryCount = 0;
  uint64_t listingChunks = 0;
  bool hasIndex = false;
};

// Sorts the entries by name ignoring case and packs them into AOLL
// listing chunks, plus an AOLI index chunk when there is more than one.
Directory BuildDirectory(std::vector<DirectoryEntry> entries);

// The bytes of one section, collected in an anonymous temporary file so
// that a large book never has to fit in memory.
class SectionSpool {
 public:
  SectionSpool();
  ~SectionSpool();
  SectionSpool(const SectionSpool&) = delete;
  SectionSpool& operator=(const SectionSpool&) = delete;

  uint64_t size() const { return size_; }
  void Append(std::string_view bytes);
  // Drops everything after `size`, undoing a stream that failed midway.
  void TruncateTo(uint64_t size);
  void CopyTo(std::FILE* out);

 private:
  std::FILE* file_;
  uint64_t size_ = 0;
};

struct Section {
  std::string name;
  std::unique_ptr<SectionSpool> data;
};

class LitWriter {
 public:
  LitWriter();

  // Adds a stream in one piece.
  void AddStream(std::string name, std::string_view bytes, uint32_t section = 0);
  // Adds a stream from a file, copied in blocks. Throws lumevra::FileError
  // when the file cannot be read; nothing of it is then kept.
  void AddFileStream(std::string name, const std::string& path, uint32_t section = 0);

  const std::vector<DirectoryEntry>& entries() const { return entries_; }

  // Writes the whole file: headers, pieces, then the data of section 0.
  // Adds the NameList stream first. Throws ContainerError.
  void WriteTo(std::FILE* out);

 private:
  std::string NameList() const;

  std::vector<Section> sections_;
  std::vector<DirectoryEntry> entries_;
};

}  // namespace tessarc
