#include "compiler/lit/LitContainer.h"

#include <fcntl.h>
#include <libdeflate.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "compiler/BuildTime.h"
#include "compiler/Warnings.h"
#include "compiler/lit/Bytes.h"
#include "compiler/lzx/LzxEncoder.h"
#include "util/Files.h"
#include "util/Text.h"

namespace tessarc {

namespace {

constexpr uint64_t kNone = ~uint64_t{0};
constexpr uint32_t kPrimaryHeaderSize = 0x28;
constexpr uint32_t kPieceCount = 5;
constexpr uint32_t kPieceTableSize = kPieceCount * 16;
constexpr uint32_t kSecondaryHeaderSize = 0xE8;
constexpr uint32_t kCaolOffset = 0x98;  // in the secondary header
constexpr uint32_t kIfcmHeaderSize = 32;
constexpr uint32_t kListingChunkHeader = 48;
constexpr uint32_t kPiece0Size = 24;
constexpr uint32_t kGuidSize = 16;
constexpr uint32_t kDirectoryUnknown = 0x100000;  // IFCM value of the main directory
constexpr uint32_t kCountUnknown = 0x20000;       // IFCM value of the count directory
constexpr const char* kLitFileGuid = "{0A9007C1-4076-11D3-8789-0000F8105754}";
constexpr const char* kPiece3Guid = "{0A9007C3-4076-11D3-8789-0000F8105754}";
constexpr const char* kPiece4Guid = "{0A9007C4-4076-11D3-8789-0000F8105754}";
constexpr uint32_t kCreatorId = 0x54534543;  // any value; ours
constexpr uint32_t kLanguageEnglishUs = 0x409;
// Carried, split in two numbers, by the directory's root entry "/".
constexpr const char* kRootEntryGuid = "{CA67E278-7DC0-11D3-9365-00C04F72D039}";
constexpr const char* kStoragePrefix = "::DataSpace/Storage/";

// Writes one fixed-layout structure field by field. Every field names its
// offset from the structure's start, so the code reads like the format's
// tables, and a field written at the wrong place stops the run at once
// instead of making a file no reader can open.
class Fields {
 public:
  explicit Fields(std::string& out) : out_(out), start_(out.size()) {}

  void Tag(size_t offset, std::string_view ascii) { At(offset).append(ascii); }
  void U16(size_t offset, uint16_t value) { AppendU16(At(offset), value); }
  void U32(size_t offset, uint32_t value) { AppendU32(At(offset), value); }
  void U64(size_t offset, uint64_t value) { AppendU64(At(offset), value); }
  void Guid(size_t offset, std::string_view guid) { AppendGuid(At(offset), guid); }
  void Bytes(size_t offset, std::string_view bytes) { At(offset).append(bytes); }
  void Zeros(size_t offset, size_t count) { At(offset).append(count, '\0'); }
  // Checks that the structure ends at `length`.
  void End(size_t length) { At(length); }

 private:
  std::string& At(size_t offset) {
    if (out_.size() - start_ != offset)
      throw ContainerError("Internal error: a field of the ebook's header is out of place.");
    return out_;
  }

