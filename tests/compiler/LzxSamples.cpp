#include "compiler/LzxSamples.h"

#include <algorithm>
#include <random>
#include <stdexcept>

#include "compiler/lzx/LzxEncoder.h"

namespace tessarc::testing {

namespace {

// `length` bytes as the compiler stores a section of that length: one
// unused byte more when readers would refuse it.
std::string AsSection(std::string data) {
  data.resize(LzxSectionLength(data.size()), '\0');
  return data;
}

// Phrases in several scripts, each a few dozen bytes of UTF-8.
constexpr const char* kPhrases[] = {
    "The quick brown fox jumps over the lazy dog. ",
    "\xCE\x97 \xCE\xB3\xCF\x81\xCE\xAE\xCE\xB3\xCE\xBF\xCF\x81\xCE\xB7 \xCE\xBA\xCE\xB1\xCF\x86\xCE\xB5 "
    "\xCE\xB1\xCE\xBB\xCE\xB5\xCF\x80\xCE\xBF\xCF\x8D. ",  // Greek
    "\xD0\x91\xD1\x8B\xD1\x81\xD1\x82\xD1\x80\xD0\xB0\xD1\x8F \xD0\xBB\xD0\xB8\xD1\x81\xD0\xB0 "
    "\xD0\xBF\xD1\x80\xD1\x8B\xD0\xB3\xD0\xB0\xD0\xB5\xD1\x82. ",                                           // Russian
    "\xD8\xA7\xD9\x84\xD8\xAB\xD8\xB9\xD9\x84\xD8\xA8 \xD8\xA7\xD9\x84\xD8\xB3\xD8\xB1\xD9\x8A\xD8\xB9. ",  // Arabic
    "\xD7\xA9\xD7\x95\xD7\xA2\xD7\x9C \xD7\x9E\xD7\x94\xD7\x99\xD7\xA8. ",                                  // Hebrew
    "\xE0\xA4\xA4\xE0\xA5\x87\xE0\xA4\x9C "
    "\xE0\xA4\xB2\xE0\xA5\x8B\xE0\xA4\xAE\xE0\xA4\xA1\xE0\xA5\x80\xE0\xA5\xA4 ",                         // Hindi
    "\xE6\x95\x8F\xE6\x8D\xB7\xE7\x9A\x84\xE6\xA3\x95\xE8\x89\xB2\xE7\x8B\x90\xE7\x8B\xB8\xE3\x80\x82",  // Chinese
    "\xE7\xB4\xA0\xE6\x97\xA9\xE3\x81\x84\xE8\x8C\xB6\xE8\x89\xB2\xE3\x81\xAE\xE7\x8B\x90\xE3\x80\x82",  // Japanese
    "\xEB\xB9\xA0\xEB\xA5\xB8 \xEA\xB0\x88\xEC\x83\x89 \xEC\x97\xAC\xEC\x9A\xB0. ",                      // Korean
};

// Phrases in random order, cut at `length` bytes.
std::string ScriptsText(size_t length) {
  std::mt19937 random(7);
  std::string text;
  while (text.size() < length) text += kPhrases[random() % std::size(kPhrases)];
  text.resize(length);
  return text;
}

// Records of three parts, each 4 new bytes, 8 bytes copied from the same
// place 1, 2 or 3 records back, 1 new byte and 4 more bytes from there:
// the copies take turns at three distances, which the repeated offsets
// R0-R2 code best.
std::string RepeatedOffsetRuns(size_t records) {
  constexpr size_t kPart = 17, kRecord = 3 * kPart;
  std::string data = RandomBytes(3 * kRecord, 3);
  std::mt19937 random(4);
  for (size_t r = 3; r < records; ++r)
    for (size_t part = 0; part < 3; ++part) {
      const size_t from = data.size() - (part + 1) * kRecord;
      for (int i = 0; i < 4; ++i) data.push_back(static_cast<char>(random()));
      data.append(data, from + 4, 8);
      data.push_back(static_cast<char>(random()));
      data.append(data, from + 13, 4);
    }
  return data;
}

// 64-byte records, each 8 new bytes and 56 copied from a random earlier
// record: every distance is a multiple of 64, so the low 3 bits of every
// footer are the same, which an aligned-offset tree codes in 1 bit.
std::string AlignedRecords(size_t records) {
  constexpr size_t kRecord = 64;
  std::string data = RandomBytes(64 * kRecord, 5);
  std::mt19937 random(6);
  while (data.size() < records * kRecord) {
    const size_t from = (random() % (data.size() / kRecord - 1)) * kRecord;
    for (int i = 0; i < 8; ++i) data.push_back(static_cast<char>(random()));
    data.append(data, from + 8, kRecord - 8);
  }
  return data;
}

// A window whose start (256 bytes from 0x80-0xFF) comes back 130,800
// bytes later, with ASCII text between: the only match for it reaches
// back almost the whole window.
std::string FarMatches() {
  std::string start = RandomBytes(256, 8);
  for (char& c : start) c = static_cast<char>(c | 0x80);
  std::string data = start + SampleText(130800 - 256, 9) + start;
  return data + SampleText(kLzxWindowSize - 1 - data.size(), 10);
}

// Half a window of text, then half of numbers: two blocks with their own
// trees cost less than one for both.
std::string TwoKinds() {
  std::string numbers;
  std::mt19937 random(11);
  while (numbers.size() < kLzxWindowSize / 2) numbers += std::to_string(random() % 100000) + ";";
  return SampleText(kLzxWindowSize / 2, 12) + numbers.substr(0, kLzxWindowSize / 2 - 1);
}

std::vector<LzxSample> MakeSamples() {
  std::vector<LzxSample> samples;
  for (size_t length : {0x0, 0x1, 0x7FFF, 0x8000, 0x8001, 0x1FFFF, 0x20000, 0x20001, 0x40000})
    samples.push_back({"text-" + std::to_string(length), AsSection(SampleText(length))});
  samples.push_back({"one-repeated-byte", AsSection(std::string(0x30000, 'a'))});
  samples.push_back({"random", AsSection(RandomBytes(0x30000))});
  samples.push_back({"far-matches", AsSection(FarMatches())});
  samples.push_back({"repeated-offsets", AsSection(RepeatedOffsetRuns(1000))});
  samples.push_back({"scripts", AsSection(ScriptsText(0x28000))});
  samples.push_back({"aligned-records", AsSection(AlignedRecords(2000))});
  samples.push_back({"two-kinds", AsSection(TwoKinds())});
  return samples;
}

}  // namespace

std::string SampleText(size_t length, uint32_t seed) {
  static const char* const kWords[] = {"the",   "morning", "was",   "grey",  "and",    "quiet",   "while",
                                       "she",   "walked",  "along", "river", "of",     "letters", "that",
                                       "never", "came",    "house", "where", "every",  "window",  "looked",
                                       "out",   "on",      "same",  "old",   "garden", "Emma",    "said"};
  std::mt19937 random(seed);
  std::string text;
  while (text.size() < length) {
    text += kWords[random() % std::size(kWords)];
    text += random() % 12 == 0 ? ". " : " ";
  }
  text.resize(length);
  return text;
}

std::string RandomBytes(size_t length, uint32_t seed) {
  std::mt19937 random(seed);
  std::string bytes(length, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

const std::vector<LzxSample>& LzxSamples() {
  static const std::vector<LzxSample> samples = MakeSamples();
  return samples;
}

const std::string& LzxSampleData(const std::string& name) {
  for (const LzxSample& sample : LzxSamples())
    if (sample.name == name) return sample.data;
  throw std::out_of_range("no LZX sample " + name);
}

EncodedLzx EncodeSection(const std::string& data, size_t batch, size_t threads) {
  LzxSectionEncoder encoder(threads);
  EncodedLzx encoded;
  for (size_t at = 0; at < data.size(); at += batch * kLzxWindowSize)
    encoded.stream += encoder.EncodeWindows(std::string_view(data).substr(at, batch * kLzxWindowSize));
  encoded.resetTable = encoder.ResetTable();
  return encoded;
}

}  // namespace tessarc::testing
