/*
 * Runs CleanUrl over a table of raw links and the exact text each should give. Tabs and line
 * breaks vanish, spaces, quotes, braces and control characters become percent escapes, and
 * non-ASCII bytes pass unchanged.
 */
#include "util/Urls.h"

#include <gtest/gtest.h>

namespace lumevra {
namespace {

TEST(CleanUrlTest, ReadsLinksAsBrowsersDo) {
  // A percent sign stays only before two hex digits: %20 is kept, but a final %4 becomes %254. The
  // explicit length 21 is the 19 characters of the address plus two control bytes.
  const std::pair<std::string, std::string> cases[] = {
      {"http://example.org/a?b=1&c=2#d", "http://example.org/a?b=1&c=2#d"},
      {"http://example.org/man.cgi?query=x&     sektion=9",
       "http://example.org/man.cgi?query=x&%20%20%20%20%20sektion=9"},
      {"http://example.org/pages/\n  cmsg.3.html", "http://example.org/pages/%20%20cmsg.3.html"},
      {"http://example.org/a\tb\r\nc", "http://example.org/abc"},
      {"mailto:a@example.org?subject=a \"b\" <c>", "mailto:a@example.org?subject=a%20%22b%22%20%3Cc%3E"},
      {"http://example.org/{x}|^`", "http://example.org/%7Bx%7D%7C%5E%60"},
      {"http://example.org/a%20b", "http://example.org/a%20b"},
      {"http://example.org/r5rs.html#%_sec_6.2", "http://example.org/r5rs.html#%25_sec_6.2"},
      {"http://example.org/100%", "http://example.org/100%25"},
      {"http://example.org/%4", "http://example.org/%254"},
      {"http://example.org/caf\xC3\xA9", "http://example.org/caf\xC3\xA9"},
      {std::string("http://example.org/\x01\x7F", 21), "http://example.org/%01%7F"},
      {"", ""},
  };
  for (const auto& [url, clean] : cases) EXPECT_EQ(CleanUrl(url), clean) << url;
}

}  // namespace
}  // namespace lumevra