  std::string& out_;
  size_t start_;
};

std::string EncodedEntry(const DirectoryEntry& entry) {
  std::string bytes;
  AppendEncint(bytes, entry.name.size());
  bytes.append(entry.name);
  AppendEncint(bytes, entry.section);
  AppendEncint(bytes, entry.offset);
  AppendEncint(bytes, entry.length);
  return bytes;
}

// The 32-byte header of a directory piece.
std::string IfcmHeader(uint32_t chunkSize, uint32_t unknown, uint64_t chunks) {
  std::string header;
  Fields ifcm(header);
  ifcm.Tag(0x00, "IFCM");
  ifcm.U32(0x04, 1);          // version
  ifcm.U32(0x08, chunkSize);  // the CAOL block repeats this and the next value
  ifcm.U32(0x0C, unknown);
  ifcm.U64(0x10, kNone);
  ifcm.U64(0x18, chunks);  // listing and index chunks
  ifcm.End(kIfcmHeaderSize);
  return header;
}

// The 48-byte header of a listing chunk ("AOLL").
void ListingChunkHeader(std::string& out, uint32_t chunkSize, size_t bodySize, uint64_t number, uint64_t previous,
                        uint64_t next, uint64_t entriesBefore) {
  Fields aoll(out);
  aoll.Tag(0x00, "AOLL");
  // Free space: what the entries, the quickref area and the final count leave.
  aoll.U32(0x04, static_cast<uint32_t>(chunkSize - kListingChunkHeader - bodySize - 2));
  aoll.U64(0x08, number);
  aoll.U64(0x10, previous);       // all-ones for the first chunk
  aoll.U64(0x18, next);           // all-ones for the last chunk
  aoll.U64(0x20, entriesBefore);  // entries in all earlier chunks
  aoll.U64(0x28, 1);
  aoll.End(kListingChunkHeader);
}

// A quickref slot holds the offset of every fifth entry of a chunk (0, 5,
// 10, ...), so that a reader can binary-search a chunk: "1 + 2^2" with the
// density 2 of the secondary header.
constexpr uint64_t kQuickrefSpacing = 5;

uint64_t QuickrefSlots(uint64_t entries) { return (entries + kQuickrefSpacing - 1) / kQuickrefSpacing; }

struct Chunk {
  std::string body;
  uint64_t entries = 0;
  std::string firstName;
  std::vector<uint16_t> quickref;  // offsets from the end of the chunk header
};

std::string ListingChunk(const Chunk& chunk, uint64_t number, uint64_t chunkCount, uint64_t entriesBefore) {
  std::string out;
  ListingChunkHeader(out, kDirectoryChunkSize, chunk.body.size(), number, number == 0 ? kNone : number - 1,
                     number + 1 == chunkCount ? kNone : number + 1, entriesBefore);
  out.append(chunk.body);
  // The quickref area ends the chunk, written backwards: the slot of entry 0
  // lies nearest the entry count.
  out.resize(kDirectoryChunkSize - 2 - 2 * chunk.quickref.size(), '\0');
  for (auto slot = chunk.quickref.rbegin(); slot != chunk.quickref.rend(); ++slot) AppendU16(out, *slot);
  AppendU16(out, static_cast<uint16_t>(chunk.entries));
  return out;
}

size_t EncintSize(uint64_t value) {
  std::string bytes;
  AppendEncint(bytes, value);
  return bytes.size();
}

// The directory of `chunks` does not fit the format; `why` says which part
// of it is full, and how many chunks that part takes.
ContainerError TooManyFiles(const std::vector<Chunk>& chunks, const std::string& why) {
  uint64_t entries = 0;
  for (const Chunk& chunk : chunks) entries += chunk.entries;
  return ContainerError("The book holds too many files for one ebook: its files and their parts take " +
                        std::to_string(entries) + " entries in the ebook's directory, which fill " +
                        std::to_string(chunks.size()) + " chunks of " + std::to_string(kDirectoryChunkSize / 1024) +
                        " KB, and " + why + ". Split the book into several ebooks.");
}

std::string IndexChunk(const std::vector<Chunk>& chunks) {
  std::string body;
  for (size_t k = 0; k < chunks.size(); ++k) {
    AppendEncint(body, chunks[k].firstName.size());
    body.append(chunks[k].firstName);
    AppendEncint(body, k);
  }
  if (16 + body.size() + 2 > kDirectoryChunkSize) {
    size_t room = 0;
    for (size_t bytes = 0; room < chunks.size(); ++room) {
      bytes += EncintSize(chunks[room].firstName.size()) + chunks[room].firstName.size() + EncintSize(room);
      if (16 + bytes + 2 > kDirectoryChunkSize) break;
    }
    throw TooManyFiles(chunks, "its index of those chunks, a single chunk of " +
                                   std::to_string(kDirectoryChunkSize / 1024) + " KB, has room for " +
                                   std::to_string(room));
  }
  std::string out;
  Fields aoli(out);
  aoli.Tag(0x00, "AOLI");
  aoli.U32(0x04, static_cast<uint32_t>(kDirectoryChunkSize - 16 - body.size()));  // free space
  aoli.U64(0x08, chunks.size());                                                  // the listing chunks it indexes
  aoli.Bytes(0x10, body);
  out.resize(kDirectoryChunkSize - 2, '\0');
  AppendU16(out, static_cast<uint16_t>(chunks.size()));
  return out;
}

// The count directory: per listing chunk, the entry count of the chunk
// before it, its own entry count and its number.
std::string CountDirectory(const std::vector<Chunk>& chunks) {
  std::string body;
  for (size_t k = 0; k < chunks.size(); ++k) {
    AppendEncint(body, k == 0 ? 0 : chunks[k - 1].entries);
    AppendEncint(body, chunks[k].entries);
    AppendEncint(body, k);
  }
  if (kListingChunkHeader + body.size() + 2 > kCountChunkSize) {
    size_t room = 0;
    for (size_t bytes = 0; room < chunks.size(); ++room) {
      bytes +=
          EncintSize(room == 0 ? 0 : chunks[room - 1].entries) + EncintSize(chunks[room].entries) + EncintSize(room);
      if (kListingChunkHeader + bytes + 2 > kCountChunkSize) break;
    }
    throw TooManyFiles(chunks, "the count of those chunks, which the format keeps in a single chunk of " +
                                   std::to_string(kCountChunkSize) + " bytes, has room for " + std::to_string(room));
  }
  std::string out = IfcmHeader(kCountChunkSize, kCountUnknown, 1);
  ListingChunkHeader(out, kCountChunkSize, body.size(), 0, kNone, kNone, 0);
  out.append(body);
  out.resize(kIfcmHeaderSize + kCountChunkSize - 2, '\0');
  AppendU16(out, static_cast<uint16_t>(chunks.size()));
  return out;
}

// Control records start with their length in 4-byte units, less one.
std::string LzxControlData() {
  constexpr uint32_t kUnit = 0x8000;  // window and reset interval count in 32 KiB
  std::string record;
  AppendU32(record, 7);
  record.append("LZXC");
  AppendU32(record, 3);
  AppendU32(record, kLzxWindowSize / kUnit);  // window
  AppendU32(record, kLzxWindowSize / kUnit);  // reset interval: every window
  AppendU32(record, 2);                       // cache size
  AppendU32(record, 0);
  AppendU32(record, 0);
  return record;
}

std::string DesControlData() {
  std::string record;
  for (uint32_t value : {3u, 0x1729u, 1u, 0xA5A5u}) AppendU32(record, value);
  return record;
}

bool Uses(const Section& section, Transform transform) {
  return std::find(section.transforms.begin(), section.transforms.end(), transform) != section.transforms.end();
}

bool DiskFull(int error) { return error == ENOSPC || error == EDQUOT; }

[[noreturn]] void EbookWriteFailed() {
  const int error = errno;
  throw ContainerError(std::string("The ebook file could not be written: ") +
                       (DiskFull(error) ? "the disk is full (" + std::string(std::strerror(error)) + ")."
                                        : std::string(std::strerror(error)) + "."));
}

void WriteAll(std::FILE* out, std::string_view bytes) {
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size()) EbookWriteFailed();
}

}  // namespace

