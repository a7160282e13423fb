// The compiler's package reading over arbitrary package bytes: the package
// is read (markup repaired, charset decoded), the book planned against a
// folder of known files, and the package encoded as the ebook's metadata.
// Every file the book takes in must lie inside the folder, and the metadata
// must decode again with the strict decoder of the tests.
#include <filesystem>
#include <optional>
#include <string>

#include "compiler/Book.h"
#include "compiler/MarkupDecoder.h"
#include "compiler/Package.h"
#include "compiler/lit/MetaEncoder.h"
#include "fuzz/FuzzSupport.h"

namespace {

namespace fs = std::filesystem;
using lumevra::fuzz::Check;

bool IsInsideFolder(const std::string& path, const std::string& folder) {
  const std::string real = fs::canonical(path).string();
  const std::string realFolder = fs::canonical(folder).string() + "/";
  return real.starts_with(realFolder);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  tessarc::Package package;
  try {
    package = tessarc::ReadPackage(bytes);
  } catch (const tessarc::NotAPackage&) {
    return 0;
  }

  const std::string& folder = lumevra::fuzz::KnownFilesFolder();
  tessarc::WarningList warnings;
  const tessarc::Book book = tessarc::PlanBook(package, folder, "package.opf", warnings);
  for (const tessarc::BookItem& item : book.items())
    Check(IsInsideFolder(item.path, folder), "the book takes in a file outside the package folder", item.path);

  // Both forms: plain, and with the hidden attributes of the full form.
  const std::optional<std::string> guids[] = {std::nullopt, "{6F2D1C0A-3B4E-4F5A-8B6C-7D8E9FA0B1C2}"};
  for (const std::optional<std::string>& guid : guids) {
    const std::string meta = tessarc::EncodeMeta(package, book, guid);
    try {
      tessarc::testing::DecodeMarkup(meta, tessarc::testing::MarkupTables::kPackage);
    } catch (const tessarc::testing::MalformedMarkup& error) {
      lumevra::fuzz::Fail("the metadata does not decode", error.what());
    }
  }
  return 0;
}
