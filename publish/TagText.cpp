/*
 * Normalizes a document's line breaks and reads quoted values out of its tags in one forward pass.
 * A caller visits tag openings in ascending order and asks TagReader about each; its finders keep
 * their last hit and search again only once that hit has been passed. Asking about an earlier
 * opening afterwards could therefore give a wrong answer. Returned values are views into the
 * caller's text, which must outlive them.
 */
#include "publish/TagText.h"

#include "util/Text.h"

namespace lumevra {

namespace {
constexpr std::string_view kHref = "href=\"";
}  // namespace

std::string DocumentText(std::string_view bytes) {
  std::string text;
  // Leaves room for lone CR or LF breaks, which grow by one byte each.
  text.reserve(bytes.size() + bytes.size() / 16 + 2);
  size_t begin = 0;
  while (begin < bytes.size()) {
    size_t end = begin;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
    text.append(bytes.data() + begin, end - begin);
    if (end == bytes.size()) break;
    text += "\r\n";
    // Steps over CR LF as one break, so it does not yield an extra empty line.
    begin = end + (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1);
  }
  if (!text.empty() && text.back() != '\n') text += "\r\n";
  return text;
}

size_t FindForward(std::string_view text, std::string_view pattern, size_t from) {
  // The size test comes before the subtraction, which would otherwise wrap around.
  if (pattern.empty() || pattern.size() > text.size() || from > text.size() - pattern.size())
    return std::string_view::npos;
  // FindFrom counts from 1 and gives 0 for no hit, hence the shifts both ways.
  const long long at = FindFrom(pattern, text, static_cast<long long>(from) + 1, kIgnoreCase);
  return at == 0 ? std::string_view::npos : static_cast<size_t>(at - 1);
}

size_t TagReader::ForwardFinder::From(size_t position) {
  // A hit found for an earlier position is still the first one at or after
  // this position as long as it lies ahead; "none" stays "none".
  if (!searched_ || (hit_ != std::string_view::npos && hit_ < position)) {
    hit_ = pattern_.size() == 1 ? text_.find(pattern_[0], position) : FindForward(text_, pattern_, position);
    searched_ = true;
  }
  return hit_;
}

TagReader::TagReader(std::string_view text)
    : text_(text),
      tagEnd_(text, ">"),
      firstQuote_(text, "\""),
      secondQuote_(text, "\""),
      href_(text, kHref),
      hrefEnd_(text, "\"") {}

std::optional<std::string_view> TagReader::QuotedUpTo(size_t openingQuote, size_t valueStart, ForwardFinder& closing,
                                                      size_t end) const {
  // Must come before `valueStart` is used: with no opening quote the caller's sum has wrapped
  // around.
  if (openingQuote == std::string_view::npos || openingQuote >= end) return std::nullopt;
  const size_t closingQuote = closing.From(valueStart);
  if (closingQuote == std::string_view::npos || closingQuote >= end) return std::nullopt;
  return text_.substr(valueStart, closingQuote - valueStart);
}

std::optional<std::string_view> TagReader::FirstQuotedValue(size_t open) {
  const size_t end = TagEnd(open);
  if (end == std::string_view::npos) return std::nullopt;
  // The two quotes need separate finders, as one would be asked to go backwards at the next tag.
  // For `<a name="x">` at 0 the quotes are at 8 and 10, and the value is the one character at 9.
  const size_t quote = firstQuote_.From(open + 1);
  return QuotedUpTo(quote, quote + 1, secondQuote_, end);
}

std::optional<std::string_view> TagReader::HrefValue(size_t open) {
  const size_t end = TagEnd(open);
  if (end == std::string_view::npos) return std::nullopt;
  const size_t href = href_.From(open + 1);
  return QuotedUpTo(href, href + kHref.size(), hrefEnd_, end);
}

}  // namespace lumevra
