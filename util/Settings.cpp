#include "util/Settings.h"

#include "util/Product.h"
#include "util/Text.h"

namespace lumevra {

std::vector<std::string> FirstRunSettings(const std::string& appFolder) {
  return {std::string("ProductName=") + kProductNameAndVersion, "SourcePath=" + appFolder};
}

std::vector<std::string> ClosingSettings(const std::string& sourceFolder) {
  return {"SourcePath=" + sourceFolder};
}

std::optional<std::string> ReadSourcePath(const std::vector<std::string>& lines) {
  for (const auto& line : lines) {
    const size_t eq = line.find('=');
    if (eq != std::string::npos && EqualsIgnoreCase(std::string_view(line).substr(0, eq), "SourcePath"))
      return line.substr(eq + 1);
  }
  return std::nullopt;
}

}  // namespace lumevra
