/*
 * Splits CSS text into tokens, one for each call of Next. Next skips comments, chooses a token
 * kind from the current character and a short look ahead, and hands longer tokens to the Consume
 * methods, which fill in the token's type and value. They share one cursor, at_ with its line
 * count line_, and move it through Advance, while ValidEscape, StartsIdentifier and StartsNumber
 * only look. Malformed strings and URLs become tokens of their own kinds, so reading carries on
 * after them.
 */
#include "markup/CssReader.h"

#include <cstdint>

#include "util/Text.h"

namespace lumevra {

namespace {

bool IsNewline(char c) { return c == '\n' || c == '\r' || c == '\f'; }
bool IsCssWhitespace(char c) { return c == ' ' || c == '\t' || IsNewline(c); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
// Bytes from 0x80 up count as name characters, so a UTF-8 sequence passes into a name byte by
// byte. The cast matters where char is signed, as such bytes would be negative there.
bool IsNameStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}
bool IsNameChar(char c) { return IsNameStart(c) || IsDigit(c) || c == '-'; }
bool IsNonPrintable(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u <= 0x08 || u == 0x0B || (u >= 0x0E && u <= 0x1F) || u == 0x7F;
}

// Needs a character that IsHexDigit accepts. Setting bit 0x20 lowers the case: 'B' (0x42) becomes
// 'b' (0x62), which gives 11.
int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  return (c | 0x20) - 'a' + 10;
}

// Expects at most 0x10FFFF and no surrogate, which AppendEscape sees to. For example, 0x20AC takes
// the three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& out, uint32_t code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

constexpr uint32_t kReplacementCharacter = 0xFFFD;

}  // namespace

// Stops at the end of the text, so callers may step over a closing character that isn't there. A
// CR LF pair adds one line, since only the LF counts.
void CssTokenizer::Advance(size_t count) {
  for (; count > 0 && at_ < css_.size(); --count)
    if (css_[at_++] == '\n') ++line_;
}

bool CssTokenizer::SkipComment() {
  if (At() != '/' || At(1) != '*') return false;
  const size_t close = css_.find("*/", at_ + 2);
  Advance((close == std::string_view::npos ? css_.size() : close + 2) - at_);
  return true;
}

bool CssTokenizer::ValidEscape(size_t ahead) const {
  return At(ahead) == '\\' && !AtEnd(ahead + 1) && !IsNewline(At(ahead + 1));
}

bool CssTokenizer::StartsIdentifier(size_t ahead) const {
  const char c = At(ahead);
  if (AtEnd(ahead)) return false;
  // "-a" and "--a" start identifiers; "-1" and a lone "-" do not.
  if (c == '-')
    return (!AtEnd(ahead + 1) && (IsNameStart(At(ahead + 1)) || At(ahead + 1) == '-')) || ValidEscape(ahead + 1);
  if (IsNameStart(c)) return true;
  return ValidEscape(ahead);
}

// A sign or a point needs a digit behind it: "+.5" and "-3" start numbers, "+a" and "." do not.
bool CssTokenizer::StartsNumber(size_t ahead) const {
  const char c = At(ahead);
  if (AtEnd(ahead)) return false;
  if (c == '+' || c == '-') return IsDigit(At(ahead + 1)) || (At(ahead + 1) == '.' && IsDigit(At(ahead + 2)));
  if (c == '.') return IsDigit(At(ahead + 1));
  return IsDigit(c);
}