Directory BuildDirectory(std::vector<DirectoryEntry> entries) {
  std::sort(entries.begin(), entries.end(), [](const DirectoryEntry& a, const DirectoryEntry& b) {
    const std::string la = lumevra::AsciiLower(a.name), lb = lumevra::AsciiLower(b.name);
    return la != lb ? la < lb : a.name < b.name;
  });

  // A chunk holds its 48-byte header, entries, the quickref slots and the
  // final entry count.
  constexpr size_t kRoom = kDirectoryChunkSize - kListingChunkHeader - 2;
  auto fits = [&](const Chunk& chunk, size_t bytes) {
    return chunk.body.size() + bytes + 2 * QuickrefSlots(chunk.entries + 1) <= kRoom;
  };
  std::vector<Chunk> chunks(1);
  for (const DirectoryEntry& entry : entries) {
    const std::string bytes = EncodedEntry(entry);
    if (!fits(Chunk{}, bytes.size())) throw ContainerError("A stream name is too long for the ebook's directory.");
    if (!fits(chunks.back(), bytes.size())) chunks.emplace_back();
    Chunk& chunk = chunks.back();
    if (chunk.entries == 0) chunk.firstName = entry.name;
    if (chunk.entries % kQuickrefSpacing == 0) chunk.quickref.push_back(static_cast<uint16_t>(chunk.body.size()));
    chunk.body.append(bytes);
    ++chunk.entries;
  }

  Directory directory;
  directory.entryCount = entries.size();
  directory.listingChunks = chunks.size();
  directory.hasIndex = chunks.size() > 1;
  directory.listing = IfcmHeader(kDirectoryChunkSize, kDirectoryUnknown, chunks.size() + (directory.hasIndex ? 1 : 0));
  uint64_t entriesBefore = 0;
  for (size_t k = 0; k < chunks.size(); ++k) {
    directory.listing.append(ListingChunk(chunks[k], k, chunks.size(), entriesBefore));
    entriesBefore += chunks[k].entries;
  }
  if (directory.hasIndex) directory.listing.append(IndexChunk(chunks));
  directory.count = CountDirectory(chunks);
  return directory;
}

