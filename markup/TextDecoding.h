// Turns the bytes of a package, an HTML page or a text file into UTF-8, the
// way a web browser decodes them.
//
// The rule: a byte-order mark wins; then the encoding the file declares (an
// XML declaration, or for HTML a <meta> tag found as browsers find it),
// named by any label browsers accept (EncodingLabels.h); then a fallback
// the caller knows of; otherwise the bytes are taken as UTF-8 when they are
// valid UTF-8, else as windows-1252, the code page older tools wrote.
//
// A declaration that cannot be right is not followed: a page whose
// declaration can be read as ASCII is not in UTF-16 whatever it says (read
// as UTF-8, as browsers do), and a name that is no browser label but a
// converter's (such as "utf16" or "UCS-4") is used only when it keeps ASCII
// bytes ASCII. Bytes the encoding cannot decode become U+FFFD, each
// undecodable sequence one U+FFFD, never taking an ASCII byte after it
// along; they are counted.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tessarc {

bool IsValidUtf8(std::string_view bytes);
std::string Cp1252ToUtf8(std::string_view bytes);

// The encoding named in an XML declaration at the very start, or "".
std::string XmlDeclaredEncoding(std::string_view bytes);

struct CharsetDeclaration {
  std::string charset;  // the label; empty when the page declares none
  size_t offset = 0;    // where the declaring tag starts
  // The first label found that names no encoding at all, when no usable
  // one was found.
  std::string unknown;
};

// The encoding label an HTML page declares, found as a browser finds it:
// the first <meta charset> or <meta http-equiv="content-type" content="...;
// charset=..."> outside comments in the first 1,024 bytes; failing that the
// first such tag further on (outside comments, scripts and style sheets),
// which makes a browser read the page again in that encoding; failing
// that an XML declaration.
CharsetDeclaration HtmlDeclaredCharset(std::string_view bytes);

struct DecodedText {
  std::string utf8;
  std::string encoding;  // the encoding used, by its standard name
  // A declared label that names no encoding; the default rule was used.
  std::string unknownCharset;
  // A declared label whose encoding would turn ASCII bytes into other
  // characters, so the page cannot be in it; the default rule was used.
  std::string unusableCharset;
  size_t undecodable = 0;                       // sequences replaced by U+FFFD
  size_t firstUndecodable = std::string::npos;  // where the first U+FFFD is in utf8
};

// Decodes with the rule above. `declared` and `fallback` may be empty.
// Bytes that are valid UTF-8 already are moved, not copied.
DecodedText DecodeToUtf8(std::string bytes, std::string_view declared, std::string_view fallback = {});

// The line (from 1) that `offset` of a text lies on; CR LF, LF and a CR
// alone each end a line.
long LineAt(std::string_view text, size_t offset);

// Removes the control characters that XML and HTML parsers refuse (all
// below U+0020 except TAB, LF and CR), so that one stray byte does not end
// the reading of a file.
std::string WithoutControlCharacters(std::string_view utf8);

// Removes those control characters in place, and makes every line break a
// LF: CR LF and a CR alone alike, as browsers read them.
void TidyText(std::string& utf8);

}  // namespace tessarc
