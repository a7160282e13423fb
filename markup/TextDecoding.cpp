#include "markup/TextDecoding.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "markup/EncodingLabels.h"
#include "util/Text.h"

namespace tessarc {

namespace {

// Windows-1252 0x80-0x9F; the five unassigned bytes keep their C1 code
// point, as Windows itself maps them.
constexpr char16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";
constexpr std::string_view kEuroSign = "\xE2\x82\xAC";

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

// Counts the U+FFFD written for undecodable bytes.
struct Undecodable {
  size_t count = 0;
  size_t first = std::string::npos;
  void Replace(std::string& out) {
    if (count++ == 0) first = out.size();
    out.append(kReplacementCharacter);
  }
};

// The length of the valid UTF-8 sequence at `at` (shortest form, no
// surrogate, at most U+10FFFF); otherwise 0, with `prefix` set to the
// length of the longest start of a valid sequence there (at least 1),
// which is one undecodable sequence.
size_t ValidSequenceLength(std::string_view bytes, size_t at, size_t& prefix) {
  const unsigned char c = static_cast<unsigned char>(bytes[at]);
  prefix = 1;
  if (c < 0x80) return 1;
  size_t length;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (c >= 0xC2 && c <= 0xDF) {
    length = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    length = 3;
    if (c == 0xE0) low = 0xA0;
    if (c == 0xED) high = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    length = 4;
    if (c == 0xF0) low = 0x90;
    if (c == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  for (size_t k = 1; k < length; ++k) {
    if (at + k >= bytes.size()) return 0;
    const unsigned char next = static_cast<unsigned char>(bytes[at + k]);
    if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return 0;
    prefix = k + 1;
  }
  return length;
}

// Replaces each undecodable sequence with one U+FFFD.
std::string RepairedUtf8(std::string_view bytes, Undecodable& undecodable) {
  std::string out;
  out.reserve(bytes.size());
  size_t i = 0;
  while (i < bytes.size()) {
    size_t prefix;
    const size_t length = ValidSequenceLength(bytes, i, prefix);
    if (length == 0) {
      undecodable.Replace(out);
      i += prefix;
    } else {
      out.append(bytes.substr(i, length));
      i += length;
    }
  }
  return out;
}

// The bytes that start a two-byte character in the double-byte encodings.
// An undecodable pair whose second byte is not ASCII is one undecodable
// sequence; an ASCII second byte is kept as the character it is.
bool IsLeadByte(std::string_view encoding, unsigned char c) {
  if (encoding == "Shift_JIS") return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
  if (encoding == "EUC-JP") return c == 0x8E || c == 0x8F || (c >= 0xA1 && c <= 0xFE);
  if (encoding == "GBK" || encoding == "gb18030" || encoding == "Big5" || encoding == "EUC-KR")
    return c >= 0x81 && c <= 0xFE;
  return false;
}

// Converts with glibc's iconv, replacing undecodable bytes; what glibc
// writes for code points beyond U+10FFFF is replaced too. Null when iconv
// does not know the converter.
std::optional<std::string> IconvToUtf8(std::string_view bytes, const std::string& converter, std::string_view encoding,
                                       Undecodable& undecodable) {
  iconv_t cd = iconv_open("UTF-8", converter.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  const bool isGb = encoding == "GBK" || encoding == "gb18030";
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 2);
  char* in = const_cast<char*>(bytes.data());
  size_t inLeft = bytes.size();
  char buffer[16384];
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    const size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, static_cast<size_t>(outPtr - buffer));
    if (result != static_cast<size_t>(-1) || errno == E2BIG) continue;
    const unsigned char c = static_cast<unsigned char>(*in);
    size_t skip = 1;
    if (isGb && c == 0x80) {
      out.append(kEuroSign);  // browsers read GBK's single byte 0x80 as the euro sign
    } else {
      undecodable.Replace(out);
      if (inLeft > 1 && IsLeadByte(encoding, c) && static_cast<unsigned char>(in[1]) >= 0x80 &&
          !(isGb && in[1] >= '0' && in[1] <= '9'))
        skip = 2;
    }
    in += skip;
    inLeft -= skip;
  }
  iconv_close(cd);
  if (!IsValidUtf8(out)) out = RepairedUtf8(out, undecodable);
  return out;
}

bool IsAscii(std::string_view bytes) {
  for (char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80 || c == '\x1B') return false;
  return true;
}

// Whether a converter glibc knows by `name` reads printable ASCII and line
// breaks as themselves.
bool KeepsAscii(const std::string& name) {
  std::string ascii = "\t\n\r";
  for (char c = ' '; c < 0x7F; ++c) ascii.push_back(c);
  Undecodable ignored;
  const std::optional<std::string> decoded = IconvToUtf8(ascii, name, "", ignored);
  return decoded && *decoded == ascii;
}

// What a declared label leads to.
struct Choice {
  const Encoding* encoding = nullptr;  // a browser's encoding
  std::string converter;               // or glibc's converter by a name it knows
  bool unknown = false;
  bool unusable = false;
};

Choice Choose(std::string_view label) {
  Choice choice;
  if (const Encoding* encoding = EncodingForLabel(label)) {
    if (encoding->name == "UTF-16LE" || encoding->name == "UTF-16BE") {
      // A declaration that can be read as ASCII is not in UTF-16.
      choice.encoding = &Utf8Encoding();
    } else if (encoding->name == "x-user-defined") {
      choice.encoding = &Windows1252Encoding();
    } else if (!encoding->keepsAscii) {
      choice.unusable = true;
    } else {
      choice.encoding = encoding;
    }
    return choice;
  }
  std::string name(label);
  const size_t first = name.find_first_not_of(" \t\r\n\f");
  name = first == std::string::npos ? "" : name.substr(first, name.find_last_not_of(" \t\r\n\f") + 1 - first);
  if (name.empty() || name.size() > 64) {
    choice.unknown = true;
  } else {
    iconv_t cd = iconv_open("UTF-8", name.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) {
      choice.unknown = true;
    } else {
      iconv_close(cd);
      if (KeepsAscii(name))
        choice.converter = name;
      else
        choice.unusable = true;
    }
  }
  return choice;
}

std::string Decode(std::string bytes, const Choice& choice, DecodedText& result, Undecodable& undecodable) {
  const Encoding& encoding = *choice.encoding;
  result.encoding = encoding.name;
  if (&encoding == &Windows1252Encoding()) return Cp1252ToUtf8(bytes);
  if (&encoding == &Utf8Encoding() || IsAscii(bytes))
    return IsValidUtf8(bytes) ? std::move(bytes) : RepairedUtf8(bytes, undecodable);
  std::optional<std::string> decoded = IconvToUtf8(bytes, std::string(encoding.converter), encoding.name, undecodable);
  if (decoded) return std::move(*decoded);
  // A C library without the converter: say so by the default rule.
  result.unknownCharset = encoding.name;
  result.encoding = Windows1252Encoding().name;
  return Cp1252ToUtf8(bytes);
}

// The value after "name=" (quotes and blanks skipped) at `at`.
std::string ValueAfterEquals(std::string_view text, size_t at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  if (at >= text.size() || text[at] != '=') return "";
  ++at;
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '"' || text[at] == '\'')) ++at;
  size_t end = at;
  while (end < text.size() && std::string_view(" \t\r\n\"';>/").find(text[end]) == std::string_view::npos) ++end;
  return std::string(text.substr(at, end - at));
}

