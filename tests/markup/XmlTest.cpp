// XML escaping for the writers: markup characters escaped, attribute
// whitespace kept as character references, what XML cannot hold dropped;
// and the walks over a parsed tree.
#include "markup/Xml.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessarc {
namespace {

// Control characters such as BEL and NUL vanish, but U+FFFE and U+FFFF are replaced by U+FFFD. The
// byte order mark stays, and a sequence cut short at the end passes through unchanged.
TEST(EscapedXmlTest, EscapesMarkupAndDropsWhatXmlCannotHold) {
  struct Case {
    // A std::string, because one case holds a NUL that would end a C string.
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

TEST(XmlNodes, ChildrenAndAttributesAreFoundByLocalNameInAnyCase) {
  // No whitespace stands between the tags, so the first child of manifest is the first item and
  // not a text node; the attribute checks below depend on that.
  const XmlDocument doc = ParseXml(
      "<package xmlns:opf='x'><Metadata><dc:title>T</dc:title><x><title>deep</title></x></Metadata>"
      "<manifest><item opf:Role=' aut ' id='a'/><!-- c --><item id='b'/><other/></manifest></package>");
  ASSERT_TRUE(doc);
  const xmlNode* root = xmlDocGetRootElement(doc.get());
  const xmlNode* manifest = ChildNamed(root, "MANIFEST");
  ASSERT_NE(manifest, nullptr);
  EXPECT_EQ(ChildNamed(root, "title"), nullptr);  // children only
  // The prefix dc: is ignored, and the first match in document order wins over the deeper title.
  EXPECT_EQ(TextContent(DescendantNamed(root, "title")), "T");
  std::vector<std::string> ids;
  ForEachChildNamed(manifest, "item", [&](const xmlNode* item) { ids.push_back(AttributeOf(item, "id")); });
  EXPECT_EQ(ids, (std::vector<std::string>{"a", "b"}));
  // The opf: prefix and the case are ignored, and the spaces around the value are trimmed.
  EXPECT_EQ(AttributeOf(manifest->children, "role"), "aut");
  EXPECT_EQ(AttributeOf(manifest->children, "missing"), "");
  std::vector<std::string> all;
  ForEachDescendantElement(root, [&](const xmlNode* n) { all.push_back(QualifiedName(n)); });
  // The walk leaves out the root itself and the comment, and keeps prefixes in the names.
  EXPECT_EQ(all, (std::vector<std::string>{"Metadata", "dc:title", "x", "title", "manifest", "item", "item", "other"}));
  // A null parent has no children to visit, so the callback must not run.
  ForEachChildElement(nullptr, [](const xmlNode*) { ADD_FAILURE(); });
}

}  // namespace
}  // namespace tessarc
