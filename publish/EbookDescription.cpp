/*
 * Turns the wizard's texts into a language code, a package identifier and a proposed file name.
 * The functions work on their arguments alone, except that ResolveIdentifier relies on
 * MakeRandomId, whose call counter is the one state kept between calls.
 */
#include "publish/EbookDescription.h"

#include <atomic>
#include <chrono>
#include <random>

namespace lumevra {

std::string LanguageCode(std::string_view languageText) {
  // Positions as the rule states them: 1-based, 0 when absent.
  const size_t open = languageText.find('[');
  const size_t close = languageText.find(']');
  const long long p = open == std::string_view::npos ? 0 : static_cast<long long>(open) + 1;
  const long long q = close == std::string_view::npos ? 0 : static_cast<long long>(close) + 1;
  // "English [en]" gives p = 9, q = 12 and length 2; p, being 1-based, is also the 0-based index
  // just after the bracket. Signed arithmetic lets "]" before "[" come out negative instead of
  // wrapping.
  const long long length = q - p - 1;
  if (length <= 0) return {};
  return std::string(languageText.substr(static_cast<size_t>(p), static_cast<size_t>(length)));
}

void MakeRandomId(std::string& value) {
  // The clock alone repeats within one tick; the entropy source and the
  // counter make every call's seed different.
  static std::atomic<unsigned> calls{0};
  std::random_device entropy;
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  // seed_seq keeps 32 bits of each value, so the tick count goes in as two halves.
  std::seed_seq seed{entropy(), entropy(), static_cast<unsigned>(ticks),
                     static_cast<unsigned>(static_cast<unsigned long long>(ticks) >> 32), calls.fetch_add(1)};
  std::mt19937 generator(seed);
  std::uniform_int_distribution<int> digit(0, 9);
  for (int i = 0; i < 24; ++i) value += static_cast<char>('0' + digit(generator));
}

PackageIdentifier ResolveIdentifier(std::string_view schemeText, std::string_view valueText) {
  PackageIdentifier id{std::string(schemeText), std::string(valueText)};
  if (schemeText == kNoIdentifierScheme) {
    id.scheme = std::string(kGeneratedIdentifierScheme);
    MakeRandomId(id.value);
  }
  return id;
}

std::string DefaultFileName(std::string_view firstName, std::string_view lastName, std::string_view title) {
  const std::string joined = std::string(firstName) + " " + std::string(lastName) + " - " + std::string(title);
  std::string name;
  name.reserve(joined.size());
  bool afterReplacement = false;
  for (const char c : joined) {
    if (kFileNameRefusedCharacters.find(c) != std::string_view::npos) {
      // In "Manual: Edition" the colon adds a blank and the typed one after it is skipped. Blanks
      // typed with no refused character beside them stay as they are.
      if (name.empty() || name.back() != ' ') name.push_back(' ');
      afterReplacement = true;
    } else if (c == ' ' && afterReplacement) {
      // folded into the blank that replaced the character
    } else {
      name.push_back(c);
      afterReplacement = false;
    }
  }
  // The flag is still set only if the text ended in a refused character, or in blanks after one;
  // otherwise a typed final blank stays.
  if (afterReplacement && !name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

}  // namespace lumevra
