// The compiler's reading of documents over arbitrary bytes, as an HTML page
// or as a text file (the first byte chooses), encoded as binary markup. The
// markup must decode again with the strict decoder of the tests.
#include <string>

#include "compiler/HtmlEncoder.h"
#include "compiler/MarkupDecoder.h"
#include "compiler/MarkupWriter.h"
#include "compiler/PackageFolder.h"
#include "fuzz/FuzzSupport.h"
#include "util/Text.h"

namespace {

// Links to "#..." and to "chapter2.htm" (any case, percent-encoded or not)
// become references to items; every other link stays a URL, as in a book
// of two documents.
class TwoDocumentLinks : public tessarc::LinkResolver {
 public:
  std::string Resolve(std::string_view url, long) override {
    const std::string link(url);
    if (link.starts_with("#")) return tessarc::markup::kInternalReference + std::string("i0000") + link;
    const size_t hash = link.find('#');
    const std::string path = link.substr(0, hash);
    const std::string fragment = hash == std::string::npos ? "" : link.substr(hash);
    if (!tessarc::HasUrlScheme(link) &&
        lumevra::EqualsIgnoreCase(tessarc::NormalizedHref(tessarc::PercentDecoded(path)), "chapter2.htm"))
      return tessarc::markup::kInternalReference + std::string("i0001") + fragment;
    return tessarc::markup::kLiteralUrl + link;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  lumevra::fuzz::FuzzInput input(data, size);
  const bool textFile = (input.Byte() & 1) != 0;
  const std::string_view bytes = input.Rest();

  tessarc::WarningList warnings;
  const tessarc::XmlDocument tree = textFile ? tessarc::WrapTextDocument(bytes, "notes.txt")
                                             : tessarc::ReadHtmlDocument(bytes, "page.htm", warnings);
  TwoDocumentLinks links;
  const std::string encoded = tessarc::EncodeHtml(tree.get(), "page.htm", links, warnings);
  try {
    tessarc::testing::DecodeMarkup(encoded, tessarc::testing::MarkupTables::kHtml);
  } catch (const tessarc::testing::MalformedMarkup& error) {
    lumevra::fuzz::Fail("the document's markup does not decode", error.what());
  }
  return 0;
}
