#include "util/NameValueList.h"

#include "util/Text.h"

namespace lumevra {

long NameValueList::IndexOfName(std::string_view name) const {
  for (size_t i = 0; i < lines_.size(); ++i) {
    const std::string_view line = lines_[i];
    const size_t eq = line.find('=');
    if (eq != std::string_view::npos && EqualsIgnoreCase(line.substr(0, eq), name))
      return static_cast<long>(i);
  }
  return -1;
}

std::string NameValueList::Value(std::string_view name) const {
  const long index = IndexOfName(name);
  if (index < 0) return {};
  const std::string& line = lines_[static_cast<size_t>(index)];
  return line.substr(line.find('=') + 1);
}

bool NameValueList::Contains(std::string_view name) const { return IndexOfName(name) >= 0; }

void NameValueList::Store(std::string_view name, std::string_view value) {
  const long index = IndexOfName(name);
  if (value.empty()) {
    if (index >= 0) lines_.erase(lines_.begin() + index);
    return;
  }
  std::string line = std::string(name) + "=" + std::string(value);
  if (index >= 0)
    lines_[static_cast<size_t>(index)] = std::move(line);
  else
    lines_.push_back(std::move(line));
}

void NameValueList::Append(std::string_view name, std::string_view value) {
  lines_.push_back(std::string(name) + "=" + std::string(value));
}

}  // namespace lumevra
