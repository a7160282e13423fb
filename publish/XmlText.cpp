/*
 * Escaping goes through one character loop whose flag decides whether a double quote is replaced;
 * decoding is a separate scan over the text, and bytes neither step recognises are copied
 * unchanged.
 */
#include "publish/XmlText.h"

#include <array>
#include <utility>

namespace lumevra {

namespace {

std::string Escape(std::string_view value, bool inAttribute) {
  std::string out;
  out.reserve(value.size());
  for (const char c : value) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      // Outside attributes a quote falls through to the default branch and is copied as typed.
      case '"':
        if (inAttribute) {
          out += "&quot;";
          break;
        }
        [[fallthrough]];
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace

std::string EscapeXmlText(std::string_view value) { return Escape(value, false); }

std::string EscapeXmlAttribute(std::string_view value) { return Escape(value, true); }

std::string DecodeXmlEntities(std::string_view text) {
  static constexpr std::array<std::pair<std::string_view, char>, 5> kEntities{
      {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}}};
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    bool decoded = false;
    if (text[i] == '&') {
      for (const auto& [entity, character] : kEntities) {
        if (text.substr(i, entity.size()) == entity) {
          out += character;
          // Jumping past the whole entity keeps the character just produced from being read again
          // as the start of another one.
          i += entity.size();
          decoded = true;
          break;
        }
      }
    }
    // An "&" that starts none of the five entities is copied alone, and the scan resumes at the
    // next character.
    if (!decoded) out += text[i++];
  }
  return out;
}

}  // namespace lumevra
