/*
 * Writes the container file of an ebook: streams are collected by section, transformed, and laid
 * out behind a header and a sorted directory. Each LitWriter section has a SectionSpool, a
 * temporary file that the Add methods append to while entries_ records name, section, offset and
 * length. WriteTo then runs the sections after the first through LZX and DES into section 0, which
 * also takes their control streams and the name list. Only then can BuildDirectory turn entries_
 * into chunks, since a later stream would change both entries_ and section 0. Section 0 is copied
 * out last, behind the headers.
 */
#include "compiler/LitContainer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "compiler/Bytes.h"
#include "compiler/LzxEncoder.h"
#include "util/Files.h"
#include "util/Text.h"

namespace tessarc {

namespace {

// All bits set, written where there is no chunk to name: before the first, after the last, or when
// there is no index chunk.
constexpr uint64_t kNone = ~uint64_t{0};
constexpr uint32_t kPrimaryHeaderSize = 0x28;
constexpr uint32_t kPieceCount = 5;
// 16 bytes per piece: a 64-bit offset and a 64-bit length.
constexpr uint32_t kPieceTableSize = kPieceCount * 16;
// Must equal the bytes WriteTo appends between the piece table and piece 0: 0x98 for the
// descriptor plus 0x50 for CAOL and ITSF. The piece offsets are computed from it.
constexpr uint32_t kSecondaryHeaderSize = 0xE8;
// "AOLL", one 32-bit and five 64-bit numbers: 4 + 4 + 40.
constexpr uint32_t kListingChunkHeader = 48;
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

// The numbers take a variable number of bytes, so BuildDirectory has to encode an entry before it
// can tell whether it fits a chunk.
std::string EncodedEntry(const DirectoryEntry& entry) {
  std::string bytes;
  AppendEncint(bytes, entry.name.size());
  bytes.append(entry.name);
  AppendEncint(bytes, entry.section);
  AppendEncint(bytes, entry.offset);
  AppendEncint(bytes, entry.length);
  return bytes;
}

// Comes to 32 bytes, a size CountDirectory counts on when it pads its single chunk. `chunks`
// includes the index chunk if there is one.
std::string IfcmHeader(uint32_t chunkSize, uint32_t unknown, uint64_t chunks) {
  std::string header = "IFCM";
  AppendU32(header, 1);
  AppendU32(header, chunkSize);
  AppendU32(header, unknown);
  AppendU64(header, kNone);
  AppendU64(header, chunks);
  return header;
}

// A quickref slot holds the offset of every fifth entry of a chunk (0, 5,
// 10, ...), so that a reader can binary-search a chunk: "1 + 2^2" with the
// density 2 of the secondary header.
constexpr uint64_t kQuickrefSpacing = 5;

// Rounds up, since a started group of five needs its slot too: 0 entries give 0 slots, 1 to 5 give
// 1, and 6 give 2.
uint64_t QuickrefSlots(uint64_t entries) { return (entries + kQuickrefSpacing - 1) / kQuickrefSpacing; }

// A listing chunk being filled. Its header has to wait until all chunks are known, because it
// links to the next one.
struct Chunk {
  std::string body;
  uint64_t entries = 0;
  std::string firstName;
  std::vector<uint16_t> quickref;  // offsets from the end of the chunk header
};

// Chunks are numbered from 0 and linked both ways. Of three chunks, number 0 has no previous one
// and 1 as next, and number 2 has 1 as previous and no next.
std::string ListingChunk(const Chunk& chunk, uint64_t number, uint64_t chunkCount, uint64_t entriesBefore) {
  std::string out = "AOLL";
  // The room left after the entries, with the quickref area counted as part of it but not the
  // final 2-byte entry count.
  AppendU32(out, static_cast<uint32_t>(kDirectoryChunkSize - kListingChunkHeader - chunk.body.size() - 2));
  AppendU64(out, number);
  AppendU64(out, number == 0 ? kNone : number - 1);
  AppendU64(out, number + 1 == chunkCount ? kNone : number + 1);
  AppendU64(out, entriesBefore);
  AppendU64(out, 1);
  out.append(chunk.body);
  // The quickref area ends the chunk, written backwards: the slot of entry 0
  // lies nearest the entry count.
  out.resize(kDirectoryChunkSize - 2 - 2 * chunk.quickref.size(), '\0');
  // Written in reverse: slots for entries 0, 5 and 10 go out as 10, 5, 0. With the count after
  // them the chunk is exactly kDirectoryChunkSize long.
  for (auto slot = chunk.quickref.rbegin(); slot != chunk.quickref.rend(); ++slot) AppendU16(out, *slot);
  AppendU16(out, static_cast<uint16_t>(chunk.entries));
  return out;
}

// Maps the first name of each listing chunk to the chunk's number, so a reader can pick the one
// chunk to search. There is a single index level, so the whole index must fit one chunk, and a
// book with more files is refused.
std::string IndexChunk(const std::vector<Chunk>& chunks) {
  std::string body;
  for (size_t k = 0; k < chunks.size(); ++k) {
    AppendEncint(body, chunks[k].firstName.size());
    body.append(chunks[k].firstName);
    AppendEncint(body, k);
  }
  if (16 + body.size() + 2 > kDirectoryChunkSize)
    throw ContainerError("The book holds too many files for one ebook.");
  std::string out = "AOLI";
  AppendU32(out, static_cast<uint32_t>(kDirectoryChunkSize - 16 - body.size()));
  AppendU64(out, chunks.size());
  out.append(body);
  out.resize(kDirectoryChunkSize - 2, '\0');
  AppendU16(out, static_cast<uint16_t>(chunks.size()));
  return out;
}

// The count directory: per listing chunk, the entry count of the chunk
// before it, its own entry count and its number.
std::string CountDirectory(const std::vector<Chunk>& chunks) {
  // Two chunks of 40 and 7 entries give the triples (0, 40, 0) and (40, 7, 1).
  std::string body;
  for (size_t k = 0; k < chunks.size(); ++k) {
    AppendEncint(body, k == 0 ? 0 : chunks[k - 1].entries);
    AppendEncint(body, chunks[k].entries);
    AppendEncint(body, k);
  }
  if (kListingChunkHeader + body.size() + 2 > kCountChunkSize)
    throw ContainerError("The book holds too many files for one ebook.");
  std::string out = IfcmHeader(kCountChunkSize, kCountUnknown, 1);
  out.append("AOLL");
  AppendU32(out, static_cast<uint32_t>(kCountChunkSize - kListingChunkHeader - body.size() - 2));
  AppendU64(out, 0);
  AppendU64(out, kNone);
  AppendU64(out, kNone);
  AppendU64(out, 0);
  AppendU64(out, 1);
  out.append(body);
  // The 32 bytes are the IFCM header already in `out`; the chunk's own size starts counting after
  // it.
  out.resize(32 + kCountChunkSize - 2, '\0');
  AppendU16(out, static_cast<uint16_t>(chunks.size()));
  return out;
}

// Control records start with their length in 4-byte units, less one.
std::string LzxControlData() {
  constexpr uint32_t kUnit = 0x8000;  // window and reset interval count in 32 KiB
  std::string record;
  // The record is eight 4-byte units, so its length field is 7. The DES record below has four
  // units and starts with 3.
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

// An empty piece is skipped, and a short write counts as a failure.
void WriteAll(std::FILE* out, std::string_view bytes) {
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size())
    throw ContainerError(std::string("The ebook file could not be written: ") + std::strerror(errno) + ".");
}

}  // namespace

Directory BuildDirectory(std::vector<DirectoryEntry> entries) {
  // Names are ordered without regard to ASCII case, as a binary search by name needs. Names that
  // differ only in case fall back to byte order, which keeps the result independent of the order
  // they were added in.
  std::sort(entries.begin(), entries.end(), [](const DirectoryEntry& a, const DirectoryEntry& b) {
    const std::string la = lumevra::AsciiLower(a.name), lb = lumevra::AsciiLower(b.name);
    return la != lb ? la < lb : a.name < b.name;
  });

  // A chunk holds its 48-byte header, entries, the quickref slots and the
  // final entry count.
  constexpr size_t kRoom = kDirectoryChunkSize - kListingChunkHeader - 2;
  // Counts the slots as they would be with the new entry in. A chunk of 5 entries has one slot,
  // but a sixth entry needs a second, so it costs its own bytes plus 2.
  auto fits = [&](const Chunk& chunk, size_t bytes) {
    return chunk.body.size() + bytes + 2 * QuickrefSlots(chunk.entries + 1) <= kRoom;
  };
  // Starts with one chunk even when there are no entries, so listingChunks is at least 1; WriteTo
  // subtracts 1 from it.
  std::vector<Chunk> chunks(1);
  for (const DirectoryEntry& entry : entries) {
    const std::string bytes = EncodedEntry(entry);
    // Tested against an empty chunk first: an entry too big for that would not fit a fresh chunk
    // either, and the next line would put it there regardless.
    if (!fits(Chunk{}, bytes.size())) throw ContainerError("A stream name is too long for the ebook's directory.");
    if (!fits(chunks.back(), bytes.size())) chunks.emplace_back();
    Chunk& chunk = chunks.back();
    if (chunk.entries == 0) chunk.firstName = entry.name;
    // Runs before the entry is appended, so the body's size is the offset where this entry starts.
    if (chunk.entries % kQuickrefSpacing == 0) chunk.quickref.push_back(static_cast<uint16_t>(chunk.body.size()));
    chunk.body.append(bytes);
    ++chunk.entries;
  }

  Directory directory;
  directory.entryCount = entries.size();
  directory.listingChunks = chunks.size();
  directory.hasIndex = chunks.size() > 1;
  // The index chunk counts as a chunk of the directory. It is appended after the listing chunks,
  // so its number equals listingChunks.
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

// The file comes from tmpfile, so it has no name to clean up and goes away when the destructor
// closes it.
SectionSpool::SectionSpool() : file_(std::tmpfile()) {
  if (file_ == nullptr)
    throw ContainerError(std::string("No temporary file could be made for the ebook: ") + std::strerror(errno) + ".");
}

SectionSpool::~SectionSpool() { std::fclose(file_); }

void SectionSpool::Append(std::string_view bytes) {
  WriteAll(file_, bytes);
  size_ += bytes.size();
}

// Moves the write position and size_ back without shortening the file. The bytes beyond are
// overwritten by later appends, and ReadBack stops at size_.
void SectionSpool::TruncateTo(uint64_t size) {
  if (std::fseek(file_, static_cast<long>(size), SEEK_SET) != 0)
    throw ContainerError("The ebook's temporary data could not be rewound.");
  size_ = size;
}

// Hands over the bytes in order, in pieces of exactly `pieceSize` except perhaps the last: 150000
// bytes in pieces of 65536 come as 65536, 65536 and 18928. `take` must not append to this same
// spool, as that would move the file position between reads. The view it gets holds only during
// the call.
void SectionSpool::ReadBack(size_t pieceSize, const std::function<void(std::string_view)>& take) {
  // C requires a flush or a seek between writing and reading on one stream.
  if (std::fflush(file_) != 0 || std::fseek(file_, 0, SEEK_SET) != 0)
    throw ContainerError("The ebook's temporary data could not be read back.");
  std::string piece;
  for (uint64_t left = size_; left > 0;) {
    piece.resize(static_cast<size_t>(std::min<uint64_t>(left, pieceSize)));
    if (std::fread(piece.data(), 1, piece.size(), file_) != piece.size())
      throw ContainerError("The ebook's temporary data could not be read back.");
    left -= piece.size();
    take(piece);
  }
  // Back to the end, so that a later Append continues after the data instead of wherever reading
  // stopped.
  std::fseek(file_, static_cast<long>(size_), SEEK_SET);
}

void SectionSpool::CopyTo(std::FILE* out) {
  ReadBack(65536, [out](std::string_view piece) { WriteAll(out, piece); });
}

// Section 0 has no transforms. The other sections' stored content ends up in it, and its bytes are
// what the file holds after the directories.
LitWriter::LitWriter() { sections_.push_back({"Uncompressed", {}, std::make_unique<SectionSpool>()}); }

LitWriter::LitWriter(const DesKey& bookKey) : LitWriter() {
  bookKey_ = bookKey;
  // The order of these calls fixes the section numbers 1, 2 and 3, which directory entries use and
  // which the name list repeats by position.
  sections_.push_back({"MSCompressed", {Transform::kLzx}, std::make_unique<SectionSpool>()});
  sections_.push_back({"EbEncryptDS", {Transform::kDes, Transform::kLzx}, std::make_unique<SectionSpool>()});
  sections_.push_back({"EbEncryptOnlyDS", {Transform::kDes}, std::make_unique<SectionSpool>()});
}

// The entry takes its offset from the spool's size, so it is recorded before the bytes are
// appended. A section number this writer does not have makes at() throw.
void LitWriter::AddStream(std::string name, std::string_view bytes, uint32_t section) {
  SectionSpool& data = *sections_.at(section).data;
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
    while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) data.Append(std::string_view(buffer, got));
  } catch (...) {
    std::fclose(in);
    throw;
  }
  const bool failed = std::ferror(in) != 0;
  std::fclose(in);
  // Takes the partial content back, so a caller that catches the error can go on adding streams
  // without stray bytes between them. The entry is recorded only after a complete read.
  if (failed) {
    data.TruncateTo(start);
    throw lumevra::FileError("the file could not be read to its end");
  }
  entries_.push_back({std::move(name), section, start, data.size() - start});
}

