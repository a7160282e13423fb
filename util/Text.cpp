/*
 * Byte-level helpers for searching, trimming, line handling and path names. Case folding touches
 * only A to Z, so the bytes of multi-byte UTF-8 characters pass unchanged. The comparisons build
 * on one another down to the single-character fold, and the trimming family rests on one view into
 * the caller's text, which must outlive that view. Line counting and line splitting walk the text
 * by the same rules and have to change together.
 */
#include "util/Text.h"

#include <cstdint>
#include <cstring>

namespace lumevra {

long long FindFrom(std::string_view pattern, std::string_view text, long long start, int mode) {
  if (text.empty() || pattern.empty()) return 0;
  if (mode != kIgnoreCase && mode != kExactCase) return 0;

  const long long textLength = static_cast<long long>(text.size());
  const long long patternLength = static_cast<long long>(pattern.size());
  // The last 1-based position where the pattern still fits: a text of 10 and a pattern of 3 give
  // 8. It falls below 1 when the pattern is longer than the text.
  const long long last = textLength - patternLength + 1;
  if (start > last) start = last;
  // Raised to 1 after the upper limit is applied, so for a pattern too long to fit, start ends up
  // beyond last and the loop never runs.
  if (start < 1) start = 1;

  const bool fold = mode == kIgnoreCase;
  auto same = [fold](char a, char b) { return fold ? AsciiLower(a) == AsciiLower(b) : a == b; };

  for (long long p = start; p <= last; ++p) {
    const char* at = text.data() + (p - 1);
    if (!same(at[0], pattern[0])) continue;
    long long i = 1;
    while (i < patternLength && same(at[i], pattern[i])) ++i;
    if (i == patternLength) return p;
  }
  return 0;
}

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string AsciiLower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = AsciiLower(c);
  return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  return true;
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

bool StartsWithIgnoreCase(std::string_view text, size_t at, std::string_view prefix) {
  // The bounds test comes first because substr throws when its start is past the end.
  return at <= text.size() && StartsWithIgnoreCase(text.substr(at), prefix);
}

std::string_view TrimmedView(std::string_view text) {
  size_t first = 0, last = text.size();
  while (first < last && IsHtmlSpace(text[first])) ++first;
  while (last > first && IsHtmlSpace(text[last - 1])) --last;
  return text.substr(first, last - first);
}

std::string Trimmed(std::string_view text) { return std::string(TrimmedView(text)); }

std::string Collapsed(std::string_view text) {
  std::string out;
  bool space = false;
  for (char c : TrimmedView(text)) {
    if (IsHtmlSpace(c)) {
      space = true;
      continue;
    }
    // A run of white space is only remembered until the next other character, so "a \n b" gives "a
    // b". Trimming beforehand keeps a blank from being written at the front.
    if (space) out.push_back(' ');
    space = false;
    out.push_back(c);
  }
  return out;
}

bool IsBlank(std::string_view text) { return TrimmedView(text).empty(); }

size_t FindByteBelow(std::string_view text, size_t from, unsigned char limit) {
  // Subtracting `limit` from each byte of eight borrows into its top bit
  // only where the byte was below; ~eight rules out bytes whose top bit was
  // set already.
  constexpr uint64_t kOnes = 0x0101010101010101u;
  const uint64_t limits = limit * kOnes;
  size_t at = from;
  for (uint64_t eight = 0; at + 8 <= text.size(); at += 8) {
    // Copied rather than read through a pointer cast, since the position need not be aligned for a
    // 64-bit value.
    std::memcpy(&eight, text.data() + at, 8);
    // With limit 0x20, byte 0x1F becomes 0xFF and is flagged, while 0x20 becomes 0 and is not. A
    // borrow can also flag a neighbouring byte, so this only tells that the group holds a match;
    // the loop below finds where.
    if (((eight - limits) & ~eight & 0x80 * kOnes) != 0) break;
  }
  while (at < text.size() && static_cast<unsigned char>(text[at]) >= limit) ++at;
  return at;
}

size_t CountLines(std::string_view text) {
  size_t count = 0;
  size_t begin = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      ++count;
      // Steps over the LF of a CR LF pair, which would otherwise count as a second, empty line.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      begin = i + 1;
    }
  }
  return count + (begin < text.size() ? 1 : 0);
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  // Counted first: the list is made once at its size, never regrown.
  lines.reserve(CountLines(text));
  size_t begin = 0;
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.emplace_back(text.substr(begin, i - begin));
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      begin = ++i;
    } else {
      ++i;
    }
  }
  if (begin < text.size()) lines.emplace_back(text.substr(begin));
  return lines;
}

std::string JoinLinesCrLf(const std::vector<std::string>& lines) {
  size_t total = 0;
  for (const auto& line : lines) total += line.size() + 2;
  std::string out;
  out.reserve(total);
  for (const auto& line : lines) {
    out += line;
    out += "\r\n";
  }
  return out;
}

std::string ExtensionOf(std::string_view name) {
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return {};
  // Rejects a dot that belongs to a folder: "a.b/c" has no extension.
  if (name.find_first_of("/\\:", dot + 1) != std::string_view::npos) return {};
  return std::string(name.substr(dot));
}

std::string FileNamePart(std::string_view path) {
  const size_t sep = path.find_last_of("/\\");
  return std::string(sep == std::string_view::npos ? path : path.substr(sep + 1));
}

std::string FolderPart(std::string_view path) {
  const size_t sep = path.find_last_of("/\\");
  return sep == std::string_view::npos ? std::string() : std::string(path.substr(0, sep + 1));
}

std::string WithTrailingSeparator(std::string_view folder) {
  std::string out(folder);
  if (out.empty() || (out.back() != '/' && out.back() != '\\')) out += '/';
  return out;
}

bool StartsWithDrive(std::string_view name) {
  return name.size() >= 2 && name[1] == ':' &&
         ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
}

bool IsUnsafeListedName(std::string_view name) {
  if (name.empty()) return true;
  if (name.front() == '/' || name.front() == '\\') return true;
  if (StartsWithDrive(name)) return true;
  size_t begin = 0;
  // Runs up to and including the size so that a part after a final separator is looked at too;
  // after the last part begin is size + 1, which ends the loop.
  while (begin <= name.size()) {
    size_t end = name.find_first_of("/\\", begin);
    if (end == std::string_view::npos) end = name.size();
    // Only a whole part counts: "a/../b" is caught, "a..b" is not.
    if (name.substr(begin, end - begin) == "..") return true;
    begin = end + 1;
  }
  return false;
}

}  // namespace lumevra
