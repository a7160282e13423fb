/*
 * Keeps pieces of markup end to end in one temporary file: Append hands out each piece's offset,
 * and Read takes it back with the length, so Read needs an Append that succeeded.
 */
#include "compiler/epub/EpubPageSpill.h"

#include <stdexcept>

namespace tessarc {

MarkupSpill::MarkupSpill() : file_(std::tmpfile()) {}

MarkupSpill::~MarkupSpill() {
  if (file_ != nullptr) std::fclose(file_);
}

bool MarkupSpill::Append(std::string_view bytes, uint64_t& offset) {
  // Read moves the file position, so each write first seeks back to the end of the pieces.
  if (file_ == nullptr || fseeko(file_, static_cast<off_t>(size_), SEEK_SET) != 0) return false;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
    // What part went in is overwritten by the next piece.
    std::clearerr(file_);
    return false;
  }
  offset = size_;
  size_ += bytes.size();
  return true;
}

void MarkupSpill::Read(uint64_t offset, size_t length, std::string& into) const {
  into.resize(length);
  if (std::fflush(file_) != 0 || fseeko(file_, static_cast<off_t>(offset), SEEK_SET) != 0 ||
      std::fread(into.data(), 1, length, file_) != length)
    throw std::runtime_error("a page's markup could not be read back from its temporary file");
}

}  // namespace tessarc
