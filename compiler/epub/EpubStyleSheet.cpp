#include "compiler/epub/EpubStyleSheet.h"

#include <vector>

#include "compiler/PackageFolder.h"
#include "compiler/epub/EpubBook.h"
#include "util/Text.h"

namespace tessarc {

namespace {

std::string Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return "";
  const size_t last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last + 1 - first));
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && lumevra::EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

// The line of the first rule nested inside another rule (CSS nesting, which
// EPUB readers and checkers do not read), or 0.
long NestedRuleLine(std::string_view css) {
  std::vector<bool> blocks;  // open blocks: true for a style rule, false for an at-rule
  size_t preludeStart = 0;
  long line = 1;
  for (size_t i = 0; i < css.size(); ++i) {
    const char c = css[i];
    if (c == '\n') ++line;
    if (c == '/' && i + 1 < css.size() && css[i + 1] == '*') {
      const size_t end = css.find("*/", i + 2);
      const size_t stop = end == std::string_view::npos ? css.size() : end + 2;
      for (size_t k = i; k < stop; ++k)
        if (css[k] == '\n') ++line;
      i = stop - 1;
      preludeStart = stop;
    } else if (c == '"' || c == '\'') {
      const size_t end = css.find(c, i + 1);
      i = end == std::string_view::npos ? css.size() - 1 : end;
    } else if (c == '{') {
      const std::string prelude = Trimmed(css.substr(preludeStart, i - preludeStart));
      const bool rule = !prelude.starts_with('@');
      if (rule && !blocks.empty() && blocks.back()) return line;
      blocks.push_back(rule);
      preludeStart = i + 1;
    } else if (c == '}') {
      if (!blocks.empty()) blocks.pop_back();
      preludeStart = i + 1;
    } else if (c == ';') {
      preludeStart = i + 1;
    }
  }
  return 0;
}

}  // namespace

std::string EpubStyleSheet(const BookItem& item, std::string_view css, const Book& book,
                           const std::map<std::string, std::string>& names, Warnings& warnings) {
  if (const long nested = NestedRuleLine(css))
    warnings.Warn(WarningKind::kEpub, {item.href, nested},
                  "the style sheet nests one rule inside another, which EPUB readers do not read; it went into the "
                  "EPUB as it is.");
  std::string out;
  out.reserve(css.size());
  size_t i = 0;
  long line = 1;
  size_t counted = 0;  // line counted up to here
  while (i < css.size()) {
    if (css.substr(i, 2) == "/*") {
      const size_t end = css.find("*/", i + 2);
      const size_t stop = end == std::string_view::npos ? css.size() : end + 2;
      out.append(css.substr(i, stop - i));
      i = stop;
      continue;
    }
    if (!StartsWithIgnoringCase(css.substr(i), "url(")) {
      out.push_back(css[i++]);
      continue;
    }
    size_t at = i + 4;
    while (at < css.size() && (css[at] == ' ' || css[at] == '\t' || css[at] == '\n' || css[at] == '\r')) ++at;
    std::string value;
    if (at < css.size() && (css[at] == '"' || css[at] == '\'')) {
      const size_t close = css.find(css[at], at + 1);
      if (close == std::string_view::npos) break;
      value = std::string(css.substr(at + 1, close - at - 1));
      at = close + 1;
    }
    const size_t close = css.find(')', at);
    if (close == std::string_view::npos) {
      out.append(css.substr(i));
      break;
    }
    if (value.empty()) value = Trimmed(css.substr(at, close - at));
    for (; counted < i; ++counted)
      if (css[counted] == '\n') ++line;
    const std::string path = value.substr(0, value.find_first_of("?#"));
    std::string replacement;
    if (StartsWithIgnoringCase(value, "data:")) {
      replacement = std::string(css.substr(i, close + 1 - i));
    } else {
      const std::string joined =
          HasUrlScheme(value) || value.starts_with("//") ? "" : JoinedPath(item.lookupHref, path);
      const BookItem* target = joined.empty() ? nullptr : book.FindByHref(joined);
      if (target == nullptr && !joined.empty() && joined.find('%') != std::string::npos)
        target = book.FindByHref(PercentDecoded(joined));
      if (target != nullptr && names.contains(target->internalId) && !target->IsDocument()) {
        replacement = "url(\"" + RelativeHref(names.at(item.internalId), names.at(target->internalId)) + "\")";
      } else {
        replacement = "none";
        warnings.Warn(WarningKind::kEpub, {item.href, line},
                      "the style sheet refers to " + Quoted(value) +
                          ", which the book does not hold; in the EPUB the reference was left out.");
      }
    }
    out += replacement;
    i = close + 1;
  }
  return out;
}

}  // namespace tessarc
