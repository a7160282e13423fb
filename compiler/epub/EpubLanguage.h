// What the EPUB writes in the book's own language: the words of its
// navigation and landmarks and its accessibility summary, for the
// languages we can write well; and which languages are written from right
// to left.
#pragma once

#include <string>
#include <string_view>

namespace tessarc {

// True for a language tag whose language or script is written from right
// to left ("ar", "he-IL", "ckb", "az-Arab"; not "ku-Latn").
bool IsRightToLeft(std::string_view languageTag);

// The texts the EPUB adds to a book, in one language.
struct BookWords {
  std::string language;  // the tag these words are in: "en", "de", ...
  std::string contents;  // the navigation's heading
  std::string landmarks;
  std::string cover;  // the landmarks' titles
  std::string tableOfContents;
  std::string start;  // the body of the book
  std::string titlePage;
  std::string copyrightPage;
};

// The words for `languageTag` when we have them, else English.
const BookWords& WordsFor(std::string_view languageTag);

// The landmark's title in `words` for an epub:type ("cover", "toc",
// "bodymatter", ...), else empty.
std::string LandmarkTitle(const BookWords& words, std::string_view type);

// The accessibility summary in the language of `words`: `pictures` in the
// text, `withoutAlt` of them without a text alternative.
std::string AccessibilitySummary(const BookWords& words, size_t pictures, size_t withoutAlt);

}  // namespace tessarc
