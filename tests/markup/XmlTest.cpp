// XML escaping for the writers: markup characters escaped, attribute
// whitespace kept as character references, what XML cannot hold dropped.
#include "markup/Xml.h"

#include <gtest/gtest.h>

#include <string>

namespace tessarc {
namespace {

TEST(EscapedXmlTest, EscapesMarkupAndDropsWhatXmlCannotHold) {
  struct Case {
    std::string text;
    bool attribute;
    std::string xml;
  };
  const Case cases[] = {
      {"", false, ""},
      {"plain words", false, "plain words"},
      {"a<b & c>d \"q\"", false, "a&lt;b &amp; c&gt;d \"q\""},
      {"say \"hi\"", true, "say &quot;hi&quot;"},
      {"line\tone\r\ntwo", false, "line\tone\r\ntwo"},
      {"line\tone\r\ntwo", true, "line&#9;one&#13;&#10;two"},
      {std::string("bell\x07 nul") + '\0' + "end", false, "bell nulend"},
      {"\xEF\xBF\xBE\xEF\xBF\xBF\xEF\xBB\xBF", false, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBB\xBF"},
      {"ends in \xEF\xBF", false, "ends in \xEF\xBF"},
      {std::string(100, 'x') + "&" + std::string(100, 'y'), false,
       std::string(100, 'x') + "&amp;" + std::string(100, 'y')},
  };
  for (const Case& c : cases) EXPECT_EQ(EscapedXml(c.text, c.attribute), c.xml) << c.text;
}

}  // namespace
}  // namespace tessarc
