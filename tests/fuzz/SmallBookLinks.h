// The links of a page in a small book, for the fuzz targets that read
// pages: "#..." leads to the page itself (i0000), "chapter2.htm" to a second
// page (i0001) and "pic.png" to a picture (i0002), in any case and
// percent-encoded or not; every other link stays a URL.
#pragma once

#include <string>
#include <string_view>

#include "compiler/PackageFolder.h"
#include "compiler/lit/HtmlEncoder.h"
#include "compiler/lit/MarkupWriter.h"
#include "util/Text.h"

namespace lumevra::fuzz {

class SmallBookLinks : public tessarc::LinkResolver {
 public:
  std::string Resolve(std::string_view url, long) override {
    const std::string link(url);
    if (link.starts_with("#")) return tessarc::markup::kInternalReference + std::string("i0000") + link;
    const size_t hash = link.find('#');
    const std::string path = link.substr(0, hash);
    const std::string fragment = hash == std::string::npos ? "" : link.substr(hash);
    if (!tessarc::HasUrlScheme(link)) {
      const std::string name = tessarc::NormalizedHref(tessarc::PercentDecoded(path));
      if (EqualsIgnoreCase(name, "chapter2.htm"))
        return tessarc::markup::kInternalReference + std::string("i0001") + fragment;
      if (EqualsIgnoreCase(name, "pic.png")) return tessarc::markup::kInternalReference + std::string("i0002");
    }
    return tessarc::markup::kLiteralUrl + link;
  }
};

}  // namespace lumevra::fuzz
