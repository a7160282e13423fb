// The product's name, version and web page. The name and version are the
// project's own in CMakeLists.txt, handed in by the build; so is the page's
// host (LUMEVRA_PRODUCT_HOST). The page's path and query are fixed.
#pragma once

#include <string>

#if !defined(LUMEVRA_PRODUCT_NAME) || !defined(LUMEVRA_PRODUCT_VERSION) || !defined(LUMEVRA_PRODUCT_HOST)
#error "The build defines LUMEVRA_PRODUCT_NAME, LUMEVRA_PRODUCT_VERSION and LUMEVRA_PRODUCT_HOST (CMakeLists.txt)."
#endif

namespace lumevra {

inline constexpr const char* kProductName = LUMEVRA_PRODUCT_NAME;
inline constexpr const char* kProductVersion = LUMEVRA_PRODUCT_VERSION;
inline constexpr const char* kProductNameAndVersion = LUMEVRA_PRODUCT_NAME " " LUMEVRA_PRODUCT_VERSION;

inline std::string ProductWebPage() {
  return std::string("http://") + LUMEVRA_PRODUCT_HOST + "/view.php?software=" + kProductName;
}

}  // namespace lumevra
