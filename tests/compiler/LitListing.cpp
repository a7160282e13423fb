// lit_listing: prints the directory of a LIT file, one entry a line: name,
// section, offset and length. With --by-href, the internal id in every
// /data/<id> name is replaced by "[href]", the item's href from the file's
// own manifest, so that files whose writers chose different ids compare.
// With --section N, it writes section N decoded (by the tests' strict
// readers) to standard output instead.
//
//   lit_listing [--by-href | --section N] FILE.lit
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/LitReader.h"

namespace {

std::string ByHref(const std::string& name, const std::map<std::string, std::string>& hrefs) {
  const std::string prefix = "/data/";
  if (!name.starts_with(prefix)) return name;
  const std::string rest = name.substr(prefix.size());
  // Ids may hold "/" (calibre keeps the package's): try the longest first.
  std::vector<size_t> ends = {rest.size()};
  for (size_t slash = rest.rfind('/'); slash != std::string::npos && slash > 0; slash = rest.rfind('/', slash - 1))
    ends.push_back(slash);
  for (size_t end : ends) {
    const auto found = hrefs.find(rest.substr(0, end));
    if (found != hrefs.end()) return prefix + "[" + found->second + "]" + rest.substr(end);
  }
  return name;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view option = argc == 3 || argc == 4 ? argv[1] : "";
  const bool byHref = argc == 3 && option == "--by-href";
  const bool section = argc == 4 && option == "--section";
  if (argc != 2 && !byHref && !section) {
    std::fprintf(stderr, "Usage: lit_listing [--by-href | --section N] FILE.lit\n");
    return 2;
  }
  try {
    const tessarc::testing::LitFile lit = tessarc::testing::ReadLitFile(argv[argc - 1]);
    if (section) {
      const std::string& data = lit.DecodedSection(static_cast<uint32_t>(std::stoul(argv[2])));
      return std::fwrite(data.data(), 1, data.size(), stdout) == data.size() ? 0 : 1;
    }
    std::map<std::string, std::string> hrefs;
    if (byHref)
      for (const auto& group : tessarc::testing::ReadManifest(lit.Stream("/manifest")))
        for (const auto& record : group) hrefs[record.id] = record.href;
    for (const tessarc::DirectoryEntry& entry : lit.entries())
      std::printf("%s\t%u\t%llu\t%llu\n", (byHref ? ByHref(entry.name, hrefs) : entry.name).c_str(), entry.section,
                  static_cast<unsigned long long>(entry.offset), static_cast<unsigned long long>(entry.length));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "lit_listing: %s\n", error.what());
    return 1;
  }
  return 0;
}
