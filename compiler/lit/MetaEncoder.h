// Encodes the package as the ebook's metadata stream: the package tree in
// binary markup with the package code tables, its hrefs turned into
// references to the ebook's internal ids, the items that were left out
// dropped, and cover references added so that readers find the cover.
#pragma once

#include <optional>
#include <string>

#include "compiler/Book.h"
#include "compiler/Package.h"

namespace tessarc {

inline constexpr const char* kStandardThumbnailType = "other.ms-thumbimage-standard";
inline constexpr const char* kPocketPcThumbnailType = "other.ms-thumbimage";
inline constexpr const char* kStandardCoverType = "other.ms-coverimage-standard";
inline constexpr const char* kPocketPcCoverType = "other.ms-coverimage";

// With `packageGuid`, <package> also gets the hidden attributes the
// platform's own files carry: %minimum_level 0, %attr5 1 and %guid.
std::string EncodeMeta(const Package& package, const Book& book,
                       const std::optional<std::string>& packageGuid = std::nullopt);

}  // namespace tessarc
