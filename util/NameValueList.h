// An ordered list of "name=value" lines with case-insensitive lookup by
// name: the text before a line's first "=" is its name, compared ignoring
// ASCII case, and the first match wins. Used for the table-of-contents titles
// and descriptions, keyed by destination.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumevra {

class NameValueList {
 public:
  // The value of the first line named `name`, or "" when there is none.
  std::string Value(std::string_view name) const;
  bool Contains(std::string_view name) const;

  // Replaces the value of the first line named `name`, or appends a line
  // when there is none. An empty value deletes that line instead.
  void Store(std::string_view name, std::string_view value);

  // Appends "name=value" unconditionally (an empty value included).
  void Append(std::string_view name, std::string_view value);

  const std::vector<std::string>& Lines() const { return lines_; }
  void Clear() { lines_.clear(); }

 private:
  // Index of the first line named `name`, or -1.
  long IndexOfName(std::string_view name) const;

  std::vector<std::string> lines_;
};

}  // namespace lumevra
