#include "compiler/epub/ZipWriter.h"

#include <cerrno>
#include <cstring>

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace tessarc {

namespace {

// 1980-01-01 00:00:00, the earliest date the format can hold: every entry
// gets it, so that the archive does not depend on when it was made.
constexpr uint16_t kDosTime = 0;
constexpr uint16_t kDosDate = (0 << 9) | (1 << 5) | 1;
constexpr uint16_t kVersionNeeded = 20;  // deflate
constexpr uint16_t kUtf8Names = 1 << 11;
constexpr uint32_t kLimit = std::numeric_limits<uint32_t>::max();
// libdeflate's level 6: on manuals and on generated books alike, smaller
// than zlib's default level in half its time (the Debian handbook's 2.8 MB
// of pages and style sheets: 852 KB in 38 ms against 856 KB in 75 ms).
// Level 7 saves another 0.3% for a fifth more time.
constexpr int kLevel = 6;
// zlib's default level, for the rare entry too large to deflate whole.
constexpr int kStreamLevel = 6;

void Put16(std::string& out, uint16_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>(value >> 8));
}

void Put32(std::string& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

uint32_t Crc32(uint32_t crc, std::string_view data) { return libdeflate_crc32(crc, data.data(), data.size()); }

// The raw DEFLATE form of `data` (no zlib header), into `out`, whose
// memory is kept from one entry to the next.
void DeflateInto(libdeflate_compressor* compressor, std::string_view data, std::string& out) {
  out.resize(libdeflate_deflate_compress_bound(compressor, data.size()));
  const size_t written = libdeflate_deflate_compress(compressor, data.data(), data.size(), out.data(), out.size());
  if (written == 0) throw ZipError("the compression library failed");
  out.resize(written);
}

// A failed write, with the system's reason ("No space left on device").
ZipError WriteFailure() {
  return ZipError(std::string("the EPUB could not be written (") + std::strerror(errno) + ")");
}

}  // namespace

ZipWriter::ZipWriter(std::FILE* out) : out_(out), compressor_(libdeflate_alloc_compressor(kLevel)) {
  if (compressor_ == nullptr) throw ZipError("the compression library could not start");
}

ZipWriter::~ZipWriter() { libdeflate_free_compressor(compressor_); }

void ZipWriter::Write(std::string_view bytes) {
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), out_) != bytes.size()) throw WriteFailure();
  position_ += bytes.size();
}

void ZipWriter::Add(std::string_view name, std::string_view data, Method method) {
  if (data.size() >= kLimit || position_ >= kLimit) throw ZipError("the EPUB would be larger than 4 GB");
  Entry entry;
  entry.name = std::string(name);
  entry.crc = Crc32(0, data);
  entry.size = static_cast<uint32_t>(data.size());
  entry.offset = static_cast<uint32_t>(position_);
  deflated_.clear();
  if (method == Method::kDeflated) DeflateInto(compressor_, data, deflated_);
  // A stored entry needs no decompression; deflating tiny data can grow it.
  const bool store = method == Method::kStored || deflated_.size() >= data.size();
  const std::string_view body = store ? data : std::string_view(deflated_);
  entry.method = store ? 0 : 8;
  entry.compressedSize = static_cast<uint32_t>(body.size());

  Write(LocalHeader(entry));
  Write(body);
  entries_.push_back(std::move(entry));
}

std::string ZipWriter::LocalHeader(const Entry& entry) const {
  std::string header;
  Put32(header, 0x04034B50);
  Put16(header, kVersionNeeded);
  Put16(header, kUtf8Names);
  Put16(header, entry.method);
  Put16(header, kDosTime);
  Put16(header, kDosDate);
  Put32(header, entry.crc);
  Put32(header, entry.compressedSize);
  Put32(header, entry.size);
  Put16(header, static_cast<uint16_t>(entry.name.size()));
  Put16(header, 0);  // no extra field
  header += entry.name;
  return header;
}

// An entry deflated by zlib as its pieces come, for an entry too large to
// gather whole. The local header is written first and its sizes once known.
class ZipWriter::StreamedEntry {
 public:
  StreamedEntry(ZipWriter& zip, std::string_view name) : zip_(zip) {
    if (zip_.position_ >= kLimit) throw ZipError("the EPUB would be larger than 4 GB");
    entry_.name = std::string(name);
    entry_.method = 8;
    entry_.offset = static_cast<uint32_t>(zip_.position_);
    headerAt_ = std::ftell(zip_.out_);
    zip_.Write(zip_.LocalHeader(entry_));
    if (deflateInit2(&stream_, kStreamLevel, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY) != Z_OK)
      throw ZipError("the compression library could not start");
  }
  ~StreamedEntry() { deflateEnd(&stream_); }
  StreamedEntry(const StreamedEntry&) = delete;
  StreamedEntry& operator=(const StreamedEntry&) = delete;