// After the backslash of a valid escape: a hex code point (up to six
// digits and one white space), else the character itself.
void CssTokenizer::AppendEscape(std::string& out) {
  Advance();  // the backslash
  if (AtEnd()) {
    AppendUtf8(out, kReplacementCharacter);
    return;
  }
  if (!IsHexDigit(At())) {
    // Takes one byte. The remaining bytes of a UTF-8 character are then picked up by the caller's
    // loop as ordinary ones.
    out.push_back(At());
    Advance();
    return;
  }
  uint32_t code = 0;
  for (int digits = 0; digits < 6 && IsHexDigit(At()) && !AtEnd(); ++digits) {
    code = code * 16 + static_cast<uint32_t>(HexValue(At()));
    Advance();
  }
  // The white space ends the hex digits and belongs to the escape: "\41 b" gives 4 * 16 + 1 = 65,
  // "A", and then "b". CR LF counts as one white space.
  if (At() == '\r' && At(1) == '\n')
    Advance(2);
  else if (IsCssWhitespace(At()) && !AtEnd())
    Advance();
  if (code == 0 || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) code = kReplacementCharacter;
  AppendUtf8(out, code);
}

// Doesn't check how the name starts, so a hash such as "#12" can use it too; callers that need an
// identifier test StartsIdentifier first.
std::string CssTokenizer::ConsumeName() {
  std::string name;
  while (!AtEnd()) {
    if (IsNameChar(At())) {
      name.push_back(At());
      Advance();
    } else if (ValidEscape()) {
      AppendEscape(name);
    } else {
      break;
    }
  }
  return name;
}

// Only moves the cursor; the digits are not stored, and the token's begin and end mark them out.
void CssTokenizer::ConsumeNumber() {
  if (At() == '+' || At() == '-') Advance();
  while (IsDigit(At()) && !AtEnd()) Advance();
  if (At() == '.' && IsDigit(At(1))) {
    Advance();
    while (IsDigit(At()) && !AtEnd()) Advance();
  }
  // An "e" is an exponent only with a digit behind it or behind its sign: "1e3" is all number,
  // while "1em" stops after "1" and leaves "em" as the unit.
  const char e = At();
  if ((e == 'e' || e == 'E') && (IsDigit(At(1)) || ((At(1) == '+' || At(1) == '-') && IsDigit(At(2))))) {
    Advance(2);
    while (IsDigit(At()) && !AtEnd()) Advance();
  }
}

// A string cut off by the end of the text stays kString; a bare line break makes it kBadString,
// with the value read so far.
void CssTokenizer::ConsumeString(CssToken& token) {
  const char quote = At();
  Advance();
  token.type = CssTokenType::kString;
  while (!AtEnd()) {
    const char c = At();
    if (c == quote) {
      Advance();
      return;
    }
    if (IsNewline(c)) {  // left for the next token
      token.type = CssTokenType::kBadString;
      return;
    }
    if (c == '\\') {
      if (AtEnd(1)) {
        Advance();
      } else if (IsNewline(At(1))) {  // an escaped line break continues the string
        Advance(At(1) == '\r' && At(2) == '\n' ? 3 : 2);
      } else {
        AppendEscape(token.value);
      }
      continue;
    }
    token.value.push_back(c);
    Advance();
  }
}

void CssTokenizer::ConsumeUrl(CssToken& token) {
  token.type = CssTokenType::kUrl;
  while (IsCssWhitespace(At()) && !AtEnd()) Advance();
  while (!AtEnd()) {
    const char c = At();
    if (c == ')') {
      Advance();
      return;
    }
    if (IsCssWhitespace(c)) {
      while (IsCssWhitespace(At()) && !AtEnd()) Advance();
      if (AtEnd() || At() == ')') {
        Advance();
        return;
      }
      // White space may only stand before the ")" or the end, so "url(a b)" breaks here.
      break;  // a bad URL
    }
    if (c == '"' || c == '\'' || c == '(' || IsNonPrintable(c)) break;
    if (c == '\\') {
      if (!ValidEscape()) break;
      AppendEscape(token.value);
      continue;
    }
    token.value.push_back(c);
    Advance();
  }
  // Each break above leaves a character unread, so being at the end here means an unclosed URL,
  // which stays kUrl.
  if (AtEnd()) return;
  // The rest of a bad URL, through its ")".
  token.type = CssTokenType::kBadUrl;
  token.value.clear();
  while (!AtEnd() && At() != ')') {
    // Escapes are stepped over whole, so that "\)" does not end the bad URL.
    if (ValidEscape()) {
      std::string ignored;
      AppendEscape(ignored);
    } else {
      Advance();
    }
  }
  Advance();
}

