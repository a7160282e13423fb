#include "markup/HtmlPage.h"

#include <optional>

#include "markup/HtmlElements.h"
#include "util/Text.h"

namespace tessarc {

namespace {

constexpr size_t kTabWidth = 8;
// A text file goes to the handler in pieces of about this size.
constexpr size_t kTextPiece = 64 * 1024;

// Where the end tag "</name" of a raw text element starts at or after
// `from`, or the end of the text.
size_t RawTextEnd(std::string_view html, size_t from, std::string_view name) {
  for (size_t at = html.find("</", from); at != std::string_view::npos; at = html.find("</", at + 2))
    if (lumevra::StartsWithIgnoreCase(html.substr(at + 2), name)) return at;
  return html.size();
}

// The raw text element whose start tag begins `html`, if any.
std::optional<std::string_view> RawTextElementAt(std::string_view html) {
  size_t end = 1;
  while (end < html.size() && !lumevra::IsHtmlSpace(html[end]) && html[end] != '>' && html[end] != '/') ++end;
  const lumevra::HtmlElement& element = lumevra::HtmlElementNamed(lumevra::AsciiLower(html.substr(1, end - 1)));
  if (!element.Has(lumevra::kRawText)) return std::nullopt;
  return element.name;
}

// Turns CDATA sections into the text they stand for ("<![CDATA[a < b]]>"
// into "a &lt; b"), which the HTML parser would otherwise take for a bogus
// tag. Comments and the content of script and style elements, where the
// parser reads no markup, are left as they are.
void EscapeCdataSections(std::string& html) {
  constexpr std::string_view kCdataStart = "<![CDATA[";
  if (html.find(kCdataStart) == std::string::npos) return;
  const std::string_view in = html;
  std::string out;
  out.reserve(in.size() + in.size() / 16);
  size_t i = 0;
  while (i < in.size()) {
    const size_t open = in.find('<', i);
    if (open == std::string_view::npos) {
      out.append(in.substr(i));
      break;
    }
    out.append(in.substr(i, open - i));
    const std::string_view rest = in.substr(open);
    if (rest.starts_with("<!--")) {
      const size_t close = in.find("-->", open + 4);
      i = close == std::string_view::npos ? in.size() : close + 3;
      out.append(in.substr(open, i - open));
    } else if (rest.starts_with(kCdataStart)) {
      const size_t start = open + kCdataStart.size();
      const size_t close = in.find("]]>", start);
      const size_t end = close == std::string_view::npos ? in.size() : close;
      for (char c : in.substr(start, end - start)) {
        if (c == '<')
          out.append("&lt;");
        else if (c == '>')
          out.append("&gt;");
        else if (c == '&')
          out.append("&amp;");
        else
          out.push_back(c);
      }
      i = close == std::string_view::npos ? in.size() : close + 3;
    } else if (const std::optional<std::string_view> raw = RawTextElementAt(rest)) {
      i = RawTextEnd(in, open + 1, *raw);
      out.append(in.substr(open, i - open));
    } else {
      out.push_back('<');
      i = open + 1;
    }
  }
  html = std::move(out);
}

// Hands `text` to the handler in pieces with each tab made spaces up to the
// next multiple of kTabWidth columns.
void ExpandTabs(std::string_view text, HtmlHandler& handler) {
  std::string piece;
  size_t column = 0;
  for (char c : text) {
    if (c == '\t') {
      const size_t spaces = kTabWidth - column % kTabWidth;
      piece.append(spaces, ' ');
      column += spaces;
    } else {
      piece.push_back(c);
      if (c == '\n')
        column = 0;
      else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
        ++column;  // a character starts
    }
    if (piece.size() >= kTextPiece) {
      handler.Text(piece);
      piece.clear();
    }
  }
  handler.Text(piece);
}

}  // namespace

DecodedPage DecodeHtmlPage(std::string bytes, std::string_view fallbackCharset) {
  DecodedPage page;
  const CharsetDeclaration declared = HtmlDeclaredCharset(bytes);
  page.declarationLine = LineAt(bytes, declared.offset);
  page.decoded =
      DecodeToUtf8(std::move(bytes), declared.charset.empty() ? declared.unknown : declared.charset, fallbackCharset);
  TidyText(page.decoded.utf8);
  EscapeCdataSections(page.decoded.utf8);
  page.cutTags = CapHtmlAttributes(page.decoded.utf8);
  return page;
}

void ReadTextAsPage(std::string_view text, std::string_view title, HtmlHandler& handler) {
  for (const char* element : {"html", "head", "title"}) handler.StartElement(element, {}, 1);
  handler.Text(title);
  handler.EndElement();
  handler.EndElement();
  handler.StartElement("body", {}, 1);
  handler.StartElement("pre", {}, 1);
  // Readers drop a line break right after <pre>; a text that starts with
  // a blank line keeps it through a second one.
  if (text.starts_with('\n')) handler.Text("\n");
  ExpandTabs(text, handler);
}

}  // namespace tessarc
