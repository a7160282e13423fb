// The ZIP writer of the EPUB edition: entries in order, stored or deflated,
// the same bytes every time, and entries handed over in pieces.
#include "compiler/epub/ZipWriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "compiler/ZipReader.h"

namespace tessarc {
namespace {

using testing::ReadZip;
using testing::ZipEntry;

TEST(ZipWriterTest, WritesEntriesInOrderStoredOrDeflatedAndTheSameEveryTime) {
  const std::string text(5000, 'a');
  std::string first;
  for (int run = 0; run < 2; ++run) {
    std::FILE* file = std::tmpfile();
    ZipWriter zip(file);
    zip.Add("mimetype", "application/epub+zip", ZipWriter::Method::kStored);
    zip.Add("a/b.txt", text);
    zip.Add("tiny", "x");  // deflating would make it longer: stored
    zip.Finish();
    std::string bytes(static_cast<size_t>(std::ftell(file)), '\0');
    std::rewind(file);
    ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), file), bytes.size());
    std::fclose(file);
    // Readers find the type of the container at a fixed place.
    EXPECT_EQ(bytes.substr(30, 28), "mimetypeapplication/epub+zip");
    const std::vector<ZipEntry> entries = ReadZip(bytes);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].method, 0u);
    EXPECT_EQ(entries[1].method, 8u);
    EXPECT_EQ(entries[1].data, text);
    EXPECT_EQ(entries[2].method, 0u);
    if (run == 0)
      first = bytes;
    else
      EXPECT_EQ(bytes, first);
  }
}

// Entries handed over in pieces are gathered and deflated whole up to a
// limit, and deflated as they come beyond it; both read back the same.
TEST(ZipWriterTest, EntriesInPiecesReadBackWholeOnEitherSideOfTheGatheringLimit) {
  std::string line;
  for (int word = 0; word < 4000; ++word) line += "word" + std::to_string(word * 7919 % 1000) + ' ';
  const size_t sizes[] = {0, 100, ZipWriter::kWholeEntryBytes, ZipWriter::kWholeEntryBytes + 1,
                          ZipWriter::kWholeEntryBytes + 3 * line.size()};
  std::FILE* file = std::tmpfile();
  ZipWriter zip(file);
  std::vector<std::string> texts;
  for (const size_t size : sizes) {
    std::string text;
    while (text.size() < size) text += line;
    text.resize(size);
    zip.AddInPieces("entry" + std::to_string(texts.size()), [&](const ZipWriter::Pieces& pieces) {
      for (size_t at = 0; at < text.size(); at += line.size()) pieces(std::string_view(text).substr(at, line.size()));
    });
    texts.push_back(std::move(text));
  }
  zip.Add("after", "the entry after the streamed ones");
  zip.Finish();
  std::string bytes(static_cast<size_t>(std::ftell(file)), '\0');
  std::rewind(file);
  ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), file), bytes.size());
  std::fclose(file);
  const std::vector<ZipEntry> entries = ReadZip(bytes);
  ASSERT_EQ(entries.size(), texts.size() + 1);
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(entries[i].name, "entry" + std::to_string(i));
    EXPECT_TRUE(entries[i].data == texts[i]) << "entry " << i << " of " << texts[i].size() << " bytes";
  }
  EXPECT_EQ(entries.back().data, "the entry after the streamed ones");
}

TEST(ZipWriter, AFailedWriteSaysTheSystemsReason) {
  // A full disk, unbuffered so that the first write meets it.
  std::FILE* full = std::fopen("/dev/full", "wb");
  if (full == nullptr) GTEST_SKIP() << "no /dev/full";
  std::setvbuf(full, nullptr, _IONBF, 0);
  try {
    ZipWriter zip(full);
    zip.Add("mimetype", "application/epub+zip", ZipWriter::Method::kStored);
    ADD_FAILURE() << "written";
  } catch (const ZipError& error) {
    EXPECT_EQ(std::string(error.what()), "the EPUB could not be written (No space left on device)");
  }
  std::fclose(full);
}

}  // namespace
}  // namespace tessarc
