/*
 * Walks a ZIP archive held in memory from its first byte, unpacking and checking entries until a
 * signature other than a local header's appears, then compares the central directory and end
 * record with what was read. Mismatches are reported as test failures that do not stop the
 * reading.
 */
#include "compiler/ZipReader.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace tessarc::testing {

namespace {

uint32_t U16(const std::string& b, size_t at) {
  // Without the unsigned casts a byte of 0x80 or more could sign-extend and spoil the bits above
  // it.
  return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8;
}
uint32_t U32(const std::string& b, size_t at) { return U16(b, at) | U16(b, at + 2) << 16; }

std::string Inflated(const std::string& data, size_t size) {
  std::string out(size, '\0');
  z_stream stream{};
  // Negative window bits select raw deflate, since ZIP entries carry no zlib header or checksum.
  EXPECT_EQ(inflateInit2(&stream, -MAX_WBITS), Z_OK);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
  inflateEnd(&stream);
  return out;
}

}  // namespace

std::vector<ZipEntry> ReadZip(const std::string& zip) {
  std::vector<ZipEntry> entries;
  size_t at = 0;
  while (at + 30 <= zip.size() && U32(zip, at) == 0x04034B50) {
    ZipEntry entry;
    entry.method = U16(zip, at + 8);
    EXPECT_EQ(U16(zip, at + 10), 0u);     // time
    EXPECT_EQ(U16(zip, at + 12), 0x21u);  // 1980-01-01
    const uint32_t crc = U32(zip, at + 14), packed = U32(zip, at + 18), size = U32(zip, at + 22);
    const uint32_t nameLength = U16(zip, at + 26), extra = U16(zip, at + 28);
    entry.name = zip.substr(at + 30, nameLength);
    const std::string body = zip.substr(at + 30 + nameLength + extra, packed);
    entry.data = entry.method == 0 ? body : Inflated(body, size);
    EXPECT_EQ(crc32(0, reinterpret_cast<const Bytef*>(entry.data.data()), static_cast<uInt>(entry.data.size())), crc)
        << entry.name;
    // The packed size comes from the local header, so the writer must have filled it in there for
    // the next entry to be found.
    at += 30 + nameLength + extra + packed;
    entries.push_back(std::move(entry));
  }
  EXPECT_EQ(U32(zip, at), 0x02014B50u) << "the central directory follows the entries";
  // The end record is 22 bytes long when the archive has no comment.
  const size_t end = zip.size() - 22;
  EXPECT_EQ(U32(zip, end), 0x06054B50u);
  EXPECT_EQ(U16(zip, end + 10), entries.size());
  EXPECT_EQ(U32(zip, end + 16), at);
  return entries;
}

std::map<std::string, std::string> Files(const std::vector<ZipEntry>& entries) {
  std::map<std::string, std::string> files;
  // For a repeated name the last entry wins.
  for (const ZipEntry& entry : entries) files[entry.name] = entry.data;
  return files;
}

}  // namespace tessarc::testing
