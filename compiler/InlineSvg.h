// Inline <svg> pictures of HTML pages, written back as SVG markup. The HTML
// parser hands an <svg> element and its content over like any other
// element's, with names in lower case and without namespaces; this puts
// back the case SVG gives its names and the namespaces, so that the markup
// can be drawn on its own or stand in an XHTML document.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "markup/Xml.h"

namespace tessarc {

class SvgMarkup {
 public:
  // Decides what becomes of an "id", "href" or "xlink:href" attribute
  // (other than a reference to a part of the picture, "#name") of the
  // element `element`: nothing to write it as it is, else the text to
  // write in its place (" name=\"value\"", or empty to leave it out).
  using AttributeHook = std::function<std::optional<std::string>(std::string_view element, std::string_view name,
                                                                 std::string_view value, long line)>;

  // Starts at the <svg> element's start tag, on `line`. Past `limit` bytes
  // of markup the rest is not kept (tooLarge).
  SvgMarkup(std::span<const HtmlAttribute> attributes, long line, size_t limit, AttributeHook hook = nullptr);

  void StartElement(std::string_view name, std::span<const HtmlAttribute> attributes, long line);
  // False once the <svg> element itself has ended.
  bool EndElement();
  void Text(std::string_view text);

  // The markup: an <svg> element in the SVG namespace, a document of its
  // own, with the hook's changes. Complete once the element has ended.
  const std::string& markup() const { return markup_; }
  // The same without the hook's changes: the picture as the page draws it.
  std::string PlainMarkup() const;
  // What in the picture an EPUB cannot hold as SVG (an element or attribute
  // outside SVG 1.1 and ARIA, a shape without its size, a link without a
  // title), the first found; empty when it can hold the picture.
  const std::string& epubProblem() const { return epubProblem_; }
  long line() const { return line_; }
  bool tooLarge() const { return tooLarge_; }
  // What the picture calls itself: its aria-label, else the text of its
  // first <title>; empty when it has neither.
  std::string Label() const;
  // Whether a browser shows nothing of it: it is 0 pixels wide or high, or
  // its style hides it (a page's store of symbols for its other pictures).
  bool ShowsNothing() const;
  // The value of an attribute of the <svg> element, as written.
  std::string_view RootAttribute(std::string_view name) const;
  // The parts left out ("a script", "HTML content (foreignObject)"),
  // each once.
  const std::vector<std::string>& leftOut() const { return leftOut_; }
  // The first reference to something outside the picture (an <image> or
  // <use> of another file, or of a part of the page that is not in the
  // picture), which a drawing of it does not load; empty if none.
  const std::string& outsideReference() const { return outside_; }
  // The names its references to parts ("#name") lead to, each once.
  const std::vector<std::string>& localReferences() const { return localReferences_; }
  // Whether it holds links (<a> elements that lead somewhere).
  bool hasLinks() const { return hasLinks_; }

 private:
  void WriteStart(std::string_view name, std::span<const HtmlAttribute> attributes, long line, bool root);
  void CloseStartTag();
  void Append(std::string_view text);
  void CheckForEpub(std::string_view element, std::span<const HtmlAttribute> attributes);
  void NoteEpubProblem(std::string problem);

  // A change of the hook: where its text starts in the markup, how long it
  // is, and what it replaced.
  struct Change {
    size_t at;
    size_t length;
    std::string plain;
  };

  std::string markup_;
  long line_;
  size_t limit_;
  AttributeHook hook_;
  bool tooLarge_ = false;
  std::vector<std::string> open_;  // names of the open elements, the <svg> first
  bool startTagOpen_ = false;      // the last start tag still lacks its ">"
  size_t skipped_ = 0;             // depth inside a part left out
  std::string style_;              // the text of a <style> element, until its end
  bool inStyle_ = false;
  std::string ariaLabel_;
  std::string title_;
  int titleState_ = 0;  // 0: no <title> child yet, 1: in the first, 2: after it
  std::vector<std::pair<std::string, std::string>> rootAttributes_;
  std::vector<std::string> leftOut_;
  std::string outside_;
  bool hasLinks_ = false;
  std::vector<std::string> localReferences_;
  std::vector<std::string> ids_;  // given in the picture
  std::vector<Change> changes_;
  std::string epubProblem_;
  std::vector<bool> untitledLinks_;  // for each open <a>: no title yet
};

}  // namespace tessarc
