// Presentational HTML as CSS: the attributes and values old pages use for
// their look (align, bgcolor, <font size>, ...) written as the style
// properties a browser draws them with.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessarc::epub_page {

// A whole number as HTML writes it (blanks around it), or none.
std::optional<long> WholeNumber(std::string_view text);

// A length as HTML writes it ("12", "50%") in CSS, or empty.
std::string CssLength(std::string_view text);

// A colour as HTML writes it ("#ff0000", "ff0000", "red") in CSS, or empty.
std::string CssColor(std::string_view text);

// The CSS font size of <font size>, or empty.
std::string CssFontSize(std::string_view text);

// A font family list made safe for a style attribute.
std::string CssFontFamily(std::string_view text);

// Appends "property:value" to a style attribute's text, unless the value
// is empty.
void AddStyle(std::string& style, std::string_view property, std::string_view value);

// Adds to `style` what the presentational attribute `name` of an element
// means, if it is one: `element` is the element as the EPUB writes it,
// `original` as the page wrote it.
void AddPresentationalStyle(std::string_view element, std::string_view original, std::string_view name,
                            std::string_view value, std::string& style);

}  // namespace tessarc::epub_page
