// The compiler's reading of documents over arbitrary bytes, as an HTML page
// or as a text file (the first byte chooses), encoded as binary markup. The
// markup must decode again with the strict decoder of the tests, the
// anchors and the page start must point at tags inside it, and the markup
// handed over in pieces must be the markup kept whole.
#include <set>
#include <string>

#include "compiler/MarkupDecoder.h"
#include "compiler/lit/HtmlEncoder.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/SmallBookLinks.h"

namespace {

using lumevra::fuzz::Check;

bool IsTagStart(const std::string& content, uint64_t offset) {
  return offset < content.size() && content[offset] == '\0';
}

void CheckPlaces(const tessarc::EncodedHtml& encoded) {
  std::set<std::string> names;
  uint64_t previous = 0;
  for (const tessarc::Anchor& anchor : encoded.anchors) {
    Check(names.insert(anchor.name).second, "an anchor is listed twice", anchor.name);
    Check(IsTagStart(encoded.content, anchor.offset), "an anchor does not point at a tag", anchor.name);
    Check(anchor.offset >= previous, "the anchors are not in document order", anchor.name);
    previous = anchor.offset;
  }
  const tessarc::PageStart& page = encoded.pageStart;
  Check(page.offset == 0 || IsTagStart(encoded.content, page.offset), "the page start does not point at a tag");
  previous = 0;
  for (uint64_t offset : page.enclosing) {
    Check(IsTagStart(encoded.content, offset) && offset >= previous && offset < page.offset,
          "an element around the page start is not a tag before it, outermost first");
    previous = offset;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  lumevra::fuzz::FuzzInput input(data, size);
  const bool textFile = (input.Byte() & 1) != 0;
  const std::string_view bytes = input.Rest();

  tessarc::WarningList warnings;
  lumevra::fuzz::SmallBookLinks links;
  const tessarc::EncodedHtml encoded = textFile
                                           ? tessarc::EncodeTextDocument(std::string(bytes), "notes.txt")
                                           : tessarc::EncodeHtmlPage(std::string(bytes), "page.htm", links, warnings);
  try {
    tessarc::testing::DecodeMarkup(encoded.content, tessarc::testing::MarkupTables::kHtml);
  } catch (const tessarc::testing::MalformedMarkup& error) {
    lumevra::fuzz::Fail("the document's markup does not decode", error.what());
  }
  CheckPlaces(encoded);

  // The same markup handed over in pieces, as the compiler writes it.
  std::string pieces;
  const tessarc::MarkupSink sink = [&](std::string_view piece) { pieces.append(piece); };
  const tessarc::EncodedHtml streamed =
      textFile ? tessarc::EncodeTextDocument(std::string(bytes), "notes.txt", sink)
               : tessarc::EncodeHtmlPage(std::string(bytes), "page.htm", links, warnings, sink);
  Check(streamed.content.empty() && pieces == encoded.content && streamed.length == encoded.length,
        "the markup handed over in pieces differs from the markup kept whole");
  return 0;
}
