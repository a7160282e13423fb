// The EPUB's rewriting of a page over arbitrary bytes, read as an HTML page
// or as a text file (the first byte chooses): whatever the page, the
// content document must be well-formed XML with namespaces, its root the
// XHTML html element, and no two of its elements may share an id.
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>
#include <set>
#include <string>

#include "compiler/Book.h"
#include "compiler/Warnings.h"
#include "compiler/epub/EpubPage.h"
#include "compiler/lit/HtmlEncoder.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/SmallBookLinks.h"

namespace {

using lumevra::fuzz::Check;

// The book SmallBookLinks leads into.
const tessarc::Book& SmallBook() {
  static const tessarc::Book book = [] {
    tessarc::Book made;
    const struct {
      const char* id;
      const char* href;
      tessarc::ItemKind kind;
    } items[] = {{"i0000", "page.htm", tessarc::ItemKind::kDocument},
                 {"i0001", "chapter2.htm", tessarc::ItemKind::kDocument},
                 {"i0002", "pic.png", tessarc::ItemKind::kImage}};
    for (const auto& [id, href, kind] : items) {
      tessarc::BookItem item;
      item.internalId = id;
      item.href = href;
      item.kind = kind;
      made.Add(item);
    }
    return made;
  }();
  return book;
}

void CheckIds(const xmlNode* node, std::set<std::string>& ids) {
  for (; node != nullptr; node = node->next) {
    if (node->type != XML_ELEMENT_NODE) continue;
    for (const xmlAttr* attribute = node->properties; attribute != nullptr; attribute = attribute->next) {
      if (attribute->ns != nullptr || xmlStrcmp(attribute->name, BAD_CAST "id") != 0) continue;
      const std::unique_ptr<xmlChar, decltype(xmlFree)> value(xmlNodeGetContent(attribute->children), xmlFree);
      const std::string id = value ? reinterpret_cast<const char*>(value.get()) : "";
      Check(ids.insert(id).second, "two elements share an id", id);
    }
    CheckIds(node->children, ids);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  lumevra::fuzz::FuzzInput input(data, size);
  const bool textFile = (input.Byte() & 1) != 0;
  const std::string bytes(input.Rest());

  const tessarc::Book& book = SmallBook();
  lumevra::fuzz::SmallBookLinks links;
  tessarc::WarningList warnings, litWarnings;
  tessarc::EpubPage page(book, *book.FindByInternalId("i0000"), links, warnings, "en-US");
  if (textFile)
    tessarc::EncodeTextDocument(bytes, "notes.txt", nullptr, {}, &page);
  else
    tessarc::EncodeHtmlPage(bytes, "page.htm", links, litWarnings, nullptr, {}, &page);
  page.Finish();
  const std::string xhtml = page.Resolved([](const tessarc::PageLink& link) {
    const std::string file = link.targetId == "i0002" ? "pic.png" : link.targetId + ".xhtml";
    return link.anchor.empty() ? file : file + "#" + link.anchor;
  });

  const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> context(xmlNewParserCtxt(), xmlFreeParserCtxt);
  Check(context != nullptr, "libxml2 could not start");
  const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
      xmlCtxtReadMemory(context.get(), xhtml.data(), static_cast<int>(xhtml.size()), "page.xhtml", "UTF-8",
                        // HUGE lifts libxml2's own limits (a depth of 256): a page
                        // may nest that deep, and well-formedness has no limit.
                        XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_HUGE),
      xmlFreeDoc);
  Check(document != nullptr && context->wellFormed && context->nsWellFormed,
        "the content document is not well-formed XML", xhtml);
  const xmlNode* root = xmlDocGetRootElement(document.get());
  Check(root != nullptr && xmlStrcmp(root->name, BAD_CAST "html") == 0 && root->ns != nullptr &&
            xmlStrcmp(root->ns->href, BAD_CAST "http://www.w3.org/1999/xhtml") == 0,
        "the root is not XHTML's html element", xhtml);
  std::set<std::string> ids;
  CheckIds(root, ids);
  return 0;
}
