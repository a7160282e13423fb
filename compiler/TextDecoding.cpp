#include "compiler/TextDecoding.h"

#include <iconv.h>

#include <cerrno>

#include "util/Text.h"

namespace tessarc {

namespace {

// Windows-1252 0x80-0x9F; the five unassigned bytes keep their C1 code
// point, as Windows itself maps them.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

void AppendUtf8(std::string& out, uint32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

bool IsCp1252Alias(const std::string& lower) {
  return lower == "windows-1252" || lower == "cp1252" || lower == "iso-8859-1" ||
         lower == "iso8859-1" || lower == "latin1" || lower == "latin-1" ||
         lower == "us-ascii" || lower == "ascii";
}

bool IsUtf8Alias(const std::string& lower) { return lower == "utf-8" || lower == "utf8"; }

// A file whose declaration can be read as ASCII is not in a 16- or 32-bit
// encoding, whatever the declaration says; only a byte-order mark tells.
bool IsWideEncoding(const std::string& lower) {
  return lower.starts_with("utf-16") || lower.starts_with("utf-32") || lower.starts_with("ucs");
}

// The length of the valid UTF-8 sequence at `at` (shortest form, no
// surrogate, at most U+10FFFF), or 0 when none starts there.
size_t ValidSequenceLength(std::string_view bytes, size_t at) {
  const unsigned char c = static_cast<unsigned char>(bytes[at]);
  if (c < 0x80) return 1;
  size_t length;
  uint32_t min;
  uint32_t value;
  if ((c & 0xE0) == 0xC0) {
    length = 2, min = 0x80, value = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    length = 3, min = 0x800, value = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    length = 4, min = 0x10000, value = c & 0x07;
  } else {
    return 0;
  }
  if (at + length > bytes.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    const unsigned char next = static_cast<unsigned char>(bytes[at + k]);
    if ((next & 0xC0) != 0x80) return 0;
    value = (value << 6) | (next & 0x3F);
  }
  if (value < min || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  return length;
}

// Replaces each byte that starts no valid sequence with U+FFFD. (glibc's
// iconv cannot do this: it passes the obsolete 5- and 6-byte forms and code
// points beyond U+10FFFF through from UTF-8 to UTF-8.)
std::string RepairedUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  size_t i = 0;
  while (i < bytes.size()) {
    const size_t length = ValidSequenceLength(bytes, i);
    if (length == 0) {
      out.append(kReplacementCharacter);
      ++i;
    } else {
      out.append(bytes.substr(i, length));
      i += length;
    }
  }
  return out;
}

// Converts with iconv, replacing undecodable bytes; what glibc writes for
// code points beyond U+10FFFF is replaced too. False when iconv does not
// know the charset.
bool IconvToUtf8(std::string_view bytes, const std::string& charset, std::string& out) {
  iconv_t cd = iconv_open("UTF-8", charset.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  char* in = const_cast<char*>(bytes.data());
  size_t inLeft = bytes.size();
  char buffer[4096];
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    const size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, static_cast<size_t>(outPtr - buffer));
    if (result == static_cast<size_t>(-1) && errno != E2BIG) {
      // Invalid or truncated sequence: replace one byte and go on.
      out.append(kReplacementCharacter);
      ++in;
      --inLeft;
    }
  }
  iconv_close(cd);
  if (!IsValidUtf8(out)) out = RepairedUtf8(out);
  return true;
}

// The value after "name=" (quotes and blanks skipped) at `at`.
std::string ValueAfterEquals(std::string_view text, size_t at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  if (at >= text.size() || text[at] != '=') return "";
  ++at;
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '"' || text[at] == '\''))
    ++at;
  size_t end = at;
  while (end < text.size() && std::string_view(" \t\r\n\"';>/").find(text[end]) == std::string_view::npos)
    ++end;
  return std::string(text.substr(at, end - at));
}

bool IsRefusedControl(char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r'; }

// Finds a pattern given in lower case, ignoring ASCII case.
size_t FindIgnoreCase(std::string_view text, std::string_view lowerPattern, size_t from) {
  const char first = lowerPattern.front();
  for (size_t at = from; at + lowerPattern.size() <= text.size(); ++at)
    if (lumevra::AsciiLower(text[at]) == first &&
        lumevra::EqualsIgnoreCase(text.substr(at, lowerPattern.size()), lowerPattern))
      return at;
  return std::string_view::npos;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size();) {
    const size_t length = ValidSequenceLength(bytes, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (char ch : bytes) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      out.push_back(ch);
    } else if (c < 0xA0) {
      AppendUtf8(out, kCp1252High[c - 0x80]);
    } else {
      AppendUtf8(out, c);
    }
  }
  return out;
}

std::string XmlDeclaredEncoding(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  if (!bytes.starts_with("<?xml")) return "";
  const size_t end = bytes.find("?>");
  const std::string_view declaration = bytes.substr(0, end);
  const size_t at = declaration.find("encoding");
  if (at == std::string_view::npos) return "";
  return ValueAfterEquals(declaration, at + 8);
}

CharsetDeclaration HtmlDeclaredCharset(std::string_view bytes) {
  // Browsers look for the declaration near the start; so do we.
  const std::string_view head = bytes.substr(0, 16384);
  for (size_t at = FindIgnoreCase(head, "<meta", 0); at != std::string_view::npos;
       at = FindIgnoreCase(head, "<meta", at + 5)) {
    const size_t close = head.find('>', at);
    const std::string_view tag = head.substr(at, close == std::string_view::npos ? head.npos : close - at);
    const size_t charset = FindIgnoreCase(tag, "charset", 0);
    if (charset == std::string_view::npos) continue;
    std::string value = ValueAfterEquals(tag, charset + 7);
    if (!value.empty()) return {std::move(value), at};
  }
  return {XmlDeclaredEncoding(bytes), 0};
}

DecodedText DecodeToUtf8(std::string bytes, std::string_view declared) {
  DecodedText result;
  if (bytes.starts_with("\xEF\xBB\xBF")) {
    result.utf8 = RepairedUtf8(std::string_view(bytes).substr(3));
    return result;
  }
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    IconvToUtf8(std::string_view(bytes).substr(2), bytes[0] == '\xFF' ? "UTF-16LE" : "UTF-16BE", result.utf8);
    return result;
  }
  std::string charset = lumevra::AsciiLower(declared);
  if (IsWideEncoding(charset)) charset.clear();
  if (!charset.empty() && !IsUtf8Alias(charset) && !IsCp1252Alias(charset)) {
    if (IconvToUtf8(bytes, charset, result.utf8)) return result;
    result.unknownCharset = std::string(declared);
  }
  if (IsCp1252Alias(charset)) {
    result.utf8 = Cp1252ToUtf8(bytes);
  } else if (IsValidUtf8(bytes)) {
    result.utf8 = std::move(bytes);
  } else if (IsUtf8Alias(charset)) {
    result.utf8 = RepairedUtf8(bytes);
  } else {
    result.utf8 = Cp1252ToUtf8(bytes);
  }
  return result;
}

std::string WithoutControlCharacters(std::string_view utf8) {
  std::string out(utf8);
  std::erase_if(out, IsRefusedControl);
  return out;
}

void TidyText(std::string& utf8) {
  size_t kept = 0;
  for (size_t i = 0; i < utf8.size(); ++i) {
    char c = utf8[i];
    if (c == '\r') {
      if (i + 1 < utf8.size() && utf8[i + 1] == '\n') continue;
      c = '\n';
    } else if (IsRefusedControl(c)) {
      continue;
    }
    utf8[kept++] = c;
  }
  utf8.resize(kept);
}

}  // namespace tessarc
