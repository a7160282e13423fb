/*
 * Builds the wording of warnings; file names and quoted values are cut to a bounded length, the
 * message itself is not.
 */
#include "compiler/Warnings.h"

namespace tessarc {

std::string Shortened(std::string_view text) {
  if (text.size() <= kMaxQuotedLength) return std::string(text);
  // Here text[cut] exists, as the text is longer; a three-byte character at bytes 299 to 301 moves
  // cut from 300 to 299.
  size_t cut = kMaxQuotedLength;
  // Back to the start of a UTF-8 sequence.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut)) + "...";
}

std::string Quoted(std::string_view text) { return '"' + Shortened(text) + '"'; }

std::string Located(const Place& place, std::string_view message) {
  std::string located = Shortened(place.file);
  if (place.line > 0) located += ", line " + std::to_string(place.line);
  return located + ": " + std::string(message);
}

}  // namespace tessarc
