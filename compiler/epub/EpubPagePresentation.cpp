/*
 * Turns presentational HTML attributes into CSS declarations, gathered in one style string that
 * the caller owns. AddPresentationalStyle picks the property by attribute name and element and
 * hands the raw value to a converter for lengths, colours, font sizes or font families. A
 * converter answers with an empty string for a value it cannot use, and AddStyle drops empty
 * values, so a bad attribute leaves the style as it was.
 */
#include "compiler/epub/EpubPagePresentation.h"

#include <algorithm>
#include <cctype>

#include "compiler/epub/EpubPageText.h"
#include "util/Text.h"

namespace tessarc::epub_page {

using lumevra::AsciiLower;

// Signs, fractions and more than nine digits give none. The largest value let through, 999999999,
// fits even a 32-bit long, so std::stol cannot throw.
std::optional<long> WholeNumber(std::string_view text) {
  const std::string value = Trimmed(text);
  if (value.empty() || value.size() > 9 || !std::all_of(value.begin(), value.end(), IsDigit)) return std::nullopt;
  return std::stol(value);
}

// A trailing "px" or "%" comes off first, then WholeNumber judges the rest, so "1.5em" or "-3"
// gives an empty string. "12" and "12px" both become "12px", "50%" stays "50%", and "0" needs no
// unit.
std::string CssLength(std::string_view text) {
  std::string value = Trimmed(text);
  if (value.ends_with("px")) value.resize(value.size() - 2);
  const bool percent = value.ends_with('%');
  if (percent) value.pop_back();
  if (!WholeNumber(value)) return "";
  return value + (percent ? "%" : (value == "0" ? "" : "px"));
}

namespace {

// The colour keywords of CSS, which HTML's colour attributes take as well.
constexpr std::string_view kColorNames[] = {"aliceblue",
                                            "antiquewhite",
                                            "aqua",
                                            "aquamarine",
                                            "azure",
                                            "beige",
                                            "bisque",
                                            "black",
                                            "blanchedalmond",
                                            "blue",
                                            "blueviolet",
                                            "brown",
                                            "burlywood",
                                            "cadetblue",
                                            "chartreuse",
                                            "chocolate",
                                            "coral",
                                            "cornflowerblue",
                                            "cornsilk",
                                            "crimson",
                                            "cyan",
                                            "darkblue",
                                            "darkcyan",
                                            "darkgoldenrod",
                                            "darkgray",
                                            "darkgreen",
                                            "darkgrey",
                                            "darkkhaki",
                                            "darkmagenta",
                                            "darkolivegreen",
                                            "darkorange",
                                            "darkorchid",
                                            "darkred",
                                            "darksalmon",
                                            "darkseagreen",
                                            "darkslateblue",
                                            "darkslategray",
                                            "darkslategrey",
                                            "darkturquoise",
                                            "darkviolet",
                                            "deeppink",
                                            "deepskyblue",
                                            "dimgray",
                                            "dimgrey",
                                            "dodgerblue",
                                            "firebrick",
                                            "floralwhite",
                                            "forestgreen",
                                            "fuchsia",
                                            "gainsboro",
                                            "ghostwhite",
                                            "gold",
                                            "goldenrod",
                                            "gray",
                                            "green",
                                            "greenyellow",
                                            "grey",
                                            "honeydew",
                                            "hotpink",
                                            "indianred",
                                            "indigo",
                                            "ivory",
                                            "khaki",
                                            "lavender",
                                            "lavenderblush",
                                            "lawngreen",
                                            "lemonchiffon",
                                            "lightblue",
                                            "lightcoral",
                                            "lightcyan",
                                            "lightgoldenrodyellow",
                                            "lightgray",
                                            "lightgreen",
                                            "lightgrey",
                                            "lightpink",
                                            "lightsalmon",
                                            "lightseagreen",
                                            "lightskyblue",
                                            "lightslategray",
                                            "lightslategrey",
                                            "lightsteelblue",
                                            "lightyellow",
                                            "lime",
                                            "limegreen",
                                            "linen",
                                            "magenta",
                                            "maroon",
                                            "mediumaquamarine",
                                            "mediumblue",
                                            "mediumorchid",
                                            "mediumpurple",
                                            "mediumseagreen",
                                            "mediumslateblue",
                                            "mediumspringgreen",
                                            "mediumturquoise",
                                            "mediumvioletred",
                                            "midnightblue",
                                            "mintcream",
                                            "mistyrose",
                                            "moccasin",
                                            "navajowhite",
                                            "navy",
                                            "oldlace",
                                            "olive",
                                            "olivedrab",
                                            "orange",
                                            "orangered",
                                            "orchid",
                                            "palegoldenrod",
                                            "palegreen",
                                            "paleturquoise",
                                            "palevioletred",
                                            "papayawhip",
                                            "peachpuff",
                                            "peru",
                                            "pink",
                                            "plum",
                                            "powderblue",
                                            "purple",
                                            "rebeccapurple",
                                            "red",
                                            "rosybrown",
                                            "royalblue",
                                            "saddlebrown",
                                            "salmon",
                                            "sandybrown",
                                            "seagreen",
                                            "seashell",
                                            "sienna",
                                            "silver",
                                            "skyblue",
                                            "slateblue",
                                            "slategray",
                                            "slategrey",
                                            "snow",
                                            "springgreen",
                                            "steelblue",
                                            "tan",
                                            "teal",
                                            "thistle",
                                            "tomato",
                                            "turquoise",
                                            "violet",
                                            "wheat",
                                            "white",
                                            "whitesmoke",
                                            "yellow",
                                            "yellowgreen"};

// The cast matters: std::isxdigit is undefined for a negative char, which a byte from 0x80 up is
// where char is signed.
bool IsHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

// Only empty text and "transparent" give no colour. "chucknorris" is read as c00c0000000, padded
// to c00c00000000, split into c00c, 0000 and 0000, and cut to the first two digits of each:
// #c00000.
std::string CssColor(std::string_view text) {
  // HTML's rules for a legacy colour value, as browsers draw it.
  std::string value = Trimmed(text);
  const std::string lower = AsciiLower(value);
  if (value.empty() || lower == "transparent") return "";
  // The search needs kColorNames in lower case and ascending byte order; a name added out of place
  // may be missed, and its text would then be read as hexadecimal digits.
  if (std::binary_search(std::begin(kColorNames), std::end(kColorNames), lower)) return lower;
  // Only with the "#" does a three-digit colour keep its short form: "#ABC" gives "#abc", while
  // "abc" goes through the split below and gives "#0a0b0c".
  if (value.size() == 4 && value[0] == '#' && std::all_of(value.begin() + 1, value.end(), IsHexDigit))
    return AsciiLower(value);
  // Any other text is read as hexadecimal digits, anything else counting as
  // 0 (a character beyond the basic plane as 00), split into three parts.
  std::string digits;
  for (size_t at = value[0] == '#' ? 1 : 0; at < value.size() && digits.size() < 128; ++at) {
    const unsigned char c = static_cast<unsigned char>(value[at]);
    // Skipping these bytes lets the lead byte alone count, so a two- or three-byte character adds
    // a single 0.
    if (c >= 0x80 && c < 0xC0) continue;  // the rest of a multibyte character
    if (c >= 0xF0) {
      digits += "00";
      continue;
    }
    digits.push_back(IsHexDigit(static_cast<char>(c)) ? static_cast<char>(std::tolower(c)) : '0');
  }
  while (digits.empty() || digits.size() % 3 != 0) digits.push_back('0');
  size_t length = digits.size() / 3;
  std::string parts[3] = {digits.substr(0, length), digits.substr(length, length), digits.substr(2 * length)};
  // Only the last eight digits of a longer part count. length must keep its full value until this
  // loop is done, as it tells how many to erase.
  for (std::string& part : parts)
    if (length > 8) part.erase(0, length - 8);
  length = std::min<size_t>(length, 8);
  // Leading zeros go only where all three parts have one, and at least two digits stay in parts
  // that long: 000f, 000f and 000f give skip 2 and #0f0f0f.
  size_t skip = 0;
  while (length - skip > 2 && parts[0][skip] == '0' && parts[1][skip] == '0' && parts[2][skip] == '0') ++skip;
  std::string color = "#";
  for (const std::string& part : parts) {
    // Parts are a single digit long when the text gave three digits or fewer: "#f" is padded to
    // f00, and f, 0, 0 become 0f, 00, 00.
    const std::string pair = part.substr(skip, 2);
    color += pair.size() == 2 ? pair : "0" + pair;
  }
  return color;
}

std::string CssFontSize(std::string_view text) {
  // HTML's rules for a legacy font size: "+N" and "-N" from 3, the digits
  // up to the first other character, the result kept to 1-7.
  const std::string value = Trimmed(text);
  size_t at = 0;
  // at moves past a sign only when there is one, so first marks where the digits must begin, and a
  // lone "+" is caught as having none.
  const char sign = !value.empty() && (value[0] == '+' || value[0] == '-') ? value[at++] : 0;
  long size = 0;
  const size_t first = at;
  // The cap at each step keeps a long run of digits from overflowing; 100 is far enough above 7
  // that the clamped result stays the same.
  for (; at < value.size() && IsDigit(value[at]); ++at) size = std::min<long>(size * 10 + (value[at] - '0'), 100);
  if (at == first) return "";
  if (sign == '+') size = 3 + size;
  if (sign == '-') size = 3 - size;
  static constexpr const char* kSizes[] = {"x-small", "small", "medium", "large", "x-large", "xx-large", "xxx-large"};
  // "+2" is 3 + 2 = 5, "x-large"; "-4" is -1, raised to 1, "x-small"; "12" is lowered to 7,
  // "xxx-large". The clamp also keeps the index within the table.
  return kSizes[std::clamp<long>(size, 1, 7) - 1];
}

std::string CssFontFamily(std::string_view text) {
  std::string families;
  // Quotes, semicolons and colons are dropped here, so a name cannot end the style's value or
  // begin another property. A quoted name loses its own quotes and gets new ones below if it holds
  // blanks.
  for (char c : text)
    if (IsLetter(c) || IsDigit(c) || c == ' ' || c == ',' || c == '-' || c == '_') families.push_back(c);
  families = Trimmed(families);
  if (families.empty()) return "";
  // Names with blanks need quotes.
  std::string out;
  size_t start = 0;
  // The last name ends at families.size(), which puts start one past it and stops the loop. Empty
  // names are skipped: "Times New Roman,,serif" gives 'Times New Roman',serif.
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

// Callers pass converter results unchecked and rely on the test for an empty value. The semicolon
// goes before a declaration, not after it, so code that appends to the style directly must put one
// first, as AddAlignment does for centred tables.
void AddStyle(std::string& style, std::string_view property, std::string_view value) {
  if (value.empty()) return;
  if (!style.empty()) style += ";";
  style.append(property).append(":").append(value);
}

namespace {

// On a picture or table, align places the box itself; on other elements it places the text inside.
// The picture is known by its name in the EPUB, the table by its name in the page.
void AddAlignment(std::string_view element, std::string_view original, std::string_view value, std::string& style) {
  const std::string align = AsciiLower(Trimmed(value));
  if (element == "img" || original == "table") {
    // "center" works for tables only, through automatic margins on both sides; on a picture it
    // matches no branch and adds nothing.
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
  // The comma operator keeps both calls under the one if, so a bad length sets neither margin. An
  // hspace of "5" gives margin-left:5px;margin-right:5px.
  if (const std::string length = CssLength(value); !length.empty())
    AddStyle(style, first, length), AddStyle(style, second, length);
}

}  // namespace

// name is compared as it stands, so it must come in lower case; an unknown one adds nothing.
// Declarations go to the end of style, so where two attributes set the same property, as align and
// valign can on a picture, the later one wins in CSS.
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
    const std::string size = CssFontSize(value);
    // Readers that know no xxx-large keep the largest size they know.
    if (size == "xxx-large") AddStyle(style, "font-size", "xx-large");
    // For size 7 this must follow the xx-large above: a reader that knows xxx-large takes the
    // later declaration, and one that does not ignores it and keeps the earlier.
    AddStyle(style, "font-size", size);
  } else if (name == "size" && original == "hr") {
    AddStyle(style, "height", CssLength(value));
  } else if (name == "noshade" && original == "hr") {
    AddStyle(style, "border-style", "solid");
  } else if (name == "nowrap") {
    AddStyle(style, "white-space", "nowrap");
  } else if (name == "clear" && element == "br") {
    const std::string clear = AsciiLower(Trimmed(value));
    // HTML's "all" is CSS's "both". Unknown words become an empty string, which AddStyle drops.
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
    // CSS draws no border without a style, hence "solid": "2" gives border:2px solid, and "0"
    // gives border:0.
    if (!length.empty()) AddStyle(style, "border", length == "0" ? "0" : length + " solid");
  } else if (name == "type" && (element == "ul" || element == "li")) {
    const std::string type = AsciiLower(Trimmed(value));
    // Numbering types such as "1" or "a" on an li are not in this list and add nothing.
    if (OneOf(type, {"disc", "circle", "square"})) AddStyle(style, "list-style-type", type);
  }
}

}  // namespace tessarc::epub_page
