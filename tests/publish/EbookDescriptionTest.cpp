#include <gtest/gtest.h>

#include <array>
#include <regex>

#include "publish/EbookDescription.h"

namespace lumevra {
namespace {

TEST(LanguageCode, CutsBetweenTheFirstBrackets) {
  const struct {
    const char* text;
    const char* code;
  } cases[] = {
      {"English - United States  [en-us]", "en-us"},
      {"English - Australia [en-au]", "en-au"},
      {"Konkani [x-kok]", "x-kok"},
      {"Klingon", ""},          // no brackets
      {"Klingon []", ""},       // nothing between them
      {"tlh] Klingon", "tlh"},  // "]" without "[": the text before it
      {"] x [y", ""},           // "]" before "[": negative length
      {"a [b] [c]", "b"},       // the first pair only
      {"a [b", ""},             // "[" without "]"
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(LanguageCode(c.text), c.code) << c.text;
}

TEST(MakeRandomId, AppendsTwentyFourDigitsThatDifferAtEveryCall) {
  std::string first = "typed";
  std::string second;
  MakeRandomId(first);
  MakeRandomId(second);
  EXPECT_TRUE(std::regex_match(first, std::regex("typed[0-9]{24}"))) << first;
  EXPECT_TRUE(std::regex_match(second, std::regex("[0-9]{24}"))) << second;
  EXPECT_NE(first.substr(5), second) << "two calls in the same clock tick must differ";
}

TEST(MakeRandomId, UsesEveryDigitAboutEquallyOften) {
  std::array<int, 10> counts{};
  for (int i = 0; i < 1000; ++i) {
    std::string id;
    MakeRandomId(id);
    for (const char c : id) ++counts[static_cast<size_t>(c - '0')];
  }
  // 24000 digits: 2400 expected per digit; the bounds lie more than eight
  // standard deviations away, so only a skewed generator fails.
  for (size_t d = 0; d < counts.size(); ++d) {
    EXPECT_GT(counts[d], 2000) << "digit " << d;
    EXPECT_LT(counts[d], 2800) << "digit " << d;
  }
}

TEST(ResolveIdentifier, KeepsATypedSchemeAndGeneratesOneOtherwise) {
  const PackageIdentifier isbn = ResolveIdentifier("ISBN", "0123456789");
  EXPECT_EQ(isbn.scheme, "ISBN");
  EXPECT_EQ(isbn.value, "0123456789");
  EXPECT_EQ(isbn.Uid(), "ISBN0123456789");

  const PackageIdentifier none = ResolveIdentifier("I don't have one.", "");
  EXPECT_EQ(none.scheme, "Lumevra");
  EXPECT_TRUE(std::regex_match(none.value, std::regex("[0-9]{24}")));
  EXPECT_EQ(none.Uid(), "Lumevra" + none.value);

  // A value typed before the user went back to "no identifier" stays in front.
  const PackageIdentifier kept = ResolveIdentifier("I don't have one.", "978");
  EXPECT_TRUE(std::regex_match(kept.value, std::regex("978[0-9]{24}")));

  // Only the exact text means "none": its lower-case twin is a scheme of its own.
  const PackageIdentifier twin = ResolveIdentifier("i don't have one.", "x");
  EXPECT_EQ(twin.scheme, "i don't have one.");
  EXPECT_EQ(twin.value, "x");
}

}  // namespace
}  // namespace lumevra