void CssTokenizer::ConsumeIdentLike(CssToken& token) {
  token.value = ConsumeName();
  if (At() != '(' || AtEnd()) {
    token.type = CssTokenType::kIdent;
    return;
  }
  Advance();
  if (EqualsIgnoreCase(token.value, "url")) {
    // Looks past white space without consuming it. Before a quote, "url(" stays a function, and
    // the white space and string follow as separate tokens.
    size_t ahead = 0;
    while (IsCssWhitespace(At(ahead)) && !AtEnd(ahead)) ++ahead;
    if (At(ahead) != '"' && At(ahead) != '\'') {
      token.value.clear();
      ConsumeUrl(token);
      return;
    }
  }
  token.type = CssTokenType::kFunction;
}

void CssTokenizer::ConsumeNumeric(CssToken& token) {
  ConsumeNumber();
  if (StartsIdentifier()) {
    token.type = CssTokenType::kDimension;
    token.value = ConsumeName();
  } else if (At() == '%' && !AtEnd()) {
    token.type = CssTokenType::kPercentage;
    Advance();
  } else {
    token.type = CssTokenType::kNumber;
  }
}

// Each call before the end consumes at least one character, so a loop over Next finishes. The
// order of the tests below matters.
CssToken CssTokenizer::Next() {
  while (SkipComment()) {
  }
  CssToken token;
  token.begin = at_;
  token.line = line_;
  if (AtEnd()) {
    token.end = at_;
    return token;
  }
  const char c = At();
  auto single = [&](CssTokenType type) {
    token.type = type;
    Advance();
  };
  if (IsCssWhitespace(c)) {
    token.type = CssTokenType::kWhitespace;
    while (IsCssWhitespace(At()) && !AtEnd()) Advance();
  } else if (c == '"' || c == '\'') {
    ConsumeString(token);
  } else if (c == '#' && (IsNameChar(At(1)) || ValidEscape(1)) && !AtEnd(1)) {
    Advance();
    token.type = CssTokenType::kHash;
    token.value = ConsumeName();
  } else if (c == '(') {
    single(CssTokenType::kOpenParen);
  } else if (c == ')') {
    single(CssTokenType::kCloseParen);
  } else if (c == '[') {
    single(CssTokenType::kOpenSquare);
  } else if (c == ']') {
    single(CssTokenType::kCloseSquare);
  } else if (c == '{') {
    single(CssTokenType::kOpenCurly);
  } else if (c == '}') {
    single(CssTokenType::kCloseCurly);
  } else if (c == ',') {
    single(CssTokenType::kComma);
  } else if (c == ':') {
    single(CssTokenType::kColon);
  } else if (c == ';') {
    single(CssTokenType::kSemicolon);
  } else if (StartsNumber()) {
    ConsumeNumeric(token);
  } else if (c == '-' && At(1) == '-' && At(2) == '>') {
    // Tested before StartsIdentifier, which would accept the "--" of "-->" as the start of a name.
    token.type = CssTokenType::kCdc;
    Advance(3);
  } else if (StartsIdentifier()) {
    ConsumeIdentLike(token);
  } else if (c == '<' && css_.substr(at_).starts_with("<!--")) {
    token.type = CssTokenType::kCdo;
    Advance(4);
  } else if (c == '@' && StartsIdentifier(1)) {
    Advance();
    token.type = CssTokenType::kAtKeyword;
    token.value = ConsumeName();
  } else {
    // Takes whatever fits nothing above, such as a "#" or "@" with no name after it.
    token.type = CssTokenType::kDelim;
    token.value = std::string(1, c);
    Advance();
  }
  token.end = at_;
  return token;
}

}  // namespace lumevra
