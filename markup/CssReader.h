// Reading style sheets: one tokenizer that splits CSS into the tokens CSS
// Syntax Level 3 defines (comments skipped, escapes resolved), and on it a
// reader that finds each reference to another file (url(), @import in its
// string and url() forms) and each rule, with their byte ranges and lines,
// so that callers can follow, check or rewrite a sheet without a reader of
// their own.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lumevra {

enum class CssTokenType {
  kIdent,
  kFunction,   // a name followed by "(": value is the name
  kAtKeyword,  // "@name": value is the name
  kHash,       // "#name": value is the name
  kString,     // value is the string without its quotes
  kBadString,  // a string a line break cut off
  kUrl,        // an unquoted url(...): value is the URL
  kBadUrl,
  kDelim,  // value is the one character
  kNumber,
  kPercentage,
  kDimension,  // value is the unit
  kWhitespace,
  kCdo,  // <!--
  kCdc,  // -->
  kColon,
  kSemicolon,
  kComma,
  kOpenSquare,
  kCloseSquare,
  kOpenParen,
  kCloseParen,
  kOpenCurly,
  kCloseCurly,
  kEnd,  // past the last token
};

struct CssToken {
  CssTokenType type = CssTokenType::kEnd;
  std::string value;  // escapes resolved
  size_t begin = 0;   // the token's bytes in the sheet
  size_t end = 0;
  long line = 0;  // the line it starts on
};

// Splits a style sheet into tokens, one at a time. Comments are skipped;
// lines count line feeds from `firstLine`.
class CssTokenizer {
 public:
  explicit CssTokenizer(std::string_view css, long firstLine = 1) : css_(css), line_(firstLine) {}
  // The next token; kEnd at the end of the sheet, and from then on.
  CssToken Next();

 private:
  char At(size_t ahead = 0) const { return at_ + ahead < css_.size() ? css_[at_ + ahead] : '\0'; }
  bool AtEnd(size_t ahead = 0) const { return at_ + ahead >= css_.size(); }
  void Advance(size_t count = 1);
  bool SkipComment();
  bool ValidEscape(size_t ahead = 0) const;
  bool StartsIdentifier(size_t ahead = 0) const;
  bool StartsNumber(size_t ahead = 0) const;
  void AppendEscape(std::string& out);
  std::string ConsumeName();
  void ConsumeNumber();
  void ConsumeString(CssToken& token);
  void ConsumeIdentLike(CssToken& token);
  void ConsumeNumeric(CssToken& token);
  void ConsumeUrl(CssToken& token);

  std::string_view css_;
  size_t at_ = 0;
  long line_;
};

// A reference to another file in a style sheet.
struct CssReference {
  enum class Form {
    kUrl,           // url(a.png) or url("a.png"); the range is the whole url(...)
    kImportString,  // @import "a.css"; the range is the string with its quotes
  };
  Form form = Form::kUrl;
  std::string url;  // as written, escapes resolved
  size_t begin = 0;
  size_t end = 0;
  long line = 0;
  bool import = false;  // the sheet an @import rule names (in either form)
  size_t rule = 0;      // index in CssSheet::rules of the innermost rule it stands in; SIZE_MAX outside any
};

// A rule of a style sheet: an at-rule (@media, @import, ...) or a style rule
// (a selector list and its declarations).
struct CssRule {
  bool atRule = false;
  std::string atName;     // lower case, for an at-rule
  size_t begin = 0;       // from its first token ...
  size_t end = 0;         // ... through its ";" or "}"
  size_t preludeEnd = 0;  // where its "{" or ";" stands (end of the sheet when it has neither)
  long line = 0;
  size_t parent = 0;  // index of the rule it stands in; SIZE_MAX at the top
  // A style rule where a selector list is read (at the top or in @media,
  // @supports, ...) whose selectors CSS does not allow ("ol.1").
  bool badSelector = false;
  // A style rule with a declaration strict checkers reject: empty (";;"),
  // without a name or value ("*zoom: 1", "color:").
  bool badDeclaration = false;

  bool NestedStyleRule(const std::vector<CssRule>& rules) const;
};

// A ";" or "}" outside any rule, which ends nothing.
struct CssStray {
  size_t begin = 0;
  size_t end = 0;
  long line = 0;
};

struct CssSheet {
  std::vector<CssReference> references;  // in order
  std::vector<CssRule> rules;            // in the order they start
  std::vector<CssStray> strays;          // in order
};

inline constexpr size_t kNoCssRule = static_cast<size_t>(-1);

// Reads a style sheet (UTF-8 or any ASCII-based encoding); lines count from
// `firstLine`.
CssSheet ReadStyleSheet(std::string_view css, long firstLine = 1);

}  // namespace lumevra
