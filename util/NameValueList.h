// An ordered list of name=value entries with case-insensitive lookup by
// name (ASCII case ignored; the first match wins). Used for the
// table-of-contents titles and descriptions, keyed by destination.
//
// Names and values are kept apart, so a name that itself holds "=" (a file
// "a=b.htm", an anchor "x=1") still finds its own entry.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumevra {

class NameValueList {
 public:
  // The value of the first entry named `name`, or "" when there is none.
  std::string Value(std::string_view name) const;
  bool Contains(std::string_view name) const;

  // Replaces the value of the first entry named `name`, or appends an entry
  // when there is none. An empty value deletes that entry instead.
  void Store(std::string_view name, std::string_view value);

  // Appends an entry unconditionally (an empty value included).
  void Append(std::string_view name, std::string_view value);

  // The entries as "name=value" lines, in order.
  std::vector<std::string> Lines() const;
  size_t Count() const { return entries_.size(); }
  void Clear() { entries_.clear(); }

 private:
  // Index of the first entry named `name`, or -1.
  long IndexOfName(std::string_view name) const;

  std::vector<std::pair<std::string, std::string>> entries_;
};

}  // namespace lumevra
