// Little-endian integers, as the LZX reset table and every LIT structure
// store them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tessarc {

inline void AppendLittleEndian(std::string& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

inline void AppendU16(std::string& out, uint16_t value) { AppendLittleEndian(out, value, 2); }
inline void AppendU32(std::string& out, uint32_t value) { AppendLittleEndian(out, value, 4); }
inline void AppendU64(std::string& out, uint64_t value) { AppendLittleEndian(out, value, 8); }

// Overwrites 4 bytes at `at` (little-endian); used to patch headers.
inline void PutU32(std::string& out, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) out.at(at + i) = static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace tessarc
