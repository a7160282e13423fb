// Plain-text tag reading shared by the linked-file scanner and the anchor
// finder. These are substring searches, not an HTML parser: a tag opening is
// found by its first letters, its tag text runs from the character after the
// "<" up to and including the first ">" after it (empty when there is none),
// and values are taken between double quotes only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumevra {

// A document's text as the scanners read it: every line break (CR, LF or
// CR LF) written as CR LF, and a CR LF after a last line that has none.
std::string DocumentText(std::string_view bytes);

// The 0-based index of the first occurrence of `pattern` at or after index
// `from`, ignoring ASCII case, or npos. Unlike a search that pulls a start
// beyond the end back, this never finds anything before `from`.
size_t FindForward(std::string_view text, std::string_view pattern, size_t from);

// Calls `visit` with the 0-based index of every occurrence of `opening` in
// `text` (ignoring ASCII case), in ascending order; each search starts one
// character after the last hit, so overlapping occurrences are visited too.
template <typename Visit>
void ForEachOpening(std::string_view text, std::string_view opening, Visit visit) {
  for (size_t at = FindForward(text, opening, 0); at != std::string_view::npos; at = FindForward(text, opening, at + 1))
    visit(at);
}

// Reads the tag texts of tag openings visited in ascending order. It
// remembers the next ">", double quote and href=" it has found and reuses
// them while they still lie ahead, so a long text is read a bounded number of
// times however the tags overlap.
class TagReader {
 public:
  explicit TagReader(std::string_view text);

  // The text strictly between the first and the second double quote of the
  // tag text of the opening whose "<" is at index `open`; nullopt when the
  // tag text lacks either quote.
  std::optional<std::string_view> FirstQuotedValue(size_t open);

  // The value after the first `href="` (any case, no blanks) of the tag text
  // of the opening at `open`, up to the next double quote; nullopt when the
  // tag text lacks either.
  std::optional<std::string_view> HrefValue(size_t open);

 private:
  // The next occurrence of a pattern at or after positions that never
  // decrease.
  class ForwardFinder {
   public:
    ForwardFinder(std::string_view text, std::string_view pattern) : text_(text), pattern_(pattern) {}
    size_t From(size_t position);

   private:
    std::string_view text_;
    std::string_view pattern_;
    size_t hit_ = 0;
    bool searched_ = false;
  };

  // Index of the ">" that ends the tag text of the opening at `open`, or npos.
  size_t TagEnd(size_t open) { return tagEnd_.From(open + 1); }
  // The text between an opening quote and the next double quote, when both
  // lie inside the tag text ending at `end`.
  std::optional<std::string_view> QuotedUpTo(size_t openingQuote, size_t valueStart, ForwardFinder& closing,
                                             size_t end) const;

  std::string_view text_;
  ForwardFinder tagEnd_;
  ForwardFinder firstQuote_;
  ForwardFinder secondQuote_;
  ForwardFinder href_;
  ForwardFinder hrefEnd_;
};

}  // namespace lumevra
