// The links of a page whose book holds nothing else: each stays a URL kept
// as written.
#pragma once

#include <string>
#include <string_view>

#include "compiler/PageLinks.h"

namespace tessarc::testing {

class LiteralLinks : public LinkResolver {
 public:
  std::string Resolve(std::string_view url, long) override {
    std::string literal(1, markup::kLiteralUrl);
    return literal.append(url);
  }
};

}  // namespace tessarc::testing
