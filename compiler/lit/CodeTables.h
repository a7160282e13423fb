// The code tables of binary markup: HTML tag and attribute codes for
// documents, and the package tag and attribute codes for the book's
// metadata stream. The tables are data; the functions look names up.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tessarc {

struct NamedCode {
  uint16_t code;
  std::string_view name;
};

// Attribute code that a reader always takes as "a custom name follows".
// Table entries carrying it can never be written as codes.
inline constexpr uint16_t kCustomNameCode = 0x8000;

struct TagAttributes {
  uint16_t tag;
  std::span<const NamedCode> attributes;
};

std::span<const NamedCode> HtmlTags();
std::span<const NamedCode> HtmlGlobalAttributes();
std::span<const TagAttributes> HtmlTagAttributes();
std::span<const NamedCode> PackageTags();
std::span<const NamedCode> PackageAttributes();

// Code of an HTML tag, by its lower-case name.
std::optional<uint16_t> HtmlTagCode(std::string_view lowerName);

// Code of an attribute (lower-case name) on a known tag: the tag's own table
// first, then the global one. No code for unknown names and for the table
// entries that carry kCustomNameCode.
std::optional<uint16_t> HtmlAttributeCode(std::optional<uint16_t> tag, std::string_view lowerName);

// Package tags are matched without regard to ASCII case ("dc:title" finds
// "dc:Title"); the canonical spelling is returned with the code.
std::optional<NamedCode> PackageTag(std::string_view name);
std::optional<uint16_t> PackageAttributeCode(std::string_view name);

}  // namespace tessarc