bool IsRefusedControl(char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r'; }

// ---- Finding a page's declaration as browsers do ----

bool IsHtmlSpace(char c) { return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' '; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

struct TagAttribute {
  std::string name;   // in lower case
  std::string value;  // in lower case
};

// Reads the attribute at `at` of a tag, as the prescan reads them: names
// and values in lower case, quotes optional. Null at the end of the tag or
// of the text.
std::optional<TagAttribute> NextAttribute(std::string_view text, size_t& at) {
  const size_t end = text.size();
  while (at < end && (IsHtmlSpace(text[at]) || text[at] == '/')) ++at;
  if (at >= end || text[at] == '>') return std::nullopt;
  TagAttribute attribute;
  // The name.
  for (;; ++at) {
    if (at >= end) return std::nullopt;
    const char c = text[at];
    if (c == '=' && !attribute.name.empty()) {
      ++at;
      break;
    }
    if (IsHtmlSpace(c)) {
      while (at < end && IsHtmlSpace(text[at])) ++at;
      if (at >= end) return std::nullopt;
      if (text[at] != '=') return attribute;
      ++at;
      break;
    }
    if (c == '/' || c == '>') return attribute;
    attribute.name.push_back(lumevra::AsciiLower(c));
  }
  // The value.
  while (at < end && IsHtmlSpace(text[at])) ++at;
  if (at >= end) return std::nullopt;
  if (text[at] == '"' || text[at] == '\'') {
    const char quote = text[at++];
    for (; at < end && text[at] != quote; ++at) attribute.value.push_back(lumevra::AsciiLower(text[at]));
    if (at >= end) return std::nullopt;
    ++at;
    return attribute;
  }
  if (text[at] == '>') return attribute;
  for (; at < end && !IsHtmlSpace(text[at]) && text[at] != '>'; ++at)
    attribute.value.push_back(lumevra::AsciiLower(text[at]));
  if (at >= end) return std::nullopt;
  return attribute;
}

// The label in the content of a <meta http-equiv="content-type"> tag
// ("text/html; charset=shift_jis"); null when it names none.
std::optional<std::string> ContentCharset(std::string_view content) {
  size_t at = 0;
  for (;;) {
    const size_t found = content.find("charset", at);
    if (found == std::string_view::npos) return std::nullopt;
    at = found + 7;
    while (at < content.size() && IsHtmlSpace(content[at])) ++at;
    if (at < content.size() && content[at] == '=') break;
  }
  ++at;
  while (at < content.size() && IsHtmlSpace(content[at])) ++at;
  if (at >= content.size()) return std::nullopt;
  if (content[at] == '"' || content[at] == '\'') {
    const size_t close = content.find(content[at], at + 1);
    if (close == std::string_view::npos) return std::nullopt;
    return std::string(content.substr(at + 1, close - at - 1));
  }
  size_t stop = at;
  while (stop < content.size() && !IsHtmlSpace(content[stop]) && content[stop] != ';') ++stop;
  return std::string(content.substr(at, stop - at));
}

bool NamesSomeEncoding(std::string_view label) {
  const Choice choice = Choose(label);
  return !choice.unknown;
}

// The label of a <meta> tag whose attributes start at `at`; empty when it
// declares none (or only labels no converter knows, the first of which
// goes to `unknown`).
std::string MetaCharset(std::string_view text, size_t& at, std::string& unknown) {
  std::vector<std::string> seen;
  bool gotPragma = false;
  std::optional<bool> needPragma;
  std::string charset;
  while (const std::optional<TagAttribute> attribute = NextAttribute(text, at)) {
    if (std::find(seen.begin(), seen.end(), attribute->name) != seen.end()) continue;
    seen.push_back(attribute->name);
    if (attribute->name == "http-equiv") {
      if (attribute->value == "content-type") gotPragma = true;
    } else if (attribute->name == "content") {
      if (charset.empty())
        if (const std::optional<std::string> label = ContentCharset(attribute->value); label && !label->empty()) {
          charset = *label;
          needPragma = true;
        }
    } else if (attribute->name == "charset") {
      charset = attribute->value;
      needPragma = false;
    }
  }
  if (!needPragma || (*needPragma && !gotPragma) || charset.empty()) return "";
  if (!NamesSomeEncoding(charset)) {
    if (unknown.empty()) unknown = charset;
    return "";
  }
  return charset;
}

// Scans `text` from `from` for the first <meta> tag that declares an
// encoding, skipping comments and other markup as the prescan does; with
// `skipRawText` the content of scripts and style sheets is skipped too.
CharsetDeclaration ScanForMeta(std::string_view text, size_t from, bool skipRawText) {
  CharsetDeclaration result;
  size_t at = from;
  while (at < text.size()) {
    if (text[at] != '<') {
      const size_t next = text.find('<', at);
      if (next == std::string_view::npos) break;
      at = next;
      continue;
    }
    if (text.substr(at).starts_with("<!--")) {
      // Ends at the first "-->", whose dashes may be those of "<!--".
      const size_t close = text.find("-->", at + 2);
      if (close == std::string_view::npos) break;
      at = close + 3;
    } else if (lumevra::StartsWithIgnoreCase(text, at, "<meta") && at + 5 < text.size() &&
               (IsHtmlSpace(text[at + 5]) || text[at + 5] == '/')) {
      const size_t tag = at;
      at += 5;
      const bool hadUnknown = !result.unknown.empty();
      std::string charset = MetaCharset(text, at, result.unknown);
      if (!charset.empty()) return {std::move(charset), tag, ""};
      if (!hadUnknown && !result.unknown.empty()) result.offset = tag;
      ++at;
    } else if (at + 1 < text.size() && (IsAsciiLetter(text[at + 1]) ||
                                        (text[at + 1] == '/' && at + 2 < text.size() && IsAsciiLetter(text[at + 2])))) {
      const size_t nameStart = at + (text[at + 1] == '/' ? 2 : 1);
      while (at < text.size() && !IsHtmlSpace(text[at]) && text[at] != '>') ++at;
      const std::string_view name = text.substr(nameStart, at - nameStart);
      while (NextAttribute(text, at)) {
      }
      ++at;
      if (skipRawText && text[nameStart - 1] != '/') {
        for (std::string_view raw : {"script", "style"}) {
          if (!lumevra::EqualsIgnoreCase(name, raw)) continue;
          for (size_t end = text.find("</", at); end != std::string_view::npos; end = text.find("</", end + 2))
            if (lumevra::StartsWithIgnoreCase(text, end + 2, raw)) {
              at = end;
              break;
            }
        }
      }
    } else if (text.substr(at).starts_with("<!") || text.substr(at).starts_with("</") ||
               text.substr(at).starts_with("<?")) {
      const size_t close = text.find('>', at + 2);
      if (close == std::string_view::npos) break;
      at = close + 1;
    } else {
      ++at;
    }
  }
  return result;
}

}  // namespace

namespace {

// Where the run of ASCII bytes from `at` ends. Markup is mostly ASCII, so
// eight bytes are tested at a time while none has its top bit set.
size_t AsciiRunEnd(std::string_view bytes, size_t at) {
  constexpr uint64_t kTopBits = 0x8080808080808080u;
  for (uint64_t eight = 0; at + 8 <= bytes.size(); at += 8) {
    std::memcpy(&eight, bytes.data() + at, 8);
    if ((eight & kTopBits) != 0) break;
  }
  while (at < bytes.size() && static_cast<unsigned char>(bytes[at]) < 0x80) ++at;
  return at;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size();) {
    i = AsciiRunEnd(bytes, i);
    if (i == bytes.size()) break;
    // Two-byte characters (Latin, Greek, Cyrillic, Hebrew, Arabic letters)
    // are the most common after ASCII: a lead byte C2-DF, one continuation.
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead >= 0xC2 && lead <= 0xDF && i + 1 < bytes.size() &&
        (static_cast<unsigned char>(bytes[i + 1]) & 0xC0) == 0x80) {
      i += 2;
      continue;
    }
    size_t prefix;
    const size_t length = ValidSequenceLength(bytes, i, prefix);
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
  constexpr size_t kPrescanLength = 1024;
  CharsetDeclaration found = ScanForMeta(bytes.substr(0, kPrescanLength), 0, false);
  if (found.charset.empty() && bytes.size() > kPrescanLength) {
    // Later on, the parser meets the tag and the browser reads the page
    // again. Scanning from the start skips what the prescan skipped.
    CharsetDeclaration late = ScanForMeta(bytes, 0, true);
    if (!late.charset.empty() || found.unknown.empty()) found = std::move(late);
  }
  if (!found.charset.empty()) return found;
  std::string xml = XmlDeclaredEncoding(bytes);
  if (!xml.empty()) return {std::move(xml), 0, ""};
  return found;
}

DecodedText DecodeToUtf8(std::string bytes, std::string_view declared, std::string_view fallback) {
  DecodedText result;
  Undecodable undecodable;
  auto finish = [&](std::string utf8) {
    result.utf8 = std::move(utf8);
    result.undecodable = undecodable.count;
    result.firstUndecodable = undecodable.first;
    return std::move(result);
  };
  if (bytes.starts_with("\xEF\xBB\xBF")) {
    result.encoding = Utf8Encoding().name;
    std::string_view rest = std::string_view(bytes).substr(3);
    return finish(IsValidUtf8(rest) ? std::string(rest) : RepairedUtf8(rest, undecodable));
  }
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    const bool little = bytes[0] == '\xFF';
    result.encoding = little ? "UTF-16LE" : "UTF-16BE";
    std::optional<std::string> decoded =
        IconvToUtf8(std::string_view(bytes).substr(2), little ? "UTF-16LE" : "UTF-16BE", result.encoding, undecodable);
    return finish(decoded ? std::move(*decoded) : std::string());
  }
  for (int which = 0; which < 2; ++which) {
    const std::string_view label = which == 0 ? declared : fallback;
    if (label.find_first_not_of(" \t\r\n\f") == std::string_view::npos) continue;
    const Choice choice = Choose(label);
    const bool isDeclared = which == 0;
    if (choice.encoding) return finish(Decode(std::move(bytes), choice, result, undecodable));
    if (!choice.converter.empty()) {
      result.encoding = choice.converter;
      if (std::optional<std::string> decoded = IconvToUtf8(bytes, choice.converter, "", undecodable))
        return finish(std::move(*decoded));
    }
    if (isDeclared) {
      if (choice.unusable)
        result.unusableCharset = std::string(label);
      else
        result.unknownCharset = std::string(label);
    }
  }
  // The default rule.
  if (IsValidUtf8(bytes)) {
    result.encoding = Utf8Encoding().name;
    return finish(std::move(bytes));
  }
  result.encoding = Windows1252Encoding().name;
  return finish(Cp1252ToUtf8(bytes));
}

long LineAt(std::string_view text, size_t offset) {
  long line = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i)
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) ++line;
  return line;
}

std::string WithoutControlCharacters(std::string_view utf8) {
  std::string out(utf8);
  std::erase_if(out, IsRefusedControl);
  return out;
}

namespace {

// The first byte TidyText changes: a carriage return or a refused control.
size_t FirstToTidy(std::string_view text) {
  size_t at = lumevra::FindByteBelow(text, 0, 0x20);
  while (at < text.size() && text[at] != '\r' && !IsRefusedControl(text[at]))
    at = lumevra::FindByteBelow(text, at + 1, 0x20);
  return at;
}

}  // namespace

void TidyText(std::string& utf8) {
  // Most pages need no change: nothing moves before the first byte that
  // does.
  size_t kept = FirstToTidy(utf8);
  for (size_t i = kept; i < utf8.size(); ++i) {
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
