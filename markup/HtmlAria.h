// What ARIA lets each HTML element say to assistive technology, in three
// tables: the aria-* attributes and the values each takes, the roles and
// the attributes each role adds, and the roles each element may take. The
// rules are those of the HTML checker EPUB books are validated with; an
// attribute or role outside them is left out of an EPUB page.
#pragma once

#include <cstdint>
#include <string_view>

namespace lumevra {

enum class AriaValue : uint8_t {
  kOneOf,            // one of `choices`
  kSomeOf,           // one or more of `choices`, each once, between spaces
  kIdReference,      // the id of an element of the same page
  kIdReferences,     // ids of elements of the same page, between spaces
  kPositiveInteger,  // 1, 2, ...
  kWholeNumber,      // 0, 1, ...
  kInteger,
  kNumber,
  kText,
};

struct AriaAttribute {
  std::string_view name;  // "aria-label"
  AriaValue value = AriaValue::kText;
  std::string_view choices;  // for kOneOf and kSomeOf, between spaces
  bool global = false;       // any element may have it, whatever its role
};

struct AriaRole {
  std::string_view name;
  std::string_view attributes;  // the attributes it adds to the global ones, between spaces
  std::string_view required;    // those it must have, between spaces
};

struct AriaElement {
  std::string_view name;
  std::string_view roles;               // the roles it may take, between spaces; "*" for any
  std::string_view implicitAttributes;  // the attributes its own role allows without a role attribute
};

// The row of an attribute, role or element, or null when none has one (an
// element without a row takes no role and only the global attributes).
const AriaAttribute* AriaAttributeNamed(std::string_view name);
const AriaRole* AriaRoleNamed(std::string_view name);
const AriaElement* AriaElementNamed(std::string_view name);

// Whether the words of `list` (separated by spaces) include `word`.
bool AriaListHas(std::string_view list, std::string_view word);

}  // namespace lumevra
