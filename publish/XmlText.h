// Escaping of user and file-name values written into the package file, and
// decoding of the entities such values carry when a package is read back.
#pragma once

#include <string>
#include <string_view>

namespace lumevra {

// Element content: "&", "<" and ">" become "&amp;", "&lt;" and "&gt;".
// Every other character is kept, so a plain value comes out as typed.
std::string EscapeXmlText(std::string_view value);

// An attribute value between double quotes: as EscapeXmlText, and '"'
// becomes "&quot;".
std::string EscapeXmlAttribute(std::string_view value);

// Replaces the five predefined entities "&amp;", "&lt;", "&gt;", "&quot;"
// and "&apos;" by their characters, in one pass from left to right (so
// "&amp;lt;" gives "&lt;"). Anything else, character references included,
// is kept as it stands.
std::string DecodeXmlEntities(std::string_view text);

}  // namespace lumevra
