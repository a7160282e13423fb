// How the writers of both editions see a page's links: the resolver that
// turns each into its ebook form, and the forms it gives.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessarc {

class SvgMarkup;

namespace markup {
// Marks a value that names a manifest item by its internal id, and a value
// that is a URL kept as written.
inline constexpr char kInternalReference = '\x02';
inline constexpr char kLiteralUrl = '\x03';
}  // namespace markup

// An inline SVG picture as the ebook holds it: drawn, a picture of the book.
struct StoredPicture {
  std::string reference;  // as Resolve gives it
  int width = 0;
  int height = 0;
};

// Turns the value of an "href" or "src" attribute into its ebook form: a
// reference to a manifest item ("\x02" + internal id, "#fragment" kept) or
// a URL kept as written ("\x03" + URL).
class LinkResolver {
 public:
  virtual ~LinkResolver() = default;
  // `line` is the line of the element in its document.
  virtual std::string Resolve(std::string_view url, long line) = 0;
  // Stores an inline <svg> picture of the page as a picture of the book;
  // nothing when it cannot be, and then the resolver says why. Without a
  // book to hold them, pages keep no inline pictures.
  virtual std::optional<StoredPicture> StoreInlineSvg(const SvgMarkup& svg) {
    (void)svg;
    return std::nullopt;
  }
};

}  // namespace tessarc
