// A small writer of ZIP archives, as EPUB needs them: entries in the order
// they are added, each stored or deflated (libdeflate; zlib for an entry too
// large to hold whole), every time stamp the same fixed date, no extra
// fields. The same entries always give the same bytes.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct libdeflate_compressor;

namespace tessarc {

class ZipError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ZipWriter {
 public:
  enum class Method { kStored, kDeflated };

  // Entries are written to `out` as they are added; the central directory
  // follows at Finish.
  explicit ZipWriter(std::FILE* out);
  ~ZipWriter();
  ZipWriter(const ZipWriter&) = delete;
  ZipWriter& operator=(const ZipWriter&) = delete;

  // Adds an entry named `name` (UTF-8, "/" between folders). Throws
  // ZipError when writing fails or the archive would pass 4 GiB.
  void Add(std::string_view name, std::string_view data, Method method = Method::kDeflated);
  // Adds a deflated entry whose data `produce` hands, piece by piece, to
  // the function it is given. Up to kWholeEntryBytes are gathered and
  // deflated whole; a larger entry is deflated as it comes, and no whole
  // copy of it is kept. The output must be seekable (the sizes are written
  // into the header afterwards).
  static constexpr size_t kWholeEntryBytes = 4 << 20;
  using Pieces = std::function<void(std::string_view)>;
  void AddInPieces(std::string_view name, const std::function<void(const Pieces&)>& produce);
  // Writes the central directory; the archive is complete after this.
  void Finish();

 private:
  struct Entry {
    std::string name;
    uint32_t crc = 0;
    uint32_t compressedSize = 0;
    uint32_t size = 0;
    uint16_t method = 0;
    uint32_t offset = 0;
  };
  class StreamedEntry;
  void Write(std::string_view bytes);
  std::string LocalHeader(const struct Entry& entry) const;

  std::FILE* out_;
  libdeflate_compressor* compressor_;
  // An entry's pieces gathered, and its deflated bytes: kept from entry to
  // entry, so that the pages of a book do not each ask for new memory.
  std::string gathered_, deflated_;
  uint64_t position_ = 0;
  std::vector<Entry> entries_;
};

}  // namespace tessarc
