// A small reader of ZIP archives for the tests: reads the entries in the
// order of their local headers and checks each against its CRC, the fixed
// time the writer gives every entry, and the central directory.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tessarc::testing {

struct ZipEntry {
  std::string name;
  uint32_t method = 0;  // 0 stored, 8 deflated
  std::string data;
};

std::vector<ZipEntry> ReadZip(const std::string& zip);

// The entries' contents by name.
std::map<std::string, std::string> Files(const std::vector<ZipEntry>& entries);

}  // namespace tessarc::testing