  void Put(std::string_view piece) {
    while (!piece.empty()) {
      // zlib takes lengths as uInt; feed large pieces in parts.
      const std::string_view part = piece.substr(0, std::min<size_t>(piece.size(), 1u << 30));
      crc_ = Crc32(crc_, part);
      size_ += part.size();
      Pump(part, Z_NO_FLUSH);
      piece.remove_prefix(part.size());
    }
  }

  void Finish() {
    Pump({}, Z_FINISH);
    if (size_ >= kLimit || packed_ >= kLimit || zip_.position_ >= kLimit)
      throw ZipError("the EPUB would be larger than 4 GB");
    entry_.crc = crc_;
    entry_.size = static_cast<uint32_t>(size_);
    entry_.compressedSize = static_cast<uint32_t>(packed_);
    const long endAt = std::ftell(zip_.out_);
    const std::string header = zip_.LocalHeader(entry_);
    if (headerAt_ < 0 || endAt < 0 || std::fseek(zip_.out_, headerAt_, SEEK_SET) != 0 ||
        std::fwrite(header.data(), 1, header.size(), zip_.out_) != header.size() ||
        std::fseek(zip_.out_, endAt, SEEK_SET) != 0)
      throw WriteFailure();
    zip_.entries_.push_back(std::move(entry_));
  }

 private:
  void Pump(std::string_view piece, int flush) {
    stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.data()));
    stream_.avail_in = static_cast<uInt>(piece.size());
    int result;
    do {
      stream_.next_out = reinterpret_cast<Bytef*>(buffer_.data());
      stream_.avail_out = static_cast<uInt>(buffer_.size());
      result = deflate(&stream_, flush);
      if (result == Z_STREAM_ERROR) throw ZipError("the compression library failed");
      const size_t produced = buffer_.size() - stream_.avail_out;
      zip_.Write(std::string_view(buffer_.data(), produced));
      packed_ += produced;
    } while (stream_.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
  }

  ZipWriter& zip_;
  Entry entry_;
  long headerAt_ = -1;
  z_stream stream_{};
  uint32_t crc_ = 0;
  uint64_t size_ = 0, packed_ = 0;
  std::string buffer_ = std::string(1 << 16, '\0');
};

void ZipWriter::AddInPieces(std::string_view name, const std::function<void(const Pieces&)>& produce) {
  // Pieces are gathered until the entry proves larger than kWholeEntryBytes;
  // an entry that stays below is deflated whole, by the faster compressor.
  std::string& gathered = gathered_;
  gathered.clear();
  std::unique_ptr<StreamedEntry> streamed;
  produce([&](std::string_view piece) {
    if (!streamed && gathered.size() + piece.size() <= kWholeEntryBytes) {
      gathered.append(piece);
      return;
    }
    if (!streamed) {
      streamed = std::make_unique<StreamedEntry>(*this, name);
      streamed->Put(gathered);
      gathered.clear();
    }
    streamed->Put(piece);
  });
  if (streamed) {
    streamed->Finish();
  } else {
    Add(name, gathered);
  }
}

void ZipWriter::Finish() {
  if (position_ >= kLimit) throw ZipError("the EPUB would be larger than 4 GB");
  const uint32_t directoryStart = static_cast<uint32_t>(position_);
  std::string directory;
  for (const Entry& entry : entries_) {
    Put32(directory, 0x02014B50);
    Put16(directory, (3 << 8) | kVersionNeeded);  // made on Unix
    Put16(directory, kVersionNeeded);
    Put16(directory, kUtf8Names);
    Put16(directory, entry.method);
    Put16(directory, kDosTime);
    Put16(directory, kDosDate);
    Put32(directory, entry.crc);
    Put32(directory, entry.compressedSize);
    Put32(directory, entry.size);
    Put16(directory, static_cast<uint16_t>(entry.name.size()));
    Put16(directory, 0);               // extra field
    Put16(directory, 0);               // comment
    Put16(directory, 0);               // disk
    Put16(directory, 0);               // internal attributes
    Put32(directory, 0100644u << 16);  // a regular file, rw-r--r--
    Put32(directory, entry.offset);
    directory += entry.name;
  }
  Write(directory);
  if (entries_.size() > 0xFFFF || position_ >= kLimit) throw ZipError("the EPUB holds too many files");
  std::string end;
  Put32(end, 0x06054B50);
  Put16(end, 0);
  Put16(end, 0);
  Put16(end, static_cast<uint16_t>(entries_.size()));
  Put16(end, static_cast<uint16_t>(entries_.size()));
  Put32(end, static_cast<uint32_t>(directory.size()));
  Put32(end, directoryStart);
  Put16(end, 0);
  Write(end);
}

}  // namespace tessarc