std::string SpoolFolder() {
  const char* folder = std::getenv("TMPDIR");
  return folder != nullptr && folder[0] == '/' ? folder : "/tmp";
}

SectionSpool::SectionSpool() : folder_(SpoolFolder()) {
  // A file without a name: nothing is left behind, however the run ends.
  int fd = open(folder_.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR)) {  // a file system without nameless files
    std::string name = lumevra::WithTrailingSeparator(folder_) + "tessarc-spool-XXXXXX";
    fd = mkstemp(name.data());
    if (fd >= 0) unlink(name.c_str());
  }
  if (fd >= 0) file_ = fdopen(fd, "w+b");
  if (file_ == nullptr) {
    const int error = errno;
    if (fd >= 0) close(fd);
    errno = error;
    Fail("made");
  }
}

SectionSpool::~SectionSpool() { std::fclose(file_); }

void SectionSpool::Fail(const std::string& doing) const {
  const int error = errno;
  if (DiskFull(error))
    throw ContainerError("The temporary folder " + Quoted(folder_) +
                         " is full: the ebook's data could not be kept there while it was made (" +
                         std::strerror(error) + "). Make room there, or set TMPDIR to a folder with room.");
  throw ContainerError("The ebook's temporary data in " + Quoted(folder_) + " could not be " + doing + ": " +
                       std::strerror(error) + ".");
}

void SectionSpool::Append(std::string_view bytes) {
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) Fail("written");
  size_ += bytes.size();
}

void SectionSpool::TruncateTo(uint64_t size) {
  if (std::fseek(file_, static_cast<long>(size), SEEK_SET) != 0) Fail("rewound");
  size_ = size;
}

void SectionSpool::ReadBack(size_t pieceSize, const std::function<void(std::string_view)>& take) {
  // Flushing writes the last buffered bytes: the disk may fill up here too.
  if (std::fflush(file_) != 0) Fail("written");
  if (std::fseek(file_, 0, SEEK_SET) != 0) Fail("read back");
  std::string piece;
  for (uint64_t left = size_; left > 0;) {
    piece.resize(static_cast<size_t>(std::min<uint64_t>(left, pieceSize)));
    if (std::fread(piece.data(), 1, piece.size(), file_) != piece.size())
      throw ContainerError("The ebook's temporary data could not be read back.");
    left -= piece.size();
    take(piece);
  }
  std::fseek(file_, static_cast<long>(size_), SEEK_SET);
}

void SectionSpool::CopyTo(std::FILE* out) {
  ReadBack(65536, [out](std::string_view piece) { WriteAll(out, piece); });
}

LitWriter::LitWriter(LitForm form) : sealed_(form == LitForm::kSealed) {
  sections_.push_back({"Uncompressed", {}, std::make_unique<SectionSpool>()});
  if (!sealed_) return;
  sections_.push_back({"MSCompressed", {Transform::kLzx}, std::make_unique<SectionSpool>()});
  sections_.push_back({"EbEncryptDS", {Transform::kDes, Transform::kLzx}, std::make_unique<SectionSpool>()});
  sections_.push_back({"EbEncryptOnlyDS", {Transform::kDes}, std::make_unique<SectionSpool>()});
}

