#include "compiler/epub/EpubPagePresentation.h"

#include <algorithm>
#include <cctype>

#include "compiler/epub/EpubPageText.h"
#include "util/Text.h"

namespace tessarc::epub_page {

using lumevra::AsciiLower;

std::optional<long> WholeNumber(std::string_view text) {
  const std::string value = Trimmed(text);
  if (value.empty() || value.size() > 9 || !std::all_of(value.begin(), value.end(), IsDigit)) return std::nullopt;
  return std::stol(value);
}

std::string CssLength(std::string_view text) {
  std::string value = Trimmed(text);
  if (value.ends_with("px")) value.resize(value.size() - 2);
  const bool percent = value.ends_with('%');
  if (percent) value.pop_back();
  if (!WholeNumber(value)) return "";
  return value + (percent ? "%" : (value == "0" ? "" : "px"));
}

std::string CssColor(std::string_view text) {
  std::string value = Trimmed(text);
  const auto hex = [](std::string_view digits) {
    return (digits.size() == 3 || digits.size() == 6) && std::all_of(digits.begin(), digits.end(), [](char c) {
             return std::isxdigit(static_cast<unsigned char>(c));
           });
  };
  if (value.starts_with('#')) return hex(std::string_view(value).substr(1)) ? value : "";
  if (hex(value) && std::any_of(value.begin(), value.end(), IsDigit)) return "#" + value;
  if (!value.empty() && value.size() < 32 && std::all_of(value.begin(), value.end(), IsLetter))
    return AsciiLower(value);
  return "";
}

std::string CssFontSize(std::string_view text) {
  const std::string value = Trimmed(text);
  if (value.starts_with('+')) return "larger";
  if (value.starts_with('-')) return "smaller";
  static constexpr const char* kSizes[] = {"x-small", "small", "medium", "large", "x-large", "xx-large", "xx-large"};
  const std::optional<long> size = WholeNumber(value);
  if (!size || *size < 1) return "";
  return kSizes[std::min<long>(*size, 7) - 1];
}

std::string CssFontFamily(std::string_view text) {
  std::string families;
  for (char c : text)
    if (IsLetter(c) || IsDigit(c) || c == ' ' || c == ',' || c == '-' || c == '_') families.push_back(c);
  families = Trimmed(families);
  if (families.empty()) return "";
  // Names with blanks need quotes.
  std::string out;
  size_t start = 0;
  while (start <= families.size()) {
    size_t end = families.find(',', start);
    if (end == std::string::npos) end = families.size();
    const std::string family = Trimmed(std::string_view(families).substr(start, end - start));
    if (!family.empty()) {
      if (!out.empty()) out += ",";
      out += family.find(' ') != std::string::npos ? "'" + family + "'" : family;
    }
    start = end + 1;
  }
  return out;
}

void AddStyle(std::string& style, std::string_view property, std::string_view value) {
  if (value.empty()) return;
  if (!style.empty()) style += ";";
  style.append(property).append(":").append(value);
}

namespace {

void AddAlignment(std::string_view element, std::string_view original, std::string_view value, std::string& style) {
  const std::string align = AsciiLower(Trimmed(value));
  if (element == "img" || original == "table") {
    if (align == "left" || align == "right")
      AddStyle(style, "float", align);
    else if (align == "center" && original == "table")
      style += std::string(style.empty() ? "" : ";") + "margin-left:auto;margin-right:auto";
    else if (OneOf(align, {"top", "middle", "bottom"}))
      AddStyle(style, "vertical-align", align);
  } else if (OneOf(align, {"left", "right", "center", "justify"})) {
    AddStyle(style, "text-align", align);
  }
}

// hspace and vspace: the same margin on both sides.
void AddMargins(std::string_view first, std::string_view second, std::string_view value, std::string& style) {
  if (const std::string length = CssLength(value); !length.empty())
    AddStyle(style, first, length), AddStyle(style, second, length);
}

}  // namespace

void AddPresentationalStyle(std::string_view element, std::string_view original, std::string_view name,
                            std::string_view value, std::string& style) {
  if (name == "align") {
    AddAlignment(element, original, value, style);
  } else if (name == "valign") {
    const std::string align = AsciiLower(Trimmed(value));
    if (OneOf(align, {"top", "middle", "bottom", "baseline"})) AddStyle(style, "vertical-align", align);
  } else if (name == "bgcolor") {
    AddStyle(style, "background-color", CssColor(value));
  } else if (name == "color" || (name == "text" && original == "body")) {
    AddStyle(style, "color", CssColor(value));
  } else if (name == "face") {
    AddStyle(style, "font-family", CssFontFamily(value));
  } else if (name == "size" && original == "font") {
    AddStyle(style, "font-size", CssFontSize(value));
  } else if (name == "size" && original == "hr") {
    AddStyle(style, "height", CssLength(value));
  } else if (name == "noshade" && original == "hr") {
    AddStyle(style, "border-style", "solid");
  } else if (name == "nowrap") {
    AddStyle(style, "white-space", "nowrap");
  } else if (name == "clear" && element == "br") {
    const std::string clear = AsciiLower(Trimmed(value));
    AddStyle(style, "clear", clear == "all" ? "both" : OneOf(clear, {"left", "right", "both"}) ? clear : "");
  } else if (name == "cellspacing") {
    AddStyle(style, "border-spacing", CssLength(value));
  } else if (name == "hspace") {
    AddMargins("margin-left", "margin-right", value, style);
  } else if (name == "vspace") {
    AddMargins("margin-top", "margin-bottom", value, style);
  } else if (name == "width" || name == "height") {
    AddStyle(style, name, CssLength(value));
  } else if (name == "border" && element == "img") {
    const std::string length = CssLength(value);
    if (!length.empty()) AddStyle(style, "border", length == "0" ? "0" : length + " solid");
  } else if (name == "type" && (element == "ul" || element == "li")) {
    const std::string type = AsciiLower(Trimmed(value));
    if (OneOf(type, {"disc", "circle", "square"})) AddStyle(style, "list-style-type", type);
  }
}

}  // namespace tessarc::epub_page
