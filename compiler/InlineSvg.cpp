/*
 * Rebuilds an inline SVG picture, fed in as the pieces an HTML parser reads, as an XML document of
 * its own. The constructor writes the root's start tag; StartElement, Text and EndElement must
 * then follow in document order, until EndElement returns false because the root has closed.
 * Meanwhile the object gathers what a caller may ask afterwards: references that lead outside the
 * picture, the first thing EPUB would refuse, parts left out, and the title. PlainMarkup can undo
 * the changes the caller's hook made to attributes.
 */
#include "compiler/InlineSvg.h"

#include <algorithm>
#include <unordered_map>

#include "compiler/Warnings.h"
#include "markup/Xml.h"
#include "util/Text.h"

namespace tessarc {

namespace {

// SVG's names with capitals, which an HTML parser reads in lower case
// (HTML's tables for adjusting SVG tag and attribute names).
const std::unordered_map<std::string, std::string_view>& ProperCase() {
  // Built once, on first use. The values are views of string literals, which last as long as the
  // program.
  static const std::unordered_map<std::string, std::string_view> names = [] {
    std::unordered_map<std::string, std::string_view> table;
    for (std::string_view name :
         {// elements
          "altGlyph", "altGlyphDef", "altGlyphItem", "animateColor", "animateMotion", "animateTransform", "clipPath",
          "feBlend", "feColorMatrix", "feComponentTransfer", "feComposite", "feConvolveMatrix", "feDiffuseLighting",
          "feDisplacementMap", "feDistantLight", "feDropShadow", "feFlood", "feFuncA", "feFuncB", "feFuncG", "feFuncR",
          "feGaussianBlur", "feImage", "feMerge", "feMergeNode", "feMorphology", "feOffset", "fePointLight",
          "feSpecularLighting", "feSpotLight", "feTile", "feTurbulence", "foreignObject", "glyphRef", "linearGradient",
          "radialGradient", "textPath",
          // attributes
          "attributeName", "attributeType", "baseFrequency", "baseProfile", "calcMode", "clipPathUnits",
          "diffuseConstant", "edgeMode", "filterUnits", "gradientTransform", "gradientUnits", "kernelMatrix",
          "kernelUnitLength", "keyPoints", "keySplines", "keyTimes", "lengthAdjust", "limitingConeAngle",
          "markerHeight", "markerUnits", "markerWidth", "maskContentUnits", "maskUnits", "numOctaves", "pathLength",
          "patternContentUnits", "patternTransform", "patternUnits", "pointsAtX", "pointsAtY", "pointsAtZ",
          "preserveAlpha", "preserveAspectRatio", "primitiveUnits", "refX", "refY", "repeatCount", "repeatDur",
          "requiredExtensions", "requiredFeatures", "specularConstant", "specularExponent", "spreadMethod",
          "startOffset", "stdDeviation", "stitchTiles", "surfaceScale", "systemLanguage", "tableValues", "targetX",
          "targetY", "textLength", "viewBox", "viewTarget", "xChannelSelector", "yChannelSelector", "zoomAndPan"}) {
      // The key is the name as the HTML parser gives it: "viewbox" leads to "viewBox".
      table.emplace(lumevra::AsciiLower(name), name);
    }
    return table;
  }();
  return names;
}

// A name that is not in the table comes back as it was given, so "rect" stays "rect".
std::string Proper(std::string_view lower) {
  const auto& table = ProperCase();
  const auto found = table.find(std::string(lower));
  return std::string(found == table.end() ? lower : found->second);
}

bool IsNameStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
// A digit, hyphen or dot may follow but not begin a name: "x1" passes, "1x" does not. The colon is
// missing on purpose of the check below: names with a prefix fail as plain names and must pass
// IsKnownPrefixed.
bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// A name without a prefix that XML takes.
bool IsPlainName(std::string_view name) {
  return !name.empty() && IsNameStart(name[0]) && std::all_of(name.begin(), name.end(), IsNameChar);
}

// Attributes with a prefix that keep their meaning once the namespaces are
// put back: XLink's and XML's own.
bool IsKnownPrefixed(std::string_view name) {
  for (std::string_view known : {"xlink:href", "xlink:title", "xlink:show", "xlink:actuate", "xlink:type", "xlink:role",
                                 "xlink:arcrole", "xml:lang", "xml:space"})
    if (name == known) return true;
  return false;
}

using lumevra::Collapsed;

// Elements that draw another file.
bool DrawsAFile(std::string_view element) {
  // Compared with SVG's own capitals, so the name must have gone through Proper first: "feimage"
  // would not match.
  return element == "image" || element == "use" || element == "feImage" || element == "tref";
}

bool OneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The elements of SVG 1.1, which EPUB takes.
bool IsSvg11Element(std::string_view name) {
  // Expects the name in its proper case. ProperCase knows more than this list: "feDropShadow" gets
  // its capitals there but is not an element of SVG 1.1, so CheckForEpub reports it.
  return OneOf(name, {"a",
                      "altGlyph",
                      "altGlyphDef",
                      "altGlyphItem",
                      "animate",
                      "animateColor",
                      "animateMotion",
                      "animateTransform",
                      "circle",
                      "clipPath",
                      "color-profile",
                      "cursor",
                      "defs",
                      "desc",
                      "ellipse",
                      "feBlend",
                      "feColorMatrix",
                      "feComponentTransfer",
                      "feComposite",
                      "feConvolveMatrix",
                      "feDiffuseLighting",
                      "feDisplacementMap",
                      "feDistantLight",
                      "feFlood",
                      "feFuncA",
                      "feFuncB",
                      "feFuncG",
                      "feFuncR",
                      "feGaussianBlur",
                      "feImage",
                      "feMerge",
                      "feMergeNode",
                      "feMorphology",
                      "feOffset",
                      "fePointLight",
                      "feSpecularLighting",
                      "feSpotLight",
                      "feTile",
                      "feTurbulence",
                      "filter",
                      "font",
                      "font-face",
                      "font-face-format",
                      "font-face-name",
                      "font-face-src",
                      "font-face-uri",
                      "g",
                      "glyph",
                      "glyphRef",
                      "hkern",
                      "image",
                      "line",
                      "linearGradient",
                      "marker",
                      "mask",
                      "metadata",
                      "missing-glyph",
                      "mpath",
                      "path",
                      "pattern",
                      "polygon",
                      "polyline",
                      "radialGradient",
                      "rect",
                      "set",
                      "stop",
                      "style",
                      "svg",
                      "switch",
                      "symbol",
                      "text",
                      "textPath",
                      "title",
                      "tref",
                      "tspan",
                      "use",
                      "view",
                      "vkern"});
}

// The attributes of SVG 1.1 (presentation attributes included) and those
// of ARIA and HTML that EPUB takes on SVG elements.
bool IsEpubSvgAttribute(std::string_view name) {
  // Names with these prefixes pass whatever follows the prefix; all others must be in the table.
  if (name.starts_with("aria-") || name.starts_with("data-") || name.starts_with("xlink:") || name.starts_with("xml:"))
    return true;
  // Made once, on first use; only the presence of a name counts, the value is not read.
  static const std::unordered_map<std::string_view, bool> kNames = [] {
    std::unordered_map<std::string_view, bool> names;
    for (std::string_view n :
         {"id", "class", "style", "role", "tabindex", "focusable", "href", "lang", "transform", "viewBox",
          "preserveAspectRatio", "zoomAndPan", "version", "baseProfile", "contentScriptType", "contentStyleType",
          "requiredFeatures", "requiredExtensions", "systemLanguage", "externalResourcesRequired", "x", "y", "width",
          "height", "rx", "ry", "cx", "cy", "r", "fx", "fy", "x1", "y1", "x2", "y2", "points", "d", "pathLength",
          "gradientUnits", "gradientTransform", "spreadMethod", "offset", "patternUnits", "patternContentUnits",
          "patternTransform", "clipPathUnits", "maskUnits", "maskContentUnits", "markerUnits", "markerWidth",
          "markerHeight", "refX", "refY", "orient", "filterUnits", "primitiveUnits", "filterRes", "in", "in2", "result",
          "stdDeviation", "mode", "type", "values", "operator", "k1", "k2", "k3", "k4", "dx", "dy", "rotate",
          "lengthAdjust", "textLength", "startOffset", "method", "spacing", "target", "media", "title", "baseFrequency",
          "numOctaves", "seed", "stitchTiles", "kernelMatrix", "order", "divisor", "bias", "targetX", "targetY",
          "edgeMode", "kernelUnitLength", "preserveAlpha", "surfaceScale", "diffuseConstant", "specularConstant",
          "specularExponent", "azimuth", "elevation", "pointsAtX", "pointsAtY", "pointsAtZ", "limitingConeAngle",
          "scale", "xChannelSelector", "yChannelSelector", "radius", "tableValues", "slope", "intercept", "amplitude",
          "exponent", "attributeName", "attributeType", "begin", "dur", "end", "min", "max", "restart", "repeatCount",
          "repeatDur", "calcMode", "keyTimes", "keySplines", "keyPoints", "from", "to", "by", "additive", "accumulate",
          "path", "glyphRef", "format", "viewTarget",
          // presentation attributes
          "alignment-baseline", "baseline-shift", "clip", "clip-path", "clip-rule", "color", "color-interpolation",
          "color-interpolation-filters", "color-profile", "color-rendering", "cursor", "direction", "display",
          "dominant-baseline", "enable-background", "fill", "fill-opacity", "fill-rule", "filter", "flood-color",
          "flood-opacity", "font-family", "font-size", "font-size-adjust", "font-stretch", "font-style", "font-variant",
          "font-weight", "glyph-orientation-horizontal", "glyph-orientation-vertical", "image-rendering", "kerning",
          "letter-spacing", "lighting-color", "marker-end", "marker-mid", "marker-start", "mask", "opacity", "overflow",
          "pointer-events", "shape-rendering", "stop-color", "stop-opacity", "stroke", "stroke-dasharray",
          "stroke-dashoffset", "stroke-linecap", "stroke-linejoin", "stroke-miterlimit", "stroke-opacity",
          "stroke-width", "text-anchor", "text-decoration", "text-rendering", "unicode-bidi", "visibility",
          "word-spacing", "writing-mode"})
      names.emplace(n, true);
    return names;
  }();
  return kNames.contains(name);
}

// The attributes SVG 1.1 requires of an element (one of a pair
// separated by "|" will do).
std::vector<std::string_view> RequiredAttributes(std::string_view element) {
  // The answer for <image> has three entries, and the last is met by either "href" or
  // "xlink:href".
  if (element == "rect") return {"width", "height"};
  if (element == "image") return {"width", "height", "href|xlink:href"};
  if (element == "circle") return {"r"};
  if (element == "ellipse") return {"rx", "ry"};
  if (element == "path") return {"d"};
  if (element == "polygon" || element == "polyline") return {"points"};
  if (element == "stop") return {"offset"};
  if (element == "use" || element == "textPath" || element == "tref") return {"href|xlink:href"};
  return {};
}

// True when an attribute has one of the names separated by "|". The names must be in lower case,
// as the parser gives them. For "href|xlink:href", 15 letters long, the first pass compares
// letters 0 to 3 and the second 5 to 14; then start is 16, past the end, and the loop stops.
bool HasAttribute(std::span<const HtmlAttribute> attributes, std::string_view lowerNames) {
  for (const HtmlAttribute& attribute : attributes) {
    size_t start = 0;
    while (start <= lowerNames.size()) {
      size_t end = lowerNames.find('|', start);
      if (end == std::string_view::npos) end = lowerNames.size();
      if (attribute.name == lowerNames.substr(start, end - start)) return true;
      start = end + 1;
    }
  }
  return false;
}

void EraseAll(std::string& text, std::string_view part) {
  // The part must not be empty: an empty one would be found again at the same place without end.
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

}  // namespace

SvgMarkup::SvgMarkup(std::span<const HtmlAttribute> attributes, long line, size_t limit, AttributeHook hook)
    : line_(line), limit_(limit), hook_(std::move(hook)) {
  // With the root written here, open_ has an entry from the start, and the first StartElement is a
  // child of the root.
  WriteStart("svg", attributes, line, true);
}

void SvgMarkup::Append(std::string_view text) {
  if (tooLarge_) return;
  // A text that just reaches the limit still fits: with a limit of 100 and 95 letters held, 5 more
  // are taken and 6 are not. Going over drops all the markup for good and frees its memory, while
  // the other notes about the picture go on being gathered.
  if (markup_.size() + text.size() > limit_) {
    tooLarge_ = true;
    std::string().swap(markup_);
    return;
  }
  markup_.append(text);
}

void SvgMarkup::CloseStartTag() {
  // A start tag is left without its ">" until something follows, so that an element with nothing
  // in it can end in "/>". Whatever writes content has to call this first.
  if (!startTagOpen_) return;
  Append(">");
  startTagOpen_ = false;
}

void SvgMarkup::NoteEpubProblem(std::string problem) {
  // Only the first problem is kept; later ones do not replace it.
  if (epubProblem_.empty()) epubProblem_ = std::move(problem);
}

// Judges an element by what WriteStart will write of it, so the attributes skipped here and there
// must stay the same: one dropped from the markup should not be held against the EPUB. Stops at
// the first problem of the whole picture.
void SvgMarkup::CheckForEpub(std::string_view element, std::span<const HtmlAttribute> attributes) {
  if (!epubProblem_.empty()) return;
  if (!IsSvg11Element(element)) return NoteEpubProblem("the element <" + std::string(element) + ">");
  for (const HtmlAttribute& attribute : attributes) {
    // What WriteStart leaves out (namespaces, scripts, an editor's own
    // prefixed attributes such as Inkscape's) never reaches the EPUB.
    if (!IsPlainName(attribute.name) && !IsKnownPrefixed(attribute.name)) continue;
    const std::string name = Proper(attribute.name);
    if (name == "xmlns" || name.starts_with("xmlns:") || name.starts_with("on")) continue;
    if (!IsEpubSvgAttribute(name))
      return NoteEpubProblem("the attribute " + name + " (of <" + std::string(element) + ">)");
  }
  const std::string tag(element);
  for (std::string_view required : RequiredAttributes(element)) {
    // The names to look for are lowered to match the parser's, and of a pair only the first is
    // reported: an <image> with a size but no link gives "<image> without href".
    if (!HasAttribute(attributes, lumevra::AsciiLower(required)))
      return NoteEpubProblem("<" + tag + "> without " + std::string(required.substr(0, required.find('|'))));
  }
}

void SvgMarkup::WriteStart(std::string_view name, std::span<const HtmlAttribute> attributes, long line, bool root) {
  const std::string element = Proper(name);
  CheckForEpub(element, attributes);
  // An SVG link needs a title of its own: an xlink:title or a <title> in it.
  if (!untitledLinks_.empty() && element == "title" && open_.back() == "a") untitledLinks_.back() = false;
  // One flag for each open <a>, innermost last, true while that link has no title. EndElement
  // takes the flag off again, so the two must stay paired.
  if (element == "a") {
    untitledLinks_.push_back(!HasAttribute(attributes, "xlink:title"));
    hasLinks_ = hasLinks_ || HasAttribute(attributes, "href|xlink:href");
  }
  Append("<" + element);
  if (root) Append(" xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"");
  for (const HtmlAttribute& attribute : attributes) {
    const std::string_view lower = attribute.name;
    // The namespaces are written anew; scripts are not run.
    if (lower == "xmlns" || lower.starts_with("xmlns:") || lower.starts_with("on")) continue;
    // Other prefixes are dropped, since only the two namespaces on the root are declared and an
    // undeclared prefix would break the XML.
    if (!IsPlainName(lower) && !IsKnownPrefixed(lower)) continue;
    const std::string attributeName = Proper(lower);
    // Kept under the proper name, so RootAttribute has to be asked for "viewBox" and not
    // "viewbox".
    if (root) {
      rootAttributes_.emplace_back(attributeName, attribute.value);
      if (attributeName == "aria-label") ariaLabel_ = attribute.value;
    }
    const bool link = attributeName == "href" || attributeName == "xlink:href";
    // A value such as "#a" points inside the picture. It is noted without the "#", once, and
    // compared with the ids when the root closes.
    const bool local = link && attribute.value.starts_with('#');
    if (local && std::find(localReferences_.begin(), localReferences_.end(), attribute.value.substr(1)) ==
                     localReferences_.end())
      localReferences_.emplace_back(attribute.value.substr(1));
    // The id as the page has it, not as the hook may change it, because the references noted above
    // are in that form too.
    if (attributeName == "id") ids_.emplace_back(attribute.value);
    if (link && !local && outside_.empty() && DrawsAFile(element) && !attribute.value.starts_with("data:"))
      outside_ = attribute.value;
    // References within the picture are not offered to the hook. When it returns a text, that text
    // takes the place of the whole attribute, name included, and an empty one leaves the attribute
    // out; without an answer the attribute is written as it is.
    if (hook_ && !local && (link || attributeName == "id")) {
      if (const std::optional<std::string> replaced = hook_(element, attributeName, attribute.value, line)) {
        // Recorded before the append, while the size of the markup is still the place where the
        // replacement will start.
        changes_.push_back({markup_.size(), replaced->size(), XmlAttribute(attributeName, attribute.value)});
        // A link that loses its target still shows its content, so <a> is exempt; other elements
        // need the file they refer to.
        if (link && replaced->empty() && element != "a")
          NoteEpubProblem("a reference to " + Quoted(attribute.value) + " (a file the book does not hold)");
        Append(*replaced);
        continue;
      }
    }
    Append(XmlAttribute(attributeName, attribute.value));
  }
  startTagOpen_ = true;
  open_.push_back(element);
}

void SvgMarkup::StartElement(std::string_view name, std::span<const HtmlAttribute> attributes, long line) {
  // Counts the depth inside a part that is left out, so that EndElement finds its end: a script
  // makes it 1, an element in it 2, and two ends bring it back to 0. Elements inside a style sheet
  // are skipped the same way.
  if (skipped_ > 0 || inStyle_) {
    ++skipped_;
    return;
  }
  // A script is not run, and HTML inside the picture is not drawn. Parts
  // with a prefix of their own (an editor's notes) draw nothing either.
  if (name == "script" || name == "foreignobject" || !IsPlainName(name)) {
    // Scripts and HTML content are named for the caller, each kind once; parts with a prefix go
    // without a word.
    if (IsPlainName(name)) {
      const std::string what = name == "script" ? "a script" : "HTML content (foreignObject)";
      if (std::find(leftOut_.begin(), leftOut_.end(), what) == leftOut_.end()) leftOut_.push_back(what);
    }
    skipped_ = 1;
    return;
  }
  // The parent's start tag has to be finished before a child is written into it.
  CloseStartTag();
  // Only the first <title> directly under the root names the picture; one inside a group or shape
  // does not. The state goes from 0 (none yet) to 1 (being read) to 2 (done).
  if (name == "title" && open_.size() == 1 && titleState_ == 0) titleState_ = 1;
  WriteStart(name, attributes, line, false);
  // The sheet's text is gathered apart and written at the end of the element, since a CDATA mark
  // may arrive split over several pieces of text.
  if (name == "style") {
    inStyle_ = true;
    style_.clear();
  }
}

// Returns whether the picture goes on: true after an inner or skipped element, false once the root
// has closed or when nothing was open.
bool SvgMarkup::EndElement() {
  if (skipped_ > 0) {
    --skipped_;
    return true;
  }
  if (open_.empty()) return false;
  // Skipped elements were dealt with above, so this is the end of the style element itself.
  if (inStyle_) {
    // A style sheet written as a CDATA section in the page.
    EraseAll(style_, "<![CDATA[");
    EraseAll(style_, "]]>");
    // An empty sheet leaves the start tag open, and the element is written as "<style/>" below.
    if (!style_.empty()) {
      CloseStartTag();
      Append(EscapedXml(style_));
    }
    inStyle_ = false;
    std::string().swap(style_);
  }
  if (startTagOpen_) {
    Append("/>");
    startTagOpen_ = false;
  } else {
    Append("</" + open_.back() + ">");
  }
  // Checked before the pop: two open elements are the root and its title.
  if (titleState_ == 1 && open_.size() == 2 && open_.back() == "title") titleState_ = 2;
  // Decided only at the link's end, because a <title> that satisfies it may come as a child after
  // the start tag.
  if (open_.back() == "a" && !untitledLinks_.empty()) {
    if (untitledLinks_.back()) NoteEpubProblem("a link without a title");
    untitledLinks_.pop_back();
  }
  open_.pop_back();
  // References are checked only now that the root has closed, since an id may stand after its
  // first use. The first one without an id counts as leading outside, as "#name", unless a file
  // was noted before.
  if (open_.empty() && outside_.empty())
    for (const std::string& name : localReferences_)
      if (std::find(ids_.begin(), ids_.end(), name) == ids_.end()) {
        outside_ = "#" + name;
        break;
      }
  return !open_.empty();
}

void SvgMarkup::Text(std::string_view text) {
  if (skipped_ > 0 || text.empty()) return;
  if (inStyle_) {
    // The size is tested before the piece is added, so the last piece may pass the limit; Append
    // tests again when the sheet is written.
    if (style_.size() < limit_) style_.append(text);
    return;
  }
  // Also a loose bound: a title of 4095 letters still takes the next piece whole. Text inside the
  // title's own children is added too.
  if (titleState_ == 1 && title_.size() < 4096) title_.append(text);
  CloseStartTag();
  Append(EscapedXml(text));
}

// Gives the markup with the original attributes where the hook replaced them, or nothing when the
// picture was too large. The changes are in rising order of place, so one pass does it: for a
// change at 5 of length 3, letters 0 to 4 are copied, then the original attribute, and copying
// goes on from 8.
std::string SvgMarkup::PlainMarkup() const {
  if (tooLarge_) return "";
  std::string plain;
  size_t from = 0;
  for (const Change& change : changes_) {
    plain.append(markup_, from, change.at - from).append(change.plain);
    from = change.at + change.length;
  }
  return plain.append(markup_, from);
}

// The root's aria-label goes before the title; one that collapses to nothing counts as missing.
std::string SvgMarkup::Label() const {
  std::string label = Collapsed(ariaLabel_);
  return label.empty() ? Collapsed(title_) : label;
}

bool SvgMarkup::ShowsNothing() const {
  // "0", "0.0" and "0px" are zero; "10" is not. A missing size gives an empty string, which is not
  // zero either, so a picture without width or height is still shown. "0%" does not count as zero.
  const auto zero = [](std::string_view value) {
    std::string text = Collapsed(value);
    if (text.ends_with("px")) text.resize(text.size() - 2);
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c == '0' || c == '.'; });
  };
  std::string style = lumevra::AsciiLower(RootAttribute("style"));
  // Blanks go so that "display: none" and "display:none" are found alike.
  std::erase_if(style, [](char c) { return c == ' ' || c == '\t' || c == '\n'; });
  return zero(RootAttribute("width")) || zero(RootAttribute("height")) ||
         style.find("display:none") != std::string::npos;
}

std::string_view SvgMarkup::RootAttribute(std::string_view name) const {
  // The view points into the stored attributes and lasts no longer than this object. A missing
  // attribute and an empty one give the same answer.
  for (const auto& [attributeName, value] : rootAttributes_)
    if (attributeName == name) return value;
  return {};
}

}  // namespace tessarc
