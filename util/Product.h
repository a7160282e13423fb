// The product's name and its web page. The page's host is a build setting
// (LUMEVRA_PRODUCT_HOST); its path and query are fixed.
#pragma once

#include <string>

namespace lumevra {

inline constexpr const char* kProductName = "Lumevra";
inline constexpr const char* kProductVersion = "1.0";

#ifndef LUMEVRA_PRODUCT_HOST
#define LUMEVRA_PRODUCT_HOST "www.lumevra.example"
#endif

inline std::string ProductWebPage() {
  return std::string("http://") + LUMEVRA_PRODUCT_HOST + "/view.php?software=Lumevra";
}

}  // namespace lumevra