void ContentChecksums::AddName(std::string_view name) {
  if (open_) names_.Add(Summary());
  names_.Add(name);
  open_ = true;
  crc_ = 0;  // the checksums of no bytes
  adler_ = 1;
  length_ = 0;
}

void ContentChecksums::AddBytes(std::string_view bytes) {
  // libdeflate's CRC-32 and Adler-32 are zlib's, several times faster.
  crc_ = libdeflate_crc32(crc_, bytes.data(), bytes.size());
  adler_ = libdeflate_adler32(adler_, bytes.data(), bytes.size());
  length_ += bytes.size();
}

std::string ContentChecksums::Summary() const {
  std::string summary;
  AppendU32(summary, crc_);
  AppendU32(summary, adler_);
  AppendU64(summary, length_);
  return summary;
}

LitSha1Digest ContentChecksums::Digest() const {
  LitSha1Hasher all = names_;
  if (open_) all.Add(Summary());
  return all.Digest();
}

void LitWriter::AddStream(std::string name, std::string_view bytes, uint32_t section) {
  SectionSpool& data = *sections_.at(section).data;
  content_.AddName(name);
  content_.AddBytes(bytes);
  entries_.push_back({std::move(name), section, data.size(), bytes.size()});
  data.Append(bytes);
}

void LitWriter::AddFileStream(std::string name, const std::string& path, uint32_t section) {
  SectionSpool& data = *sections_.at(section).data;
  const uint64_t start = data.size();
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (in == nullptr) throw lumevra::FileError(std::strerror(errno));
  char buffer[65536];
  size_t got;
  try {
    content_.AddName(name);
    while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
      content_.AddBytes(std::string_view(buffer, got));
      data.Append(std::string_view(buffer, got));
    }
  } catch (...) {
    std::fclose(in);
    throw;
  }
  const bool failed = std::ferror(in) != 0;
  std::fclose(in);
  if (failed) {
    data.TruncateTo(start);
    throw lumevra::FileError("the file could not be read to its end");
  }
  entries_.push_back({std::move(name), section, start, data.size() - start});
}

void LitWriter::AddStreamInPieces(std::string name, uint32_t section,
                                  const std::function<void(const StreamPieces&)>& write) {
  SectionSpool& data = *sections_.at(section).data;
  const uint64_t start = data.size();
  try {
    content_.AddName(name);
    write([&](std::string_view piece) {
      content_.AddBytes(piece);
      data.Append(piece);
    });
  } catch (...) {
    data.TruncateTo(start);
    throw;
  }
  entries_.push_back({std::move(name), section, start, data.size() - start});
}

void LitWriter::AddFolder(std::string name) { entries_.push_back({std::move(name), kUncompressedSection, 0, 0}); }

std::string LitWriter::NameList() const {
  std::string out;
  AppendU16(out, 0x3C);
  AppendU16(out, static_cast<uint16_t>(sections_.size()));
  for (const Section& section : sections_) {
    // Section names are ASCII, so one UTF-16 unit per byte.
    AppendU16(out, static_cast<uint16_t>(section.name.size()));
    for (char c : section.name) AppendU16(out, static_cast<uint16_t>(static_cast<unsigned char>(c)));
    AppendU16(out, 0);
  }
  return out;
}

std::string LitWriter::StoreContent(Section& section) {
  std::optional<LitDes> des;
  if (Uses(section, Transform::kDes)) des.emplace(*bookKey_);
  SectionSpool& stored = *sections_[kUncompressedSection].data;
  std::string pending;  // bytes waiting for a whole DES block
  auto store = [&](std::string_view bytes) {
    if (!des) {
      stored.Append(bytes);
      return;
    }
    pending.append(bytes);
    const size_t whole = pending.size() / 8 * 8;
    stored.Append(des->Encrypt(std::string_view(pending).substr(0, whole)));
    pending.erase(0, whole);
  };

  // The transforms are undone in list order, so they are applied in the
  // opposite order: LZX compression first, then DES on the compressed bytes.
  const bool lzx = Uses(section, Transform::kLzx);
  const uint64_t total = section.data->size();
  LzxSectionEncoder compression(LzxThreadsFor(total));
  uint64_t done = 0;
  section.data->ReadBack(kLzxBatchWindows * kLzxWindowSize, [&](std::string_view windows) {
    if (!lzx) {
      store(windows);
      return;
    }
    store(compression.EncodeWindows(windows));
    done += windows.size();
    if (compressionProgress_) compressionProgress_(done, total);
  });
  if (!pending.empty()) {  // the last block is padded with zeros
    pending.resize(8, '\0');
    stored.Append(des->Encrypt(pending));
  }
  // An empty section gets an empty table, as in the files known to open in
  // the platform's own reader.
  return lzx && compression.decodedLength() > 0 ? compression.ResetTable() : "";
}

