/*
 * Writes a ZIP archive to an open stream, entry by entry. Add takes data that is in memory, so it
 * knows the sizes before the header goes out; AddInPieces compresses data as it arrives and then
 * goes back to fill in the header. Both append to entries_, from which Finish builds the central
 * directory, so Finish has to come last. position_ counts the bytes written and supplies the
 * offsets. Sizes and offsets have 32 bits, and reaching that limit throws ZipError.
 */
#include "compiler/ZipWriter.h"

#include <zlib.h>

#include <memory>

#include <algorithm>
#include <limits>

namespace tessarc {

namespace {

// 1980-01-01 00:00:00, the earliest date the format can hold: every entry
// gets it, so that the archive does not depend on when it was made.
constexpr uint16_t kDosTime = 0;
// Years since 1980 start at bit 9, the month at bit 5 and the day at bit 0, which gives 0x0021.
// Month and day count from 1, so a plain 0 would be no date.
constexpr uint16_t kDosDate = (0 << 9) | (1 << 5) | 1;
constexpr uint16_t kVersionNeeded = 20;  // deflate
constexpr uint16_t kUtf8Names = 1 << 11;
// The checks refuse this value itself too: 0xFFFFFFFF in a size or offset field sends readers to a
// ZIP64 record, which is never written here.
constexpr uint32_t kLimit = std::numeric_limits<uint32_t>::max();
// zlib's default level: nearly the size of the best level at a fraction of
// its time on long pages.
constexpr int kLevel = 6;

void Put16(std::string& out, uint16_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>(value >> 8));
}

// ZIP numbers are little-endian whatever the machine: 0x04034B50 goes out as 50 4B 03 04.
void Put32(std::string& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

uint32_t Crc32(std::string_view data) {
  uLong crc = crc32(0L, Z_NULL, 0);
  // zlib takes lengths as uInt; feed large data in parts.
  while (!data.empty()) {
    const uInt part = static_cast<uInt>(std::min<size_t>(data.size(), 1u << 30));
    crc = crc32(crc, reinterpret_cast<const Bytef*>(data.data()), part);
    data.remove_prefix(part);
  }
  return static_cast<uint32_t>(crc);
}

}  // namespace

std::string Deflated(std::string_view data) {
  z_stream stream{};
  // Negative window bits give raw deflate data without zlib's own header and checksum, the form a
  // ZIP entry holds.
  if (deflateInit2(&stream, kLevel, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY) != Z_OK)
    throw ZipError("the compression library could not start");
  std::string out;
  // deflateBound allows for the worst case, so a single Z_FINISH call can take all the input; a
  // result other than Z_STREAM_END is therefore an error, not a request for more space.
  out.resize(deflateBound(&stream, static_cast<uLong>(data.size())));
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  const size_t written = stream.total_out;
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw ZipError("the compression library failed");
  out.resize(written);
  return out;
}

void ZipWriter::Write(std::string_view bytes) {
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), out_) != bytes.size())
    throw ZipError("the EPUB could not be written");
  position_ += bytes.size();
}

void ZipWriter::Add(std::string_view name, std::string_view data, Method method) {
  if (data.size() >= kLimit || position_ >= kLimit) throw ZipError("the EPUB would be larger than 4 GB");
  Entry entry;
  entry.name = std::string(name);
  entry.crc = Crc32(data);
  entry.size = static_cast<uint32_t>(data.size());
  entry.offset = static_cast<uint32_t>(position_);
  std::string deflated;
  if (method == Method::kDeflated) deflated = Deflated(data);
  // A stored entry needs no decompression; deflating tiny data can grow it.
  const bool store = method == Method::kStored || deflated.size() >= data.size();
  // Empty data shows the case: it deflates to 2 bytes, which is not less than 0, so it is stored
  // with method 0.
  const std::string_view body = store ? data : std::string_view(deflated);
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

void ZipWriter::AddInPieces(std::string_view name, const std::function<void(const Pieces&)>& produce) {
  if (position_ >= kLimit) throw ZipError("the EPUB would be larger than 4 GB");
  Entry entry;
  entry.name = std::string(name);
  // Deflated in all cases: once the packed size is known the data is already in the file, so there
  // is no falling back to storing as in Add.
  entry.method = 8;
  entry.offset = static_cast<uint32_t>(position_);
  const long headerAt = std::ftell(out_);
  Write(LocalHeader(entry));  // the sizes follow once known

  z_stream stream{};
  if (deflateInit2(&stream, kLevel, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY) != Z_OK)
    throw ZipError("the compression library could not start");
  // Frees zlib's state on each way out, also when produce or Write throws.
  std::unique_ptr<z_stream, int (*)(z_stream*)> guard(&stream, deflateEnd);
  uLong crc = crc32(0L, Z_NULL, 0);
  // 64 bits wide, so that too much data is noticed below and does not wrap to a small number.
  uint64_t size = 0, packed = 0;
  std::string buffer(1 << 16, '\0');
  const auto pump = [&](std::string_view piece, int flush) {
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.data()));
    stream.avail_in = static_cast<uInt>(piece.size());
    int result;
    // Runs until deflate leaves room in the buffer, which means that the input is used up; with
    // Z_FINISH also until the stream has ended. Z_BUF_ERROR is let through, since it only says
    // that a call had nothing to do.
    do {
      stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
      stream.avail_out = static_cast<uInt>(buffer.size());
      result = deflate(&stream, flush);
      if (result == Z_STREAM_ERROR) throw ZipError("the compression library failed");
      const size_t produced = buffer.size() - stream.avail_out;
      Write(std::string_view(buffer.data(), produced));
      packed += produced;
    } while (stream.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
  };
  produce([&](std::string_view piece) {
    while (!piece.empty()) {
      const std::string_view part = piece.substr(0, std::min<size_t>(piece.size(), 1u << 30));
      crc = crc32(crc, reinterpret_cast<const Bytef*>(part.data()), static_cast<uInt>(part.size()));
      size += part.size();
      pump(part, Z_NO_FLUSH);
      piece.remove_prefix(part.size());
    }
  });
  pump({}, Z_FINISH);
  if (size >= kLimit || packed >= kLimit || position_ >= kLimit) throw ZipError("the EPUB would be larger than 4 GB");
  entry.crc = static_cast<uint32_t>(crc);
  entry.size = static_cast<uint32_t>(size);
  entry.compressedSize = static_cast<uint32_t>(packed);
  const long endAt = std::ftell(out_);
  // The finished header is as long as the first, 30 bytes and the name, so it covers it exactly.
  // It goes through fwrite and not Write, because position_ has counted these bytes already. The
  // stream must be seekable, and the return to endAt keeps the next entry from overwriting the
  // data.
  if (headerAt < 0 || endAt < 0 || std::fseek(out_, headerAt, SEEK_SET) != 0 ||
      std::fwrite(LocalHeader(entry).data(), 1, 30 + entry.name.size(), out_) != 30 + entry.name.size() ||
      std::fseek(out_, endAt, SEEK_SET) != 0)
    throw ZipError("the EPUB could not be written");
  entries_.push_back(std::move(entry));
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
    Put16(directory, 0);  // extra field
    Put16(directory, 0);  // comment
    Put16(directory, 0);  // disk
    Put16(directory, 0);  // internal attributes
    Put32(directory, 0100644u << 16);  // a regular file, rw-r--r--
    Put32(directory, entry.offset);
    directory += entry.name;
  }
  Write(directory);
  // The end record has 16 bits for the entry count. Testing position_ after the directory is
  // written also proves that the directory's size fits in 32 bits.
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