// For streams whose length is not known beforehand: it is the growth of the section while `write`
// runs. `write` must therefore add nothing else to the same section. If it throws, its pieces are
// dropped and the exception goes on to the caller.
void LitWriter::AddStreamInPieces(std::string name, uint32_t section,
                                  const std::function<void(const StreamPieces&)>& write) {
  SectionSpool& data = *sections_.at(section).data;
  const uint64_t start = data.size();
  try {
    write([&data](std::string_view piece) { data.Append(piece); });
  } catch (...) {
    data.TruncateTo(start);
    throw;
  }
  entries_.push_back({std::move(name), section, start, data.size() - start});
}

void LitWriter::AddFolder(std::string name) { entries_.push_back({std::move(name), kUncompressedSection, 0, 0}); }

// A section's number is its position in this list. Each name is written as its length without the
// terminator, its characters, and a zero unit.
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

// Appends the section's transformed bytes to section 0 and returns the LZX reset table, or an
// empty string if there is none. The key can be dereferenced because sections with DES are made
// only by the constructor that sets it.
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
    // Only whole 8-byte blocks are encrypted, and the rest waits for the next piece. If 13 bytes
    // arrive, 8 are encrypted and 5 wait; 6 more make 11, of which 8 go and 3 wait.
    const size_t whole = pending.size() / 8 * 8;
    stored.Append(des->Encrypt(std::string_view(pending).substr(0, whole)));
    pending.erase(0, whole);
  };

  // The transforms are undone in list order, so they are applied in the
  // opposite order: LZX compression first, then DES on the compressed bytes.
  const bool lzx = Uses(section, Transform::kLzx);
  LzxSectionEncoder compression;
  // The piece size is a whole number of LZX windows, so no window is split between two calls of
  // EncodeWindows.
  section.data->ReadBack(kLzxBatchWindows * kLzxWindowSize, [&](std::string_view windows) {
    if (lzx)
      store(compression.EncodeWindows(windows));
    else
      store(windows);
  });
  // Without DES nothing ever enters `pending`, so `des` is not touched here when it is empty.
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
  // Zeros fill an LZX section up to the length LzxSectionLength gives. The streams' own entries
  // keep their lengths, while SpanInfo reports the padded length.
  if (Uses(section, Transform::kLzx)) data.Append(std::string(LzxSectionLength(data.size()) - data.size(), '\0'));
  const uint64_t decodedLength = data.size();

  const std::string storage = kStoragePrefix + section.name + "/";
  const uint64_t contentStart = sections_[kUncompressedSection].data->size();
  const std::string resetTable = StoreContent(section);
  // Has to be measured before the streams below are added, or their bytes could be counted as
  // content.
  const uint64_t contentLength = sections_[kUncompressedSection].data->size() - contentStart;
  entries_.push_back({storage + "Content", kUncompressedSection, contentStart, contentLength});

  std::string controlData, transformList, spanInfo;
  // Control records, GUIDs and lengths are all written in the order of the transform list, so the
  // n-th of each belongs to the same transform.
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
  // Reads each half of the GUID as a little-endian number, from its last byte down: bytes 01 02 03
  // 04 05 06 07 08 become 0x0807060504030201. The entry's offset and length fields carry these
  // halves and not a place in section 0.
  for (int i = 15; i >= 0; --i) halves[i / 8] = (halves[i / 8] << 8) | static_cast<unsigned char>(root[i]);
  entries_.push_back({"/", kUncompressedSection, halves[0], halves[1]});
  AddFolder(std::string("::Transform/") + kLzxTransformGuid + "/");
  AddFolder(std::string("::Transform/") + kDesTransformGuid + "/");
}

