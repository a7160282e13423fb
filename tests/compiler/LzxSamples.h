// Sections that put the LZX encoder's choices to the test, each made to
// call for one of them (long matches, stored blocks, far matches,
// repeated offsets, aligned offsets, new trees), shared by the round trips
// through our reader and through calibre's decoder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "compiler/lzx/LzxEncoder.h"

namespace tessarc::testing {

struct LzxSample {
  std::string name;
  std::string data;  // the section's bytes, already of a length readers accept
};

// Every sample: text of the lengths around frame and window ends, one
// repeated byte, random bytes, matches reaching back across the whole
// window, repeated-offset runs, text in several scripts, records whose
// distances are multiples of 8, and a window of two kinds of content.
const std::vector<LzxSample>& LzxSamples();
// The data of the sample called `name`.
const std::string& LzxSampleData(const std::string& name);

// Text of words from a small vocabulary, as compressible as prose.
std::string SampleText(size_t length, uint32_t seed = 1);
std::string RandomBytes(size_t length, uint32_t seed = 1);

struct EncodedLzx {
  std::string stream;
  std::string resetTable;
};

// `data` compressed as one LIT section (its length must be one readers
// accept), handed to the encoder `batch` windows at a time, encoded on
// `threads` threads.
EncodedLzx EncodeSection(const std::string& data, size_t batch = 8, size_t threads = kLzxThreads);

}  // namespace tessarc::testing
