// The attributes of forms and their controls that an EPUB keeps.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "markup/Xml.h"

namespace tessarc::epub_page {

// Whether `name` is an attribute of the form or control `element` that an
// EPUB keeps; `kept` is then its value made valid, or none when the value
// is not one the attribute takes. A form's action and method and every
// script go.
bool KeptFormAttribute(std::string_view element, std::string_view name, std::string_view value,
                       std::optional<std::string>& kept);

// Whether a label may name the control `element` (written as such).
bool IsLabelable(std::string_view element, std::span<const HtmlAttribute> attributes);

bool IsImageButton(std::span<const HtmlAttribute> attributes);

// The attributes of an <input type=image> with its picture, which must have
// an alternative text: the page's, else the button's value, else the
// picture's name; `alt` holds it.
std::vector<HtmlAttribute> ImageButtonWithAlt(std::span<const HtmlAttribute> attributes, std::string& alt);

// The attributes of an <input type=image> whose picture the book does not
// hold, as a button that shows the picture's text.
std::vector<HtmlAttribute> ImageButtonAsSubmit(std::span<const HtmlAttribute> attributes);

}  // namespace tessarc::epub_page
