// Reading a page for the writers that take its parts: an HTML page decoded
// and made ready for the parser, a text file as the parts of a page that
// shows it, and a handler that passes each part to two others.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "markup/TextDecoding.h"
#include "markup/Xml.h"

namespace tessarc {

// An HTML page in UTF-8, ready for ParseHtml, and what its reading found.
struct DecodedPage {
  DecodedText decoded;          // decoded.utf8 is the page's text
  long declarationLine = 0;     // of its declared encoding
  std::vector<CutTag> cutTags;  // the tags whose attributes were capped
};

// Decodes an HTML page by the rule of TextDecoding.h with the encoding the
// page declares (else `fallbackCharset`, a label), removes the control
// characters parsers refuse, turns CDATA sections into the text they stand
// for and caps each tag's attributes (CapHtmlAttributes).
DecodedPage DecodeHtmlPage(std::string bytes, std::string_view fallbackCharset);

// Hands `handler` the parts of a page titled `title` whose body is `text`
// (UTF-8), preformatted: the text is never read as markup, and tabs become
// spaces to the next multiple of eight columns.
void ReadTextAsPage(std::string_view text, std::string_view title, HtmlHandler& handler);

// Hands every part of a page to two handlers; the second may be null.
class HtmlTee : public HtmlHandler {
 public:
  HtmlTee(HtmlHandler& first, HtmlHandler* second) : first_(first), second_(second) {}
  void StartElement(std::string_view name, std::span<const HtmlAttribute> attributes, long line) override {
    first_.StartElement(name, attributes, line);
    if (second_) second_->StartElement(name, attributes, line);
  }
  void EndElement() override {
    first_.EndElement();
    if (second_) second_->EndElement();
  }
  void Text(std::string_view text) override {
    first_.Text(text);
    if (second_) second_->Text(text);
  }

 private:
  HtmlHandler& first_;
  HtmlHandler* second_;
};

}  // namespace tessarc
