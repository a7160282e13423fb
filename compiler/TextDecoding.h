// Turns the bytes of a package, an HTML page or a text file into UTF-8.
//
// The rule: a byte-order mark wins; then a charset the file declares (an
// XML declaration or, for HTML, a <meta> tag); otherwise the bytes are taken
// as UTF-8 when they are valid UTF-8, else as Windows-1252, the code page
// older tools wrote. ISO-8859-1 and US-ASCII are read as Windows-1252, its
// superset. Bytes a charset cannot decode become U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace tessarc {

bool IsValidUtf8(std::string_view bytes);
std::string Cp1252ToUtf8(std::string_view bytes);

// The encoding named in an XML declaration at the very start, or "".
std::string XmlDeclaredEncoding(std::string_view bytes);
struct CharsetDeclaration {
  std::string charset;  // empty when the page declares none
  size_t offset = 0;    // where the declaring tag starts
};

// The charset named by a <meta charset> or <meta http-equiv content> tag in
// the first part of an HTML page, or else by an XML declaration.
CharsetDeclaration HtmlDeclaredCharset(std::string_view bytes);

struct DecodedText {
  std::string utf8;
  // Set when a declared charset is unknown and the default rule was used.
  std::string unknownCharset;
};

// Decodes with the rule above; `declared` may be empty. Bytes that are
// valid UTF-8 already are moved, not copied.
DecodedText DecodeToUtf8(std::string bytes, std::string_view declared);

// Removes the control characters that XML and HTML parsers refuse (all
// below U+0020 except TAB, LF and CR), so that one stray byte does not end
// the reading of a file.
std::string WithoutControlCharacters(std::string_view utf8);

// Removes those control characters in place, and makes every line break a
// LF: CR LF and a CR alone alike, as browsers read them.
void TidyText(std::string& utf8);

}  // namespace tessarc
