// The LIT container: named streams stored in sections, found through a
// directory of (name, section, offset, length) entries.
//
// Section 0 ("Uncompressed") holds its streams as they are, right after the
// headers. The other sections are transformed: their data is LZX-compressed
// and/or DES-encrypted, and the result is stored in section 0 as the
// section's Content stream, described by the streams beside it (control
// data, transform list, span info, LZX reset table). Offsets of streams in
// a transformed section count in its decoded data.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/LitSha1.h"
#include "compiler/ReplacingFile.h"
#include "compiler/lit/LitDes.h"

namespace tessarc {

// The directory lists the ebook's streams in chunks of 8 KB, found through
// one index chunk of 8 KB, and counts the chunks in one chunk of 512 bytes:
// the sizes every LIT file has. The count chunk fills first, at about a
// hundred listing chunks (a book of about 8,500 documents); a larger book
// is refused with that reason, numbers and all.
inline constexpr uint32_t kDirectoryChunkSize = 0x2000;
inline constexpr uint32_t kCountChunkSize = 0x200;

// The sections of the full form, by their number in the NameList.
inline constexpr uint32_t kUncompressedSection = 0;         // "Uncompressed"
inline constexpr uint32_t kCompressedSection = 1;           // "MSCompressed": LZX
inline constexpr uint32_t kEncryptedCompressedSection = 2;  // "EbEncryptDS": DES, then LZX
inline constexpr uint32_t kEncryptedSection = 3;            // "EbEncryptOnlyDS": DES

inline constexpr const char* kLzxTransformGuid = "{0A9007C6-4076-11D3-8789-0000F8105754}";
inline constexpr const char* kDesTransformGuid = "{67F6E4A2-60BF-11D3-8540-00C04F58C3CF}";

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
// that a large book never has to fit in memory. The file lies in the
// temporary folder: $TMPDIR when set, else /tmp.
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
  // Reads everything back in pieces of `pieceSize` bytes (the last may be
  // shorter), handing each to `take`.
  void ReadBack(size_t pieceSize, const std::function<void(std::string_view)>& take);
  void CopyTo(std::FILE* out);

 private:
  // Throws ContainerError saying what went wrong while `doing`, and
  // that the temporary folder is full when it is.
  [[noreturn]] void Fail(const std::string& doing) const;

  std::string folder_;
  std::FILE* file_ = nullptr;
  uint64_t size_ = 0;
};

// The folder that holds the spools.
std::string SpoolFolder();

enum class Transform { kLzx, kDes };

struct Section {
  std::string name;
  std::vector<Transform> transforms;   // in the order readers apply them
  std::unique_ptr<SectionSpool> data;  // decoded
};

// The plain form holds section 0 alone; the sealed form also the
// compressed and the two encrypted sections, their DES transform keyed with
// the book key, and the directory's root and transform entries.
enum class LitForm { kPlain, kSealed };

// What a book's key and GUID follow from: the name of each stream, with the
// CRC-32 and Adler-32 of its bytes and their number. Checksums of the bytes,
// not the hash of every byte, which took a tenth of a run.
class ContentChecksums {
 public:
  // Starts the next stream.
  void AddName(std::string_view name);
  void AddBytes(std::string_view bytes);
  LitSha1Digest Digest() const;

 private:
  std::string Summary() const;

  LitSha1Hasher names_;
  bool open_ = false;
  uint32_t crc_ = 0;
  uint32_t adler_ = 1;
  uint64_t length_ = 0;
};

class LitWriter {
 public:
  explicit LitWriter(LitForm form = LitForm::kPlain);

  // The key of the sealed form's DES transform; it must be set before
  // WriteTo, and may be derived from ContentDigest.
  void SetBookKey(const DesKey& bookKey) { bookKey_ = bookKey; }

  // A digest of the names and bytes of every stream added so far: the same
  // book gives the same digest.
  LitSha1Digest ContentDigest() const { return content_.Digest(); }

  // Adds a stream in one piece.
  void AddStream(std::string name, std::string_view bytes, uint32_t section = 0);
  // Adds a stream from a file, copied in blocks. Throws lumevra::FileError
  // when the file cannot be read; nothing of it is then kept.
  void AddFileStream(std::string name, const std::string& path, uint32_t section = 0);
  // Adds a stream whose bytes `write` makes piece by piece, handing each
  // to the function it is given, so that the stream never has to be in
  // memory whole. When `write` throws, nothing of the stream is kept.
  using StreamPieces = std::function<void(std::string_view)>;
  void AddStreamInPieces(std::string name, uint32_t section, const std::function<void(const StreamPieces&)>& write);

  // Adds a folder entry (a name ending in "/", no data).
  void AddFolder(std::string name);

  // Called while WriteTo compresses a section: bytes compressed so far and
  // the section's whole length, after each batch of windows.
  using CompressionProgress = std::function<void(uint64_t done, uint64_t total)>;
  void SetCompressionProgress(CompressionProgress progress) { compressionProgress_ = std::move(progress); }

  const std::vector<DirectoryEntry>& entries() const { return entries_; }

  // Writes the whole file: headers, pieces, then the data of section 0,
  // dated by BuildTime. First stores the transformed sections in section 0 and adds the
  // NameList stream. Throws ContainerError.
  void WriteTo(std::FILE* out);

 private:
  std::string NameList() const;
  // Stores a transformed section in section 0 with the streams that
  // describe it.
  void StoreSection(Section& section);
  // Appends the section's encoded data to section 0; returns its LZX reset
  // table (empty without LZX).
  std::string StoreContent(Section& section);
  void AddFullFormEntries();

  std::vector<Section> sections_;
  std::vector<DirectoryEntry> entries_;
  bool sealed_ = false;
  std::optional<DesKey> bookKey_;
  ContentChecksums content_;
  CompressionProgress compressionProgress_;
};

}  // namespace tessarc
