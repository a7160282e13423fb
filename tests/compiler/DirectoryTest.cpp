/*
 * Checks the directory of a container byte for byte and by reading it back. The directory tests
 * pass entries to BuildDirectory and either parse its listing with ReadDirectoryPiece, which
 * yields the chunks and fills a flat list of entries, or compare raw bytes of the listing and
 * count pieces. Several expected values follow from the 24-byte entries that Entries makes, so a
 * change to its names or numbers shifts them. The last test writes a whole file with LitWriter and
 * reads its streams back through LitFile.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "compiler/LitReader.h"
#include "compiler/lit/LitContainer.h"

namespace tessarc {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using testing::ListedChunk;
using testing::ReadDirectoryPiece;
using ::testing::StartsWith;

// Entries of equal encoded size: name length 20, small numbers.
std::vector<DirectoryEntry> Entries(size_t count) {
  std::vector<DirectoryEntry> entries;
  for (size_t i = 0; i < count; ++i) {
    // Room for any size_t: 7 + 20 digits + 8 characters and the final zero make 36 bytes.
    char name[48];
    std::snprintf(name, sizeof name, "/data/i%05zu/content", i);
    // The zero padding keeps names at 20 characters up to index 99999 and makes name order equal
    // numeric order. The remainder keeps each offset below 128, so it encodes in one byte.
    entries.push_back({name, 0, i % 100, 7});
  }
  return entries;
}

TEST(Directory, OneEntryMakesOneChunkWithoutIndex) {
  const Directory directory = BuildDirectory({{"/meta", 0, 5, 10}});
  std::vector<DirectoryEntry> read;
  const std::vector<ListedChunk> chunks = ReadDirectoryPiece(directory.listing, read);
  ASSERT_EQ(chunks.size(), 1u);
  EXPECT_EQ(chunks[0].tag, "AOLL");
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].name, "/meta");
  EXPECT_EQ(read[0].offset, 5u);
  EXPECT_EQ(read[0].length, 10u);
  EXPECT_FALSE(directory.hasIndex);
  // A 32-byte header and a single 8 KB chunk: an index chunk would add another 0x2000.
  EXPECT_EQ(directory.listing.size(), 32u + 0x2000u);
  EXPECT_EQ(directory.count.size(), 32u + 0x200u);
}

TEST(Directory, FillsAChunkExactlyThenStartsAnother) {
  // Each entry takes 1 + 20 + 1 + 1 + 1 = 24 bytes (offsets below 128) and
  // every fifth one a 2-byte quickref slot; a chunk has room for
  // 0x2000 - 48 - 2 = 8142 bytes: 333 entries and 67 slots take 8126.
  const size_t perChunk = 333;
  std::vector<DirectoryEntry> entries = Entries(perChunk);
  entries.back().name = "/data/i99999/content-and-sixteen-";  // +16 bytes: the chunk is full
  entries.push_back({"/z", 0, 0, 0});                         // so this one starts the next chunk
  std::vector<DirectoryEntry> read;
  const std::vector<ListedChunk> chunks = ReadDirectoryPiece(BuildDirectory(entries).listing, read);
  // Two listing chunks and the index they make necessary. This is an ASSERT because the lines
  // below access chunks[2].
  ASSERT_EQ(chunks.size(), 3u);
  EXPECT_EQ(chunks[0].names.size(), perChunk);
  EXPECT_EQ(chunks[0].quickref.size(), 67u);
  EXPECT_EQ(chunks[1].names, std::vector<std::string>{"/z"});
  EXPECT_EQ(chunks[2].tag, "AOLI");
}

TEST(Directory, QuickrefPointsAtEveryFifthEntry) {
  // Entries of 24 bytes: entry k starts at 24 k.
  const std::pair<size_t, std::vector<uint16_t>> cases[] = {
      {1, {0}}, {4, {0}}, {5, {0}}, {6, {0, 120}}, {11, {0, 120, 240}}};
  for (const auto& [count, expected] : cases) {
    std::vector<DirectoryEntry> read;
    const std::vector<ListedChunk> chunks = ReadDirectoryPiece(BuildDirectory(Entries(count)).listing, read);
    EXPECT_EQ(chunks[0].quickref, expected) << count;
  }
}

TEST(Directory, ManyEntriesGetSeveralChunksAndAnIndex) {
  const Directory directory = BuildDirectory(Entries(900));
  std::vector<DirectoryEntry> read;
  const std::vector<ListedChunk> chunks = ReadDirectoryPiece(directory.listing, read);
  // At 333 entries a chunk, 900 entries leave 234 for the third.
  ASSERT_EQ(chunks.size(), 4u);  // 333 + 333 + 234, then the index
  EXPECT_TRUE(directory.hasIndex);
  EXPECT_EQ(directory.listingChunks, 3u);
  EXPECT_EQ(chunks[3].tag, "AOLI");
  // The index holds the first name of each listing chunk, in chunk order.
  EXPECT_EQ(chunks[3].names, (std::vector<std::string>{chunks[0].names[0], chunks[1].names[0], chunks[2].names[0]}));
  ASSERT_EQ(read.size(), 900u);
  // Offsets repeat every 100 entries, so an entry lost, doubled or moved at a chunk border, such
  // as between 332 and 333, breaks the pattern.
  for (size_t i = 0; i < read.size(); ++i) EXPECT_EQ(read[i].offset, i % 100);
  // The count chunk lists (entries of the chunk before, own entries, number).
  const std::string count = directory.count.substr(32 + 48);
  // Numbers are stored seven bits to a byte, high part first, with the top bit set on all but the
  // last byte: 333 = 2 * 128 + 77 gives 82 4D. The bytes read 0, 333, 0 for the first chunk, then
  // 333, 333 for the second. The explicit length keeps the zero bytes from ending the string.
  EXPECT_EQ(count.substr(0, 8), std::string("\x00\x82\x4D\x00\x82\x4D\x82\x4D", 8));
  // The chunk ends in a two-byte little-endian number, here 3, one for each listing chunk.
  EXPECT_EQ(directory.count.substr(directory.count.size() - 2), std::string("\x03\x00", 2));
}

TEST(Directory, ADirectoryTooLargeForTheFormatSaysWhichPartIsFullAndItsRoom) {
  try {
    // 60000 entries at 333 a chunk need 181 listing chunks. Their count records take 4 to 6 bytes
    // each, over 900 in total, which cannot fit in 512.
    BuildDirectory(Entries(60000));
    ADD_FAILURE() << "built";
  } catch (const ContainerError& error) {
    const std::string message = error.what();
    // The message is matched in pieces, so the computed chunk count and room between them are not
    // pinned.
    EXPECT_THAT(message, StartsWith("The book holds too many files for one ebook: its files and their parts take "
                                    "60000 entries in the ebook's directory, which fill "));
    EXPECT_THAT(message,
                HasSubstr(" chunks of 8 KB, and the count of those chunks, which the format keeps in a single chunk "
                          "of 512 bytes, has room for "));
    EXPECT_THAT(message, EndsWith(". Split the book into several ebooks."));
  }
}

TEST(Directory, SortsNamesIgnoringCase) {
  std::vector<DirectoryEntry> read;
  ReadDirectoryPiece(BuildDirectory({{"/meta", 0, 0, 0},
                                     {"::DataSpace/NameList", 0, 0, 0},
                                     {"/Manifest2", 0, 0, 0},
                                     {"/data/b", 0, 0, 0},
                                     {"/DATA/a", 0, 0, 0},
                                     {"/manifest", 0, 0, 0}})
                         .listing,
                     read);
  std::vector<std::string> names;
  for (const DirectoryEntry& entry : read) names.push_back(entry.name);
  // Plain byte order would put "/Manifest2" before "/data/b". "::DataSpace/NameList" comes last
  // because ':' sorts after '/'.
  EXPECT_EQ(names, (std::vector<std::string>{"/DATA/a", "/data/b", "/manifest", "/Manifest2", "/meta",
                                             "::DataSpace/NameList"}));
}

TEST(LitWriter, WritesAFileAnIndependentReaderAccepts) {
  LitWriter writer;
  writer.AddStream("/meta", "META");
  writer.AddStream("/data/i0000", "");
  writer.AddStream("/manifest", "MANIFEST");
  std::FILE* out = std::tmpfile();
  writer.WriteTo(out);
  // The size is taken from the position WriteTo leaves at the end of the output, so this must come
  // before the rewind.
  std::string bytes(static_cast<size_t>(std::ftell(out)), '\0');
  std::rewind(out);
  ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), out), bytes.size());
  std::fclose(out);

  const testing::LitFile lit(bytes);
  EXPECT_EQ(lit.Stream("/meta"), "META");
  EXPECT_EQ(lit.Stream("/manifest"), "MANIFEST");
  EXPECT_EQ(lit.Stream("/data/i0000"), "");
  // The test never adds this stream; the writer supplies it. The third 16-bit value, 12, is the
  // letter count of "Uncompressed": 6 bytes of numbers, 24 of two-byte letters and a two-byte zero
  // make 32.
  EXPECT_EQ(lit.Stream("::DataSpace/NameList"),
            std::string("\x3C\x00\x01\x00\x0C\x00U\0n\0c\0o\0m\0p\0r\0e\0s\0s\0e\0d\0\0\0", 32));
}

}  // namespace
}  // namespace tessarc
