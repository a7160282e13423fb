#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "markup/Xml.h"

namespace tessarc {
namespace {

TEST(XmlNodes, ChildrenAndAttributesAreFoundByLocalNameInAnyCase) {
  const XmlDocument doc = ParseXml(
      "<package xmlns:opf='x'><Metadata><dc:title>T</dc:title><x><title>deep</title></x></Metadata>"
      "<manifest><item opf:Role=' aut ' id='a'/><!-- c --><item id='b'/><other/></manifest></package>");
  ASSERT_TRUE(doc);
  const xmlNode* root = xmlDocGetRootElement(doc.get());
  const xmlNode* manifest = ChildNamed(root, "MANIFEST");
  ASSERT_NE(manifest, nullptr);
  EXPECT_EQ(ChildNamed(root, "title"), nullptr);  // children only
  EXPECT_EQ(TextContent(DescendantNamed(root, "title")), "T");
  std::vector<std::string> ids;
  ForEachChildNamed(manifest, "item", [&](const xmlNode* item) { ids.push_back(AttributeOf(item, "id")); });
  EXPECT_EQ(ids, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(AttributeOf(manifest->children, "role"), "aut");
  EXPECT_EQ(AttributeOf(manifest->children, "missing"), "");
  std::vector<std::string> all;
  ForEachDescendantElement(root, [&](const xmlNode* n) { all.push_back(QualifiedName(n)); });
  EXPECT_EQ(all, (std::vector<std::string>{"Metadata", "dc:title", "x", "title", "manifest", "item", "item", "other"}));
  ForEachChildElement(nullptr, [](const xmlNode*) { ADD_FAILURE(); });
}

}  // namespace
}  // namespace tessarc
