#include "compiler/InlineSvg.h"

#include <algorithm>
#include <unordered_map>

#include "compiler/EpubPage.h"
#include "util/Text.h"

namespace tessarc {

namespace {

// SVG's names with capitals, which an HTML parser reads in lower case
// (HTML's tables for adjusting SVG tag and attribute names).
const std::unordered_map<std::string, std::string_view>& ProperCase() {
  static const std::unordered_map<std::string, std::string_view> names = [] {
    std::unordered_map<std::string, std::string_view> table;
    for (std::string_view name :
         {// elements
          "altGlyph", "altGlyphDef", "altGlyphItem", "animateColor", "animateMotion", "animateTransform", "clipPath",
          "feBlend", "feColorMatrix", "feComponentTransfer", "feComposite", "feConvolveMatrix", "feDiffuseLighting",
          "feDisplacementMap", "feDistantLight", "feDropShadow", "feFlood", "feFuncA", "feFuncB", "feFuncG", "feFuncR",
          "feGaussianBlur", "feImage", "feMerge", "feMergeNode", "feMorphology", "feOffset", "fePointLight",
          "feSpecularLighting", "feSpotLight", "feTile", "feTurbulence", "foreignObject", "glyphRef",
          "linearGradient", "radialGradient", "textPath",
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
      table.emplace(lumevra::AsciiLower(name), name);
    }
    return table;
  }();
  return names;
}

std::string Proper(std::string_view lower) {
  const auto& table = ProperCase();
  const auto found = table.find(std::string(lower));
  return std::string(found == table.end() ? lower : found->second);
}

bool IsNameStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// A name without a prefix that XML takes.
bool IsPlainName(std::string_view name) {
  return !name.empty() && IsNameStart(name[0]) && std::all_of(name.begin(), name.end(), IsNameChar);
}

// Attributes with a prefix that keep their meaning once the namespaces are
// put back: XLink's and XML's own.
bool IsKnownPrefixed(std::string_view name) {
  for (std::string_view known : {"xlink:href", "xlink:title", "xlink:show", "xlink:actuate", "xlink:type",
                                 "xlink:role", "xlink:arcrole", "xml:lang", "xml:space"})
    if (name == known) return true;
  return false;
}

std::string Collapsed(std::string_view text) {
  std::string out;
  for (char c : text) {
    const bool space = c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
    if (!space) out.push_back(c);
    else if (!out.empty() && out.back() != ' ') out.push_back(' ');
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// Elements that draw another file.
bool DrawsAFile(std::string_view element) {
  return element == "image" || element == "use" || element == "feImage" || element == "tref";
}

void EraseAll(std::string& text, std::string_view part) {
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

}  // namespace

SvgMarkup::SvgMarkup(std::span<const HtmlAttribute> attributes, long line, size_t limit, AttributeHook hook)
    : line_(line), limit_(limit), hook_(std::move(hook)) {
  WriteStart("svg", attributes, line, true);
}

void SvgMarkup::Append(std::string_view text) {
  if (tooLarge_) return;
  if (markup_.size() + text.size() > limit_) {
    tooLarge_ = true;
    std::string().swap(markup_);
    return;
  }
  markup_.append(text);
}

void SvgMarkup::CloseStartTag() {
  if (!startTagOpen_) return;
  Append(">");
  startTagOpen_ = false;
}

void SvgMarkup::WriteStart(std::string_view name, std::span<const HtmlAttribute> attributes, long line, bool root) {
  const std::string element = Proper(name);
  Append("<" + element);
  if (root) Append(" xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"");
  for (const HtmlAttribute& attribute : attributes) {
    const std::string_view lower = attribute.name;
    // The namespaces are written anew; scripts are not run.
    if (lower == "xmlns" || lower.starts_with("xmlns:") || lower.starts_with("on")) continue;
    if (!IsPlainName(lower) && !IsKnownPrefixed(lower)) continue;
    const std::string attributeName = Proper(lower);
    if (root) {
      rootAttributes_.emplace_back(attributeName, attribute.value);
      if (attributeName == "aria-label") ariaLabel_ = attribute.value;
    }
    const bool link = attributeName == "href" || attributeName == "xlink:href";
    const bool local = link && attribute.value.starts_with('#');
    if (link && !local && outside_.empty() && DrawsAFile(element) && !attribute.value.starts_with("data:"))
      outside_ = attribute.value;
    if (hook_ && !local && (link || attributeName == "id")) {
      if (const std::optional<std::string> replaced = hook_(element, attributeName, attribute.value, line)) {
        Append(*replaced);
        continue;
      }
    }
    Append(" " + attributeName + "=\"" + EscapedXml(attribute.value, true) + "\"");
  }
  startTagOpen_ = true;
  open_.push_back(element);
}

void SvgMarkup::StartElement(std::string_view name, std::span<const HtmlAttribute> attributes, long line) {
  if (skipped_ > 0 || inStyle_) {
    ++skipped_;
    return;
  }
  // A script is not run, and HTML inside the picture is not drawn. Parts
  // with a prefix of their own (an editor's notes) draw nothing either.
  if (name == "script" || name == "foreignobject" || !IsPlainName(name)) {
    if (IsPlainName(name)) {
      const std::string what = name == "script" ? "a script" : "HTML content (foreignObject)";
      if (std::find(leftOut_.begin(), leftOut_.end(), what) == leftOut_.end()) leftOut_.push_back(what);
    }
    skipped_ = 1;
    return;
  }
  CloseStartTag();
  if (name == "title" && open_.size() == 1 && titleState_ == 0) titleState_ = 1;
  WriteStart(name, attributes, line, false);
  if (name == "style") {
    inStyle_ = true;
    style_.clear();
  }
}

bool SvgMarkup::EndElement() {
  if (skipped_ > 0) {
    --skipped_;
    return true;
  }
  if (open_.empty()) return false;
  if (inStyle_) {
    // A style sheet written as a CDATA section in the page.
    EraseAll(style_, "<![CDATA[");
    EraseAll(style_, "]]>");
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
  if (titleState_ == 1 && open_.size() == 2 && open_.back() == "title") titleState_ = 2;
  open_.pop_back();
  return !open_.empty();
}

void SvgMarkup::Text(std::string_view text) {
  if (skipped_ > 0 || text.empty()) return;
  if (inStyle_) {
    if (style_.size() < limit_) style_.append(text);
    return;
  }
  if (titleState_ == 1 && title_.size() < 4096) title_.append(text);
  CloseStartTag();
  Append(EscapedXml(text));
}

std::string SvgMarkup::Label() const {
  std::string label = Collapsed(ariaLabel_);
  return label.empty() ? Collapsed(title_) : label;
}

std::string_view SvgMarkup::RootAttribute(std::string_view name) const {
  for (const auto& [attributeName, value] : rootAttributes_)
    if (attributeName == name) return value;
  return {};
}

}  // namespace tessarc
