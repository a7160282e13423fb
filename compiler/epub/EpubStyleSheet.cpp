#include "compiler/epub/EpubStyleSheet.h"

#include <algorithm>
#include <vector>

#include "compiler/PackageFolder.h"
#include "compiler/epub/EpubBook.h"
#include "markup/CssReader.h"
#include "util/Text.h"

namespace tessarc {

namespace {

using lumevra::CssReference;
using lumevra::CssRule;
using lumevra::CssSheet;

// Bytes of the sheet replaced in the EPUB's copy.
struct Edit {
  size_t begin = 0;
  size_t end = 0;
  std::string replacement;
};

class SheetCopy {
 public:
  SheetCopy(const BookItem& item, std::string_view css, const Book& book,
            const std::map<std::string, std::string>& names, Warnings& warnings)
      : item_(item), css_(css), book_(book), names_(names), warnings_(warnings), sheet_(lumevra::ReadStyleSheet(css)) {}

  std::string Write() {
    WarnOfNestedRules();
    LeaveOutBadRules();
    for (const CssReference& reference : sheet_.references) Rewrite(reference);
    return Applied();
  }

 private:
  void Warn(long line, const std::string& message) { warnings_.Warn(WarningKind::kEpub, {item_.href, line}, message); }

  void WarnOfNestedRules() {
    for (const CssRule& rule : sheet_.rules) {
      if (!rule.NestedStyleRule(sheet_.rules)) continue;
      Warn(rule.line,
           "the style sheet nests one rule inside another, which EPUB readers do not read; it went into the EPUB as "
           "it is.");
      return;
    }
  }

  void LeaveOutBadRules() {
    leftOut_.reserve(sheet_.rules.size());
    for (const CssRule& rule : sheet_.rules) {
      // A rule's parent comes before it.
      leftOut_.push_back(rule.badSelector || LeftOut(rule.parent));
      if (!rule.badSelector || LeftOut(rule.parent)) continue;
      const std::string selector = lumevra::Collapsed(css_.substr(rule.begin, rule.preludeEnd - rule.begin));
      Warn(rule.line, "the style rule " + Quoted(selector) +
                          " has a selector CSS does not allow, which EPUB checkers reject; the EPUB's copy of the "
                          "sheet leaves that rule out and keeps the rest.");
      edits_.push_back({rule.begin, rule.end, ""});
    }
  }

  // The file a reference names, when the book holds it under a name of the EPUB.
  const BookItem* Target(const std::string& url) const {
    const BookItem* target = StyleTarget(book_, item_, url);
    return target != nullptr && names_.contains(target->internalId) ? target : nullptr;
  }

  // Whether the rule `index`, or one it stands in, is left out.
  bool LeftOut(size_t index) const { return index != lumevra::kNoCssRule && leftOut_[index]; }

  void Rewrite(const CssReference& reference) {
    if (lumevra::StartsWithIgnoreCase(reference.url, "data:") || LeftOut(reference.rule)) return;
    if (const BookItem* target = Target(reference.url)) {
      const std::string href = RelativeHref(names_.at(item_.internalId), names_.at(target->internalId));
      const bool string = reference.form == CssReference::Form::kImportString;
      edits_.push_back({reference.begin, reference.end, string ? "\"" + href + "\"" : "url(\"" + href + "\")"});
      return;
    }
    Warn(reference.line, "the style sheet refers to " + Quoted(reference.url) +
                             ", which the book does not hold; in the EPUB the reference was left out.");
    if (reference.import && reference.rule != lumevra::kNoCssRule) {
      const CssRule& rule = sheet_.rules[reference.rule];
      edits_.push_back({rule.begin, rule.end, ""});
    } else {
      edits_.push_back({reference.begin, reference.end, "none"});
    }
  }

  // The sheet with the edits made; an edit inside one made before it (a
  // reference in a rule left out) has nothing left to change.
  std::string Applied() {
    std::stable_sort(edits_.begin(), edits_.end(), [](const Edit& a, const Edit& b) { return a.begin < b.begin; });
    std::string out;
    out.reserve(css_.size());
    size_t at = 0;
    for (const Edit& edit : edits_) {
      if (edit.begin < at) continue;
      out.append(css_.substr(at, edit.begin - at));
      out += edit.replacement;
      at = edit.end;
    }
    out.append(css_.substr(at));
    return out;
  }

  const BookItem& item_;
  std::string_view css_;
  const Book& book_;
  const std::map<std::string, std::string>& names_;
  Warnings& warnings_;
  const CssSheet sheet_;
  std::vector<Edit> edits_;
  std::vector<bool> leftOut_;  // by rule
};

}  // namespace

const BookItem* StyleTarget(const Book& book, const BookItem& from, std::string_view url) {
  if (HasUrlScheme(url) || url.starts_with("//")) return nullptr;
  const std::string joined = JoinedPath(from.lookupHref, url.substr(0, url.find_first_of("?#")));
  if (joined.empty()) return nullptr;
  const BookItem* target = book.FindByHref(joined);
  if (target == nullptr && joined.find('%') != std::string::npos) target = book.FindByHref(PercentDecoded(joined));
  return target == nullptr || target->IsDocument() ? nullptr : target;
}

std::string EpubStyleSheet(const BookItem& item, std::string_view css, const Book& book,
                           const std::map<std::string, std::string>& names, Warnings& warnings) {
  return SheetCopy(item, css, book, names, warnings).Write();
}

}  // namespace tessarc
