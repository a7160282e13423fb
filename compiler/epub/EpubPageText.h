// Small text and attribute helpers the parts of EpubPage share.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "markup/Xml.h"
#include "util/Text.h"

namespace tessarc::epub_page {

using lumevra::Collapsed;
using lumevra::IsBlank;
using lumevra::Trimmed;

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Appends `text` with every run of white space made one blank.
inline void AppendCollapsed(std::string& out, std::string_view text) {
  for (char c : text) {
    if (lumevra::IsHtmlSpace(c)) {
      if (!out.empty() && out.back() != ' ') out.push_back(' ');
    } else {
      out.push_back(c);
    }
  }
}

inline bool OneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

inline std::string_view ValueOf(std::span<const HtmlAttribute> attributes, std::string_view name) {
  for (const HtmlAttribute& attribute : attributes)
    if (attribute.name == name) return attribute.value;
  return {};
}

inline bool Has(std::span<const HtmlAttribute> attributes, std::string_view name) {
  return std::any_of(attributes.begin(), attributes.end(),
                     [&](const HtmlAttribute& attribute) { return attribute.name == name; });
}

bool IsHeading(std::string_view name);

// Whether `url`, of a scheme whose URLs name a host (the web's, FTP), has
// "//" and a host checkers can read after its scheme: "https:/example.org"
// is no such URL, however a browser mends it. True for other schemes.
bool HasReadableHost(std::string_view url);

}  // namespace tessarc::epub_page
