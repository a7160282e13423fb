// Pictures written into pages as "data:" URLs.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tessarc {

// Pictures written into pages as "data:" URLs, stored as pictures of the
// ebook: each distinct one once, under a name of its own
// ("data-picture-1.png", internal id "d0001").
class DataPictures {
 public:
  struct Picture {
    std::string internalId;
    std::string href;
    std::string mediaType;
    std::string bytes;
  };

  // The picture a "data:" URL holds, noted for the ebook; null (with
  // `why` set the first time) when it holds no PNG, JPEG or GIF picture.
  const Picture* Take(std::string_view url, std::string& why);

  // Whether the URL was met before.
  bool Known(const std::string& url) const { return byUrl_.contains(url) || refused_.contains(url); }

  // The pictures taken since the last call.
  std::vector<const Picture*> TakeFresh();

 private:
  const Picture* Read(std::string_view url, std::string& why);

  std::deque<Picture> pictures_;  // stable addresses
  std::unordered_map<std::string, size_t> byUrl_;
  std::unordered_set<std::string> refused_;
  std::vector<size_t> fresh_;
};

}  // namespace tessarc