void LitWriter::StoreSection(Section& section) {
  SectionSpool& data = *section.data;
  if (Uses(section, Transform::kLzx)) data.Append(std::string(LzxSectionLength(data.size()) - data.size(), '\0'));
  const uint64_t decodedLength = data.size();

  const std::string storage = kStoragePrefix + section.name + "/";
  const uint64_t contentStart = sections_[kUncompressedSection].data->size();
  const std::string resetTable = StoreContent(section);
  const uint64_t contentLength = sections_[kUncompressedSection].data->size() - contentStart;
  entries_.push_back({storage + "Content", kUncompressedSection, contentStart, contentLength});

  std::string controlData, transformList, spanInfo;
  for (Transform transform : section.transforms) {
    const char* guid = transform == Transform::kLzx ? kLzxTransformGuid : kDesTransformGuid;
    controlData.append(transform == Transform::kLzx ? LzxControlData() : DesControlData());
    AppendGuid(transformList, guid);
    AppendU64(spanInfo, decodedLength);
    AddFolder(storage + "Transform/" + guid + "/InstanceData/");
  }
  AddStream(storage + "ControlData", controlData);
  AddStream(storage + "Transform/List", transformList);
  AddStream(storage + "SpanInfo", spanInfo);
  if (Uses(section, Transform::kLzx))
    AddStream(storage + "Transform/" + kLzxTransformGuid + "/InstanceData/ResetTable", resetTable);
}

void LitWriter::AddFullFormEntries() {
  std::string root;
  AppendGuid(root, kRootEntryGuid);
  uint64_t halves[2] = {0, 0};
  for (int i = 15; i >= 0; --i) halves[i / 8] = (halves[i / 8] << 8) | static_cast<unsigned char>(root[i]);
  entries_.push_back({"/", kUncompressedSection, halves[0], halves[1]});
  AddFolder(std::string("::Transform/") + kLzxTransformGuid + "/");
  AddFolder(std::string("::Transform/") + kDesTransformGuid + "/");
}

