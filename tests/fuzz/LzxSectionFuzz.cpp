// The threaded LZX section encoder over arbitrary sections of up to two
// windows and more (slow: most inputs grow to a few hundred kilobytes, and
// windows are encoded on several threads): whatever it writes must decode
// to the same bytes with the tests' strict reader, window by window as
// LIT readers decode it.
//
// Input: a byte k, then a piece of data. The section is the piece followed
// by k * 1024 more bytes made of copies of it, each with its first byte
// counted up, so that short inputs reach across frames and windows with
// matches at many distances.
#include <algorithm>
#include <string>

#include "compiler/LzxReader.h"
#include "compiler/LzxSamples.h"
#include "compiler/lzx/LzxEncoder.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  lumevra::fuzz::FuzzInput input(data, size);
  const size_t extra = size_t{input.Byte()} * 1024;
  const std::string piece(input.Rest());
  std::string section = piece;
  for (size_t copy = 1; !piece.empty() && section.size() < piece.size() + extra; ++copy) {
    section += piece;
    section[section.size() - piece.size()] = static_cast<char>(piece[0] + copy);
  }
  section.resize(tessarc::LzxSectionLength(std::min(section.size(), piece.size() + extra)));

  const tessarc::testing::EncodedLzx encoded = tessarc::testing::EncodeSection(section);
  try {
    lumevra::fuzz::Check(
        tessarc::testing::ReadLzx(encoded.stream, encoded.resetTable, tessarc::kLzxWindowSize) == section,
        "the section decodes to other bytes");
  } catch (const tessarc::testing::BadLzx& error) {
    lumevra::fuzz::Fail("the encoded section does not read", error.what());
  }
  return 0;
}
