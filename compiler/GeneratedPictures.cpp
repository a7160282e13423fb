/*
 * Turns "data:" URLs and inline SVG markup into pictures for the ebook, storing each distinct
 * source once. Both ways in make a key from a digest of the source and answer from the stored or
 * refused keys when they can; otherwise they read or draw the picture and pass it to Add, which
 * stores it and marks it fresh. TakeFresh later hands over the fresh pictures and lets go of their
 * bytes.
 */
#include "compiler/GeneratedPictures.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "compiler/LitSha1.h"
#include "compiler/PackageFolder.h"
#include "compiler/PictureBytes.h"
#include "compiler/SvgPicture.h"
#include "compiler/Warnings.h"
#include "util/Text.h"

namespace tessarc {

namespace {

// Decodes base64 (either alphabet) in place, blanks ignored; false when
// it is not base64.
bool DecodeBase64(std::string& text) {
  std::string out;
  out.reserve(text.size() / 4 * 3);
  uint32_t bits = 0;
  int count = 0;
  for (char c : text) {
    int value;
    if (c >= 'A' && c <= 'Z')
      value = c - 'A';
    else if (c >= 'a' && c <= 'z')
      value = c - 'a' + 26;
    else if (c >= '0' && c <= '9')
      value = c - '0' + 52;
    else if (c == '+' || c == '-')
      value = 62;
    else if (c == '/' || c == '_')
      value = 63;
    else if (c == '=' || c == ' ' || c == '\t' || c == '\r' || c == '\n')
      continue;
    else
      return false;
    // Each letter carries six bits, so four fill three bytes: "TWFu" gives 19, 22, 5 and 46, which
    // join to the bytes of "Man".
    bits = (bits << 6) | static_cast<uint32_t>(value);
    if (++count == 4) {
      out.push_back(static_cast<char>(bits >> 16));
      out.push_back(static_cast<char>(bits >> 8));
      out.push_back(static_cast<char>(bits));
      bits = 0;
      count = 0;
    }
  }
  // A single letter left over has only six bits, less than a byte. Two hold 12 bits, of which the
  // low four are padding, and three hold 18 with two of padding: "TQ" gives 1232, and 1232 >> 4 is
  // 77, "M".
  if (count == 1) return false;
  if (count == 2) out.push_back(static_cast<char>(bits >> 4));
  if (count == 3) {
    out.push_back(static_cast<char>(bits >> 10));
    out.push_back(static_cast<char>(bits >> 2));
  }
  text = std::move(out);
  return true;
}

// A digest that tells pictures' sources apart.
std::string Digest(std::string_view source) {
  const LitSha1Digest digest = LitSha1(source);
  return std::string(digest.begin(), digest.end()) + std::to_string(source.size());
}

}  // namespace

const GeneratedPictures::Picture* GeneratedPictures::Take(std::string_view url, std::string& why, bool& known) {
  // The prefix keeps URLs and drawings apart, since both kinds share the same two key tables.
  const std::string key = "data:" + Digest(url);
  // Set before the key is added anywhere, so a source counts as known from its second meeting on,
  // refused ones included. In that case `why` is left as the caller passed it.
  known = byKey_.contains(key) || refused_.contains(key);
  if (const auto found = byKey_.find(key); found != byKey_.end()) return &pictures_[found->second];
  if (refused_.contains(key)) return nullptr;
  const Picture* picture = Read(url, why, key);
  if (picture == nullptr) refused_.insert(key);
  return picture;
}

const GeneratedPictures::Picture* GeneratedPictures::Draw(std::string_view svg, std::string& why, bool& known) {
  const std::string key = "svg:" + Digest(svg);
  known = byKey_.contains(key) || refused_.contains(key);
  if (const auto found = byKey_.find(key); found != byKey_.end()) return &pictures_[found->second];
  if (refused_.contains(key)) return nullptr;
  DrawnPicture drawn = DrawSvg(svg, why, budget_);
  if (drawn.png.empty()) {
    refused_.insert(key);
    return nullptr;
  }
  // The number is taken only after the drawing worked, so refused pictures leave no gaps in the
  // names.
  const size_t number = ++drawnCount_;
  char id[24];
  // Four digits at least: number 7 gives the id "s0007", while the href has it unpadded,
  // "svg-picture-7.png".
  std::snprintf(id, sizeof id, "s%04zu", number);
  return Add({id, "svg-picture-" + std::to_string(number) + ".png", "image/png", std::move(drawn.png), drawn.width,
              drawn.height, std::move(drawn.smallerBecause), true},
             key);
}

std::vector<GeneratedPictures::Picture> GeneratedPictures::TakeFresh() {
  std::vector<Picture> fresh;
  for (size_t index : fresh_) {
    // The copy must come before the bytes are dropped. The stored entry stays, so a later meeting
    // of the same source still finds its id and href, though with empty bytes.
    fresh.push_back(pictures_[index]);
    // The ebook holds the bytes from now on.
    std::string().swap(pictures_[index].bytes);
  }
  fresh_.clear();
  return fresh;
}

const GeneratedPictures::Picture* GeneratedPictures::Add(Picture picture, const std::string& key) {
  pictures_.push_back(std::move(picture));
  // Indexes rather than pointers go into both lists; entries are not removed, so an index keeps
  // its meaning.
  byKey_.emplace(key, pictures_.size() - 1);
  fresh_.push_back(pictures_.size() - 1);
  return &pictures_.back();
}

const GeneratedPictures::Picture* GeneratedPictures::Read(std::string_view url, std::string& why,
                                                          const std::string& key) {
  const size_t comma = url.find(',');
  if (comma == std::string_view::npos) {
    why = "it is not a complete data: URL";
    return nullptr;
  }
  // The 5 skips "data:", which the URL must start with. In "data:image/png;base64,iVBO" the comma
  // is at 21, so the 16 letters "image/png;base64" are taken.
  const std::string meta = lumevra::AsciiLower(url.substr(5, comma - 5));
  std::string type = meta.substr(0, meta.find(';'));
  type.erase(std::remove(type.begin(), type.end(), ' '), type.end());
  const bool base64 = meta.ends_with(";base64");
  // Percent signs are decoded first, because base64 letters such as "+" may be written as "%2B".
  std::string bytes = PercentDecoded(url.substr(comma + 1));
  if (base64 && !DecodeBase64(bytes)) {
    why = "its base64 text is damaged";
    return nullptr;
  }
  // The bytes decide the kind of picture; the type the URL declares serves only the message below.
  const PictureBytes kind = ReadPictureBytes(bytes);
  if (kind.mediaType.empty()) {
    why = "it holds " + (type.empty() ? std::string("no picture") : "a file of type " + Quoted(type)) +
          ", which an ebook cannot show as a picture";
    return nullptr;
  }
  if (!kind.problem.empty()) {
    why = "the picture it holds " + kind.problem + ", so that no reader can show it";
    return nullptr;
  }
  const std::string& mediaType = kind.mediaType;
  const std::string& extension = kind.extension;
  const size_t number = ++dataCount_;
  char id[24];
  std::snprintf(id, sizeof id, "d%04zu", number);
  Picture picture;
  picture.internalId = id;
  picture.href = "data-picture-" + std::to_string(number) + extension;
  picture.mediaType = mediaType;
  picture.bytes = std::move(bytes);
  return Add(std::move(picture), key);
}

}  // namespace tessarc