void LitWriter::WriteTo(std::FILE* out) {
  if (sealed_ && !bookKey_) throw ContainerError("The ebook's key was not set.");
  for (size_t n = 1; n < sections_.size(); ++n) StoreSection(sections_[n]);
  if (sealed_) AddFullFormEntries();
  AddStream("::DataSpace/NameList", NameList());
  const Directory directory = BuildDirectory(entries_);

  // The pieces follow the headers in order; section 0 follows the pieces.
  const uint64_t pieceLengths[kPieceCount] = {kPiece0Size, directory.listing.size(), directory.count.size(), kGuidSize,
                                              kGuidSize};
  uint64_t pieceOffsets[kPieceCount];
  pieceOffsets[0] = kPrimaryHeaderSize + kPieceTableSize + kSecondaryHeaderSize;
  for (uint32_t i = 1; i < kPieceCount; ++i) pieceOffsets[i] = pieceOffsets[i - 1] + pieceLengths[i - 1];
  const uint64_t contentOffset = pieceOffsets[kPieceCount - 1] + pieceLengths[kPieceCount - 1];
  const uint64_t totalLength = contentOffset + sections_[0].data->size();

  std::string head;
  Fields primary(head);
  primary.Tag(0x00, "ITOLITLS");
  primary.U32(0x08, 1);                   // version
  primary.U32(0x0C, kPrimaryHeaderSize);  // where the piece table starts
  primary.U32(0x10, kPieceCount);
  primary.U32(0x14, kSecondaryHeaderSize);
  primary.Guid(0x18, kLitFileGuid);
  primary.End(kPrimaryHeaderSize);

  Fields pieceTable(head);  // offset and length of each piece
  for (uint32_t i = 0; i < kPieceCount; ++i) {
    pieceTable.U64(i * 16, pieceOffsets[i]);
    pieceTable.U64(i * 16 + 8, pieceLengths[i]);
  }
  pieceTable.End(kPieceTableSize);

  // The secondary header: how the two directories are laid out, then the
  // CAOL and ITSF blocks.
  Fields secondary(head);
  secondary.U32(0x00, 2);
  secondary.U32(0x04, kCaolOffset);                                           // where the CAOL block starts
  secondary.U64(0x08, directory.hasIndex ? directory.listingChunks : kNone);  // the index chunk
  secondary.U64(0x10, 0);                                                     // first listing chunk
  secondary.U64(0x18, directory.listingChunks - 1);                           // last listing chunk
  secondary.U64(0x20, 0);
  secondary.U32(0x28, kDirectoryChunkSize);
  secondary.U32(0x2C, 2);  // quickref density: a slot every 1 + 2^2 entries
  secondary.U32(0x30, 0);
  secondary.U32(0x34, directory.hasIndex ? 2 : 1);  // directory depth
  secondary.U64(0x38, 0);
  secondary.U32(0x40, static_cast<uint32_t>(directory.entryCount));
  secondary.U32(0x44, 0);
  secondary.U64(0x48, kNone);  // the count directory has no index chunk
  secondary.U64(0x50, 0);
  secondary.U64(0x58, 0);
  secondary.U64(0x60, 0);
  secondary.U32(0x68, kCountChunkSize);
  secondary.U32(0x6C, 2);
  secondary.U32(0x70, 0);
  secondary.U32(0x74, 1);
  secondary.U64(0x78, 0);
  secondary.U32(0x80, static_cast<uint32_t>(directory.listingChunks));  // entries of the count chunk
  secondary.U32(0x84, 0);
  secondary.U32(0x88, kDirectoryUnknown);
  secondary.U32(0x8C, kCountUnknown);
  secondary.U64(0x90, 0);

  // CAOL: its four chunk values must equal those of the two IFCM headers.
  secondary.Tag(kCaolOffset + 0, "CAOL");
  secondary.U32(kCaolOffset + 4, 2);  // version
  secondary.U32(kCaolOffset + 8, 0x50);
  secondary.U32(kCaolOffset + 12, kCreatorId);
  secondary.U32(kCaolOffset + 16, 0);
  secondary.U32(kCaolOffset + 20, kDirectoryChunkSize);
  secondary.U32(kCaolOffset + 24, kCountChunkSize);
  secondary.U32(kCaolOffset + 28, kDirectoryUnknown);
  secondary.U32(kCaolOffset + 32, kCountUnknown);
  secondary.Zeros(kCaolOffset + 36, 12);

  // ITSF: where section 0 starts, when and in which language.
  constexpr uint32_t kItsfOffset = kCaolOffset + 48;
  secondary.Tag(kItsfOffset + 0, "ITSF");
  secondary.U32(kItsfOffset + 4, 4);  // version
  secondary.U32(kItsfOffset + 8, 0x20);
  secondary.U32(kItsfOffset + 12, 1);
  secondary.U64(kItsfOffset + 16, contentOffset);
  secondary.U32(kItsfOffset + 24, static_cast<uint32_t>(BuildTime()));
  secondary.U32(kItsfOffset + 28, kLanguageEnglishUs);
  secondary.End(kSecondaryHeaderSize);

  // Piece 0: the file's total length.
  Fields piece0(head);
  piece0.U32(0x00, 0x1FE);
  piece0.U32(0x04, 0);
  piece0.U64(0x08, totalLength);
  piece0.U64(0x10, 0);
  piece0.End(kPiece0Size);

  head.append(directory.listing);  // piece 1
  head.append(directory.count);    // piece 2
  AppendGuid(head, kPiece3Guid);   // piece 3
  AppendGuid(head, kPiece4Guid);   // piece 4
  if (head.size() != contentOffset)
    throw ContainerError("Internal error: the ebook's pieces do not end where section 0 starts.");

  WriteAll(out, head);
  sections_[0].data->CopyTo(out);
  if (std::fflush(out) != 0) EbookWriteFailed();
}

}  // namespace tessarc
