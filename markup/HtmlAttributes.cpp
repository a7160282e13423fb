#include "markup/HtmlAttributes.h"

#include <string_view>
#include <utility>

#include "util/Text.h"

namespace lumevra {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsNameChar(char c) {
  return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == ':' || c == '-' || c == '_' || c == '.';
}

// Scans an HTML page for start tags the way libxml2's HTML parser reads
// them: "<" and a letter opens a tag; inside it, attributes are a name,
// optionally "=" and a value, quoted (to the matching quote, ">" and all)
// or not (to a blank or ">"); anything else up to a blank is a bogus
// attribute, counted too. The tag ends at ">" outside a value. Comments
// run to "-->", the text of script and style elements to their end tag,
// end tags, processing instructions and document types to ">".
class AttributeCapper {
 public:
  explicit AttributeCapper(std::string_view html) : html_(html) {}

  // Ranges to drop and the tags they belong to.
  std::vector<std::pair<size_t, size_t>> drops;
  std::vector<CutTag> cut;

  void Run() {
    size_t i = 0;
    while (i < html_.size()) {
      const size_t open = html_.find('<', i);
      if (open == std::string_view::npos) break;
      i = open + 1;
      // The byte after "<" tells most tags apart without comparing more.
      const char next = i < html_.size() ? html_[i] : '\0';
      if (next == '!' && html_.substr(open).starts_with("<!--")) {
        const size_t end = html_.find("-->", open + 4);
        i = end == std::string_view::npos ? html_.size() : end + 3;
      } else if ((next == '!' && StartsWithIgnoreCase(html_, open, "<!DOCTYPE")) || next == '?' || next == '/') {
        i = SkipToTagEnd(open + 2);
      } else if (IsAsciiLetter(next)) {
        i = StartTag(open);
      }
    }
  }

 private:
  // Past the next ">" outside quotes.
  size_t SkipToTagEnd(size_t i) const {
    char quote = 0;
    for (; i < html_.size(); ++i) {
      const char c = html_[i];
      if (quote != 0) {
        if (c == quote) quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == '>') {
        return i + 1;
      }
    }
    return i;
  }

  bool TagEndsAt(size_t i) const {
    return i >= html_.size() || html_[i] == '>' || (html_[i] == '/' && i + 1 < html_.size() && html_[i + 1] == '>');
  }

  // Past the name at `i`: the parser reads at most 100 characters as one
  // name; the rest starts the next attribute.
  size_t SkipName(size_t i) const {
    for (size_t n = 0; i < html_.size() && n < 100 && IsNameChar(html_[i]); ++n) ++i;
    return i;
  }

  // Reads the start tag at `open`; returns where reading goes on.
  size_t StartTag(size_t open) {
    size_t i = SkipName(open + 1);
    const std::string_view name = html_.substr(open + 1, i - open - 1);
    size_t count = 0, dropFrom = std::string_view::npos;
    while (true) {
      while (i < html_.size() && IsXmlSpace(html_[i])) ++i;
      if (TagEndsAt(i)) break;
      if (++count == kMaxAttributesPerTag + 1) dropFrom = i;
      if (IsAsciiLetter(html_[i]) || html_[i] == '_' || html_[i] == ':' || html_[i] == '.') {
        i = SkipName(i);
        size_t after = i;
        while (after < html_.size() && IsXmlSpace(html_[after])) ++after;
        if (after < html_.size() && html_[after] == '=') {
          i = after + 1;
          while (i < html_.size() && IsXmlSpace(html_[i])) ++i;
          if (i < html_.size() && (html_[i] == '"' || html_[i] == '\'')) {
            const size_t close = html_.find(html_[i], i + 1);
            i = close == std::string_view::npos ? html_.size() : close + 1;
          } else {
            while (i < html_.size() && !IsXmlSpace(html_[i]) && html_[i] != '>') ++i;
          }
        }
      } else {
        while (i < html_.size() && !IsXmlSpace(html_[i]) && !TagEndsAt(i)) ++i;
      }
    }
    if (dropFrom != std::string_view::npos) {
      drops.emplace_back(dropFrom, i);
      cut.push_back({LineAt(open), count});
    }
    const bool selfClosed = i < html_.size() && html_[i] == '/';
    i = i < html_.size() ? i + (selfClosed ? 2 : 1) : i;
    // The text of a script or style element is no markup, up to its end tag.
    if (!selfClosed && (EqualsIgnoreCase(name, "script") || EqualsIgnoreCase(name, "style"))) {
      for (size_t end = html_.find("</", i); end != std::string_view::npos; end = html_.find("</", end + 2))
        if (StartsWithIgnoreCase(html_, end + 2, name)) return end;
      return html_.size();
    }
    return i;
  }

  // The line of `at`, counting on from the last line asked for.
  long LineAt(size_t at) {
    for (; counted_ < at; ++counted_)
      if (html_[counted_] == '\n') ++line_;
    return line_;
  }

  std::string_view html_;
  size_t counted_ = 0;
  long line_ = 1;
};

}  // namespace

std::vector<CutTag> CapHtmlAttributes(std::string& html) {
  AttributeCapper capper(html);
  capper.Run();
  if (capper.drops.empty()) return {};
  std::string kept;
  kept.reserve(html.size());
  size_t from = 0;
  for (const auto& [begin, end] : capper.drops) {
    kept.append(html, from, begin - from);
    for (size_t i = begin; i < end; ++i)
      if (html[i] == '\n') kept.push_back('\n');
    from = end;
  }
  kept.append(html, from);
  html = std::move(kept);
  return capper.cut;
}

}  // namespace lumevra