// To be called once, after the last stream: each call adds the stored sections and the name list
// to section 0 again. `out` is flushed but left open for the caller.
void LitWriter::WriteTo(std::FILE* out) {
  for (size_t n = 1; n < sections_.size(); ++n) StoreSection(sections_[n]);
  if (bookKey_) AddFullFormEntries();
  AddStream("::DataSpace/NameList", NameList());
  const Directory directory = BuildDirectory(entries_);

  // 40 + 80 + 232 = 352. The five pieces follow without gaps in the order of this table, and the
  // content starts right after the fifth.
  const uint64_t piece0 = kPrimaryHeaderSize + kPieceTableSize + kSecondaryHeaderSize;
  const uint64_t pieceOffsets[kPieceCount] = {
      piece0, piece0 + 24, piece0 + 24 + directory.listing.size(),
      piece0 + 24 + directory.listing.size() + directory.count.size(),
      piece0 + 24 + directory.listing.size() + directory.count.size() + 16};
  const uint64_t pieceLengths[kPieceCount] = {24, directory.listing.size(), directory.count.size(), 16, 16};
  const uint64_t contentOffset = pieceOffsets[4] + 16;
  const uint64_t totalLength = contentOffset + sections_[0].data->size();

  std::string head = "ITOLITLS";
  AppendU32(head, 1);
  AppendU32(head, kPrimaryHeaderSize);
  AppendU32(head, kPieceCount);
  AppendU32(head, kSecondaryHeaderSize);
  AppendGuid(head, kLitFileGuid);
  for (uint32_t i = 0; i < kPieceCount; ++i) {
    AppendU64(head, pieceOffsets[i]);
    AppendU64(head, pieceLengths[i]);
  }

  // Secondary header: the directory descriptor, then CAOL and ITSF.
  const uint64_t lastListingChunk = directory.listingChunks - 1;
  AppendU32(head, 2);
  AppendU32(head, 0x98);
  // With three listing chunks, numbered 0 to 2, the index is chunk 3, the last listing chunk is 2,
  // and the 2 further down stands for two levels. With one chunk there is no index and a single
  // level.
  AppendU64(head, directory.hasIndex ? directory.listingChunks : kNone);
  AppendU64(head, 0);
  AppendU64(head, lastListingChunk);
  AppendU64(head, 0);
  AppendU32(head, kDirectoryChunkSize);
  AppendU32(head, 2);
  AppendU32(head, 0);
  AppendU32(head, directory.hasIndex ? 2 : 1);
  AppendU64(head, 0);
  AppendU32(head, static_cast<uint32_t>(directory.entryCount));
  AppendU32(head, 0);
  AppendU64(head, kNone);
  AppendU64(head, 0);
  AppendU64(head, 0);
  AppendU64(head, 0);
  AppendU32(head, kCountChunkSize);
  AppendU32(head, 2);
  AppendU32(head, 0);
  AppendU32(head, 1);
  AppendU64(head, 0);
  AppendU32(head, static_cast<uint32_t>(directory.listingChunks));
  AppendU32(head, 0);
  AppendU32(head, kDirectoryUnknown);
  AppendU32(head, kCountUnknown);
  AppendU64(head, 0);

  head.append("CAOL");
  AppendU32(head, 2);
  AppendU32(head, 0x50);
  AppendU32(head, kCreatorId);
  AppendU32(head, 0);
  AppendU32(head, kDirectoryChunkSize);
  AppendU32(head, kCountChunkSize);
  AppendU32(head, kDirectoryUnknown);
  AppendU32(head, kCountUnknown);
  head.append(12, '\0');

  head.append("ITSF");
  AppendU32(head, 4);
  AppendU32(head, 0x20);
  AppendU32(head, 1);
  // Offsets of entries in section 0 count from here.
  AppendU64(head, contentOffset);
  // Makes two runs over the same input differ in these four bytes.
  AppendU32(head, static_cast<uint32_t>(std::time(nullptr)));
  AppendU32(head, kLanguageEnglishUs);

  // Piece 0, 24 bytes: two 32-bit and two 64-bit numbers, with the length of the whole file among
  // them. The pieces appended after it must keep the order of pieceOffsets.
  AppendU32(head, 0x1FE);
  AppendU32(head, 0);
  AppendU64(head, totalLength);
  AppendU64(head, 0);
  head.append(directory.listing);
  head.append(directory.count);
  AppendGuid(head, kPiece3Guid);
  AppendGuid(head, kPiece4Guid);

  WriteAll(out, head);
  sections_[0].data->CopyTo(out);
  // Buffered bytes may fail to reach the file only now, so the flush brings such an error out
  // here.
  if (std::fflush(out) != 0)
    throw ContainerError(std::string("The ebook file could not be written: ") + std::strerror(errno) + ".");
}

}  // namespace tessarc
