// Byte-level building blocks of the LIT format (little-endian integers are
// compiler/lzx/LittleEndian.h): GUIDs, the directory's variable-length integers (ENCINT) and the markup
// characters of binary markup.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "compiler/lzx/LittleEndian.h"

namespace tessarc {

// Writes a GUID given in its usual text form "{0A9007C1-4076-11D3-8789-0000F8105754}"
// in the Windows byte layout (u32, u16, u16, then 8 single bytes).
void AppendGuid(std::string& out, std::string_view text);

// ENCINT: groups of 7 bits, most significant group first, every byte but
// the last with bit 0x80 set.
void AppendEncint(std::string& out, uint64_t value);
size_t EncintSize(uint64_t value);

// The largest value a markup character carries safely: one below the
// surrogate range, so that every length, code and number stays a valid
// Unicode scalar value in its UTF-8 form.
inline constexpr uint32_t kMaxSafeMarkupValue = 0xD7FF;

// A markup character: one code point in its normal 1-4 byte UTF-8 form.
// Throws std::out_of_range for surrogates and values above 0x10FFFF.
void AppendMarkupChar(std::string& out, uint32_t codePoint);

// Number of code points in valid UTF-8 text (continuation bytes are not
// counted).
size_t CodePointCount(std::string_view utf8);

}  // namespace tessarc
