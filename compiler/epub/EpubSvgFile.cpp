/*
 * Decides whether an SVG file can go into the EPUB as markup, and gives either that markup or the
 * reason against it. The bytes are checked as UTF-8, then parsed as HTML with a reader that hands
 * the first <svg> element to SvgMarkup, whose findings settle the answer.
 */
#include "compiler/epub/EpubSvgFile.h"

#include <optional>

#include "compiler/InlineSvg.h"
#include "markup/TextDecoding.h"
#include "markup/Xml.h"
#include "util/EbookFiles.h"

namespace tessarc {

namespace {

// Reads the first <svg> element of the file and nothing else.
class SvgFileReader : public HtmlHandler {
 public:
  void StartElement(std::string_view name, std::span<const HtmlAttribute> attributes, long line) override {
    if (done_) return;
    if (svg_) {
      svg_->StartElement(name, attributes, line);
      return;
    }
    if (name == "svg") svg_.emplace(attributes, line, lumevra::kLargestOtherFile);
  }
  void EndElement() override {
    // SvgMarkup returns false at the end of the <svg> element itself; from then on all further
    // events are ignored.
    if (svg_ && !done_ && !svg_->EndElement()) done_ = true;
  }
  void Text(std::string_view text) override {
    if (svg_ && !done_) svg_->Text(text);
  }

  const std::optional<SvgMarkup>& svg() const { return svg_; }

 private:
  std::optional<SvgMarkup> svg_;
  bool done_ = false;
};

// Returns the first obstacle found, or an empty string when there is none. The missing element is
// tested first because the other tests read `svg`.
std::string Problem(const std::optional<SvgMarkup>& svg) {
  if (!svg) return "it holds no <svg> element";
  if (svg->tooLarge()) return "it is too large";
  if (!svg->epubProblem().empty()) return svg->epubProblem();
  if (!svg->leftOut().empty()) return "it holds " + svg->leftOut().front();
  if (!svg->outsideReference().empty()) return "it refers to " + svg->outsideReference() + " outside itself";
  return "";
}

}  // namespace

EpubSvgFile ReadSvgFileForEpub(std::string_view bytes) {
  if (!IsValidUtf8(bytes)) return {"", "it is not written in UTF-8"};
  SvgFileReader reader;
  ParseHtml(std::string(bytes), reader);
  const std::string problem = Problem(reader.svg());
  if (!problem.empty()) return {"", problem};
  std::string markup = reader.svg()->markup();
  if (!markup.starts_with("<?xml")) markup = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + markup;
  return {std::move(markup), ""};
}

}  // namespace tessarc
