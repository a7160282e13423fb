#include <gtest/gtest.h>

#include <cmath>

#include "compiler/AllocationCount.h"
#include "compiler/LzxReader.h"
#include "compiler/LzxSamples.h"
#include "compiler/lit/Bytes.h"
#include "compiler/lzx/HuffmanCode.h"
#include "compiler/lzx/LzxEncoder.h"

namespace tessarc {
namespace {

using testing::EncodedLzx;
using testing::EncodeSection;
using testing::LzxSampleData;
using testing::LzxStats;
using testing::ReadLzx;

// Decodes a section with the strict reader; fails the test on any fault.
LzxStats RoundTrip(const std::string& data) {
  const EncodedLzx encoded = EncodeSection(data);
  LzxStats stats;
  std::string decoded;
  try {
    decoded = ReadLzx(encoded.stream, encoded.resetTable, kLzxWindowSize, &stats);
  } catch (const testing::BadLzx& error) {
    ADD_FAILURE() << error.what();
  }
  EXPECT_TRUE(decoded == data) << "decoded " << decoded.size() << " of " << data.size() << " bytes";
  return stats;
}

TEST(Lzx, EverySampleRoundTripsThroughTheStrictReader) {
  for (const testing::LzxSample& sample : testing::LzxSamples()) {
    SCOPED_TRACE(sample.name);
    const LzxStats stats = RoundTrip(sample.data);
    const EncodedLzx encoded = EncodeSection(sample.data);
    // Everything but random bytes and single bytes compresses to well
    // under half.
    if (sample.name == "random") {
      EXPECT_EQ(stats.verbatimBlocks + stats.alignedBlocks, 0);
    } else if (sample.data.size() > 1) {
      EXPECT_LT(encoded.stream.size(), sample.data.size() / 2);
      EXPECT_GT(stats.verbatimBlocks + stats.alignedBlocks, 0);
    }
  }
}

TEST(Lzx, OneRepeatedByteTakesLongestMatchesThatStopAtFrameEnds) {
  // The reader refuses a match that crosses a frame end: each frame must
  // start a token of its own, where its reset-table entry points.
  const std::string& data = LzxSampleData("one-repeated-byte");
  const LzxStats stats = RoundTrip(data);
  EXPECT_EQ(stats.longestMatch, 257u);
  // Two windows of a few hundred bytes: 257-byte matches at R0 all along.
  EXPECT_LT(EncodeSection(data).stream.size(), 1000u);
  EXPECT_GT(stats.repeatedOffsetMatches[0], 700);
}

TEST(Lzx, RandomBytesAreStoredOneBlockPerWindow) {
  const std::string& data = LzxSampleData("random");
  const LzxStats stats = RoundTrip(data);
  EXPECT_EQ(stats.uncompressedBlocks, 2);
  EXPECT_EQ(stats.matches, 0);
  // 16 bytes of header per window.
  EXPECT_EQ(EncodeSection(data).stream.size(), data.size() + 2 * 16);
}

TEST(Lzx, MatchesReachBackAcrossTheWholeWindow) {
  const LzxStats stats = RoundTrip(LzxSampleData("far-matches"));
  EXPECT_EQ(stats.farthestMatch, 130800u);
}

TEST(Lzx, RunsAtTakenTurnsDistancesUseAllThreeRepeatedOffsets) {
  const LzxStats stats = RoundTrip(LzxSampleData("repeated-offsets"));
  for (int r = 0; r < 3; ++r) EXPECT_GT(stats.repeatedOffsetMatches[r], 100) << "R" << r << " of " << stats.matches;
}

TEST(Lzx, ChoosesAlignedOffsetBlocksWhereTheyPay) {
  // Distances that are multiples of 64: aligned-offset blocks. Text:
  // verbatim blocks only.
  const LzxStats records = RoundTrip(LzxSampleData("aligned-records"));
  EXPECT_GT(records.alignedBlocks, 0);
  const LzxStats text = RoundTrip(LzxSampleData("text-131072"));
  EXPECT_EQ(text.alignedBlocks, 0);
  EXPECT_GT(text.verbatimBlocks, 0);
}

TEST(Lzx, StartsANewBlockWhenTheContentChanges) {
  // Text of words, then numbers: one window, two blocks with their own
  // trees. A window of text alone stays one block.
  EXPECT_GE(RoundTrip(LzxSampleData("two-kinds")).verbatimBlocks, 2);
  EXPECT_EQ(RoundTrip(testing::SampleText(kLzxWindowSize - 1)).verbatimBlocks, 1);
}

TEST(Lzx, TheSameInputGivesTheSameBytes) {
  // Whether the windows come one at a time or all at once, and on how
  // many threads, changes nothing.
  const std::string& data = LzxSampleData("scripts");
  const EncodedLzx once = EncodeSection(data);
  for (const auto& [batch, threads] : {std::pair<size_t, size_t>{1, 1}, {8, 1}, {8, 4}, {3, 2}}) {
    const EncodedLzx other = EncodeSection(data, batch, threads);
    EXPECT_EQ(other.stream, once.stream) << batch << " windows at a time on " << threads << " threads";
    EXPECT_EQ(other.resetTable, once.resetTable);
  }
  EXPECT_EQ(EncodeSection(data).stream, once.stream);
}

TEST(Lzx, EncoderAndReaderRefuseWhatReadersCannotRead) {
  // Windows are full except the last; a section of an exact multiple of
  // the window fails in the independent reader.
  LzxSectionEncoder encoder;
  encoder.EncodeWindows(testing::SampleText(100));
  EXPECT_THROW(encoder.EncodeWindows(testing::SampleText(100)), std::logic_error);
  EXPECT_THROW(EncodeLzxWindow(std::string(kLzxWindowSize + 1, 'a')), std::logic_error);
  const std::string exact = testing::SampleText(kLzxWindowSize);
  const EncodedLzx encoded = EncodeSection(exact);
  EXPECT_THROW(ReadLzx(encoded.stream, encoded.resetTable, kLzxWindowSize), testing::BadLzx);
  // Streams cut short, with a reset table that agrees: compressed (the
  // last word gone), and stored (the pad byte gone).
  for (const auto& [data, cut] : {std::pair{LzxSampleData("text-32769"), 2}, std::pair{std::string("abc"), 1}}) {
    EncodedLzx shortened = EncodeSection(data);
    shortened.stream.resize(shortened.stream.size() - cut);
    PutU32(shortened.resetTable, 24, static_cast<uint32_t>(shortened.stream.size()));
    EXPECT_THROW(ReadLzx(shortened.stream, shortened.resetTable, kLzxWindowSize), testing::BadLzx) << data.size();
  }
}

TEST(Lzx, WindowsAfterTheFirstBatchAskForNoLargeBlocks) {
  // Text, then random bytes (which compress worst and are stored), then
  // text again: after the first batch the encoders' tables and every
  // window's stream keep their memory, and the only large block is the
  // batch's returned stream.
  const std::string text = testing::SampleText(4 * kLzxWindowSize, 7);
  const std::string random = testing::RandomBytes(4 * kLzxWindowSize, 7);
  LzxSectionEncoder encoder(kLzxThreads);
  encoder.EncodeWindows(text);
  for (const std::string* batch : {&random, &text}) {
    const testing::Allocations before = testing::AllocationsSoFar();
    encoder.EncodeWindows(*batch);
    EXPECT_LE((testing::AllocationsSoFar() - before).large, 1u);
  }
}

TEST(HuffmanCode, LengthsMakeCompleteCodesWithinTheLimit) {
  std::vector<uint32_t> fibonacci(30);
  fibonacci[0] = fibonacci[1] = 1;
  for (size_t i = 2; i < fibonacci.size(); ++i) fibonacci[i] = fibonacci[i - 1] + fibonacci[i - 2];
  const std::vector<std::pair<std::vector<uint32_t>, int>> cases = {
      {{}, 16},                      // nothing used: two symbols are made up
      {{0, 0, 9, 0}, 16},            // one used symbol gets a partner
      {{5, 5, 5, 5}, 16},            // equal weights: equal lengths
      {fibonacci, 16},               // would need 29 bits unlimited
      {fibonacci, 7},                // every symbol within 7 bits
      {{1, 100, 0, 1000, 3, 3}, 4},  //
  };
  for (const auto& [frequencies, limit] : cases) {
    std::vector<uint32_t> padded = frequencies;
    padded.resize(std::max<size_t>(padded.size(), 4), 0);
    const std::vector<uint8_t> lengths = HuffmanLengths(padded, limit);
    ASSERT_EQ(lengths.size(), padded.size());
    double kraft = 0;
    int used = 0;
    for (size_t s = 0; s < lengths.size(); ++s) {
      EXPECT_LE(lengths[s], limit);
      if (padded[s] > 0) {
        EXPECT_GT(lengths[s], 0) << "a used symbol has no code";
      }
      if (lengths[s] > 0) {
        kraft += std::ldexp(1.0, -lengths[s]);
        ++used;
      }
    }
    EXPECT_EQ(kraft, 1.0) << "the code is not complete";
    EXPECT_GE(used, 2);
    // More frequent symbols never get longer codes.
    for (size_t a = 0; a < padded.size(); ++a)
      for (size_t b = 0; b < padded.size(); ++b)
        if (padded[a] > padded[b] && padded[b] > 0) {
          EXPECT_LE(lengths[a], lengths[b]);
        }
  }
  EXPECT_EQ(HuffmanLengths(std::vector<uint32_t>{5, 5, 5, 5}, 16), (std::vector<uint8_t>{2, 2, 2, 2}));
}

TEST(HuffmanCode, CanonicalCodesCountUpInLengthThenSymbolOrder) {
  // Lengths 2, 1, 3, 3: "10", "0", "110", "111".
  EXPECT_EQ(CanonicalCodes({2, 1, 3, 3}), (std::vector<uint16_t>{0b10, 0b0, 0b110, 0b111}));
  EXPECT_EQ(CanonicalCodes({0, 2, 2, 0, 2, 2}), (std::vector<uint16_t>{0, 0b00, 0b01, 0, 0b10, 0b11}));
}

}  // namespace
}  // namespace tessarc
