/*
 * Makes a copy of a style sheet that EPUB checkers can read, changing as little of its text as
 * possible. The sheet is read once into rules, references and strays; each pass then records byte
 * ranges to replace, and the last step builds the copy from the untouched text and the
 * replacements. Callers supply two functions, one giving the text for a reference and one escaping
 * the text kept, so that the same work serves a sheet file and a page's own style. Rules must be
 * judged before references are rewritten, since references in a rule left out are passed over
 * without a warning.
 */
#include "compiler/epub/EpubStyleSheet.h"

#include <algorithm>
#include <optional>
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
  // Offsets into the sheet's text; `end` is the byte after the last one replaced.
  size_t begin = 0;
  size_t end = 0;
  std::string replacement;
};

// Holds views and references to its caller's arguments, so it must not outlive them. Each object
// is good for one Write: a second would record the edits and give the warnings again.
class SheetCopy {
 public:
  SheetCopy(std::string_view css, const StyleSource& source, Warnings& warnings, const StyleReferenceText& reference,
            const StyleEscape& escape)
      : css_(css),
        source_(source),
        warnings_(warnings),
        reference_(reference),
        escape_(escape),
        sheet_(lumevra::ReadStyleSheet(css, source.firstLine)) {}

  std::string Write() {
    LeaveOutBadRules();
    LeaveOutStrays();
    PlaceFixedBoxesInTheFlow();
    for (const CssReference& reference : sheet_.references) Rewrite(reference);
    return Applied();
  }

 private:
  void Warn(long line, const std::string& message) {
    warnings_.Warn(WarningKind::kEpub, {source_.file, line}, message);
  }

  // Why EPUB checkers reject `rule`, or nothing when they read it.
  static const char* Rejected(const CssRule& rule, const std::vector<CssRule>& rules) {
    // The first reason that applies is the one the warning names.
    if (rule.badSelector) return "has a selector CSS does not allow or EPUB checkers cannot read";
    if (rule.NestedStyleRule(rules)) return "stands inside another style rule, which EPUB checkers cannot read";
    if (rule.badDeclaration) return "has a declaration EPUB checkers cannot read (empty, or without a name or value)";
    return nullptr;
  }

  // Fills leftOut_ with one entry per rule, in the order of the sheet's rules, so that a rule's
  // index finds its entry.
  void LeaveOutBadRules() {
    leftOut_.reserve(sheet_.rules.size());
    for (const CssRule& rule : sheet_.rules) {
      // A rule's parent comes before it.
      const char* why = Rejected(rule, sheet_.rules);
      // A rule inside one left out counts as left out too, but gets no warning or edit of its own:
      // its text goes with the outer rule's. The entry is added before the `continue`, or later
      // indexes would be off by one.
      leftOut_.push_back(why != nullptr || LeftOut(rule.parent));
      if (why == nullptr || LeftOut(rule.parent)) continue;
      const std::string selector = lumevra::Collapsed(css_.substr(rule.begin, rule.preludeEnd - rule.begin));
      Warn(rule.line, "the style rule " + Quoted(selector) + " " + why +
                          "; the EPUB's copy of the sheet leaves that rule out and keeps the rest.");
      edits_.push_back({rule.begin, rule.end, ""});
    }
  }

  // A ";" or "}" outside any rule, which checkers reject, goes.
  void LeaveOutStrays() {
    for (const lumevra::CssStray& stray : sheet_.strays) edits_.push_back({stray.begin, stray.end, ""});
    if (!sheet_.strays.empty())
      Warn(
          sheet_.strays.front().line,
          std::string(source_.noun) + " has a \"" + std::string(css_.substr(sheet_.strays.front().begin, 1)) +
              "\" outside any rule, which EPUB checkers reject; the EPUB's copy leaves it out (and any more of them).");
  }

  // "position: fixed" or "sticky" holds a box on the screen while the page
  // scrolls; readers that lay a chapter out as pages repeat it or make
  // pages of nothing but it. In the EPUB it stands where the page has it.
  void PlaceFixedBoxesInTheFlow() {
    // The declarations are found in a token pass of their own, as a window of three tokens: for
    // "position: FIXED" it holds the name, the colon and the value. The value's bytes alone are
    // replaced, so an "!important" after it stays.
    lumevra::CssTokenizer tokens(css_, source_.firstLine);
    std::vector<lumevra::CssToken> last;  // the last three tokens but white space
    long first = 0;
    std::string kind;
    for (lumevra::CssToken token = tokens.Next(); token.type != lumevra::CssTokenType::kEnd; token = tokens.Next()) {
      if (token.type == lumevra::CssTokenType::kWhitespace) continue;
      last.push_back(token);
      if (last.size() > 3) last.erase(last.begin());
      if (last.size() < 3 || last[0].type != lumevra::CssTokenType::kIdent ||
          !lumevra::EqualsIgnoreCase(last[0].value, "position") || last[1].type != lumevra::CssTokenType::kColon ||
          token.type != lumevra::CssTokenType::kIdent)
        continue;
      const std::string value = lumevra::AsciiLower(token.value);
      if (value != "fixed" && value != "sticky" && value != "-webkit-sticky") continue;
      edits_.push_back({token.begin, token.end, "static"});
      // Each match is edited, but the one warning names the line and value of the first.
      if (first == 0) {
        first = token.line;
        kind = value;
      }
    }
    if (first != 0)
      Warn(first, std::string(source_.noun) + " fixes a box on the screen (position: " + kind +
                      "), which EPUB readers that show pages cannot do (their pages come out blank); the EPUB's copy "
                      "places it in the flow of the page instead (position: static), and any more of them.");
  }

  // Whether the rule `index`, or one it stands in, is left out.
  bool LeftOut(size_t index) const { return index != lumevra::kNoCssRule && leftOut_[index]; }

  // A data: URL carries its content with it and stays as written.
  void Rewrite(const CssReference& reference) {
    if (lumevra::StartsWithIgnoreCase(reference.url, "data:") || LeftOut(reference.rule)) return;
    if (std::optional<std::string> text = reference_(reference)) {
      edits_.push_back({reference.begin, reference.end, std::move(*text)});
      return;
    }
    Warn(reference.line, std::string(source_.noun) + " refers to " + Quoted(reference.url) +
                             ", which the book does not hold; in the EPUB the reference was left out.");
    // An @import cannot name "none" as its target, so its whole rule goes; elsewhere "none" takes
    // the place of the reference and its declaration stays.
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
    // The sort is stable so that of two edits starting at the same byte the one recorded first
    // wins. With a rule left out at 10 to 40 and a reference at 20 to 30, `at` is 40 after the
    // first and the second is passed over.
    std::stable_sort(edits_.begin(), edits_.end(), [](const Edit& a, const Edit& b) { return a.begin < b.begin; });
    std::string out;
    out.reserve(css_.size());
    size_t at = 0;
    for (const Edit& edit : edits_) {
      if (edit.begin < at) continue;
      // Kept text goes through the escape, the replacement does not: the reference function must
      // return text already fit for where the style is written.
      out.append(escape_(css_.substr(at, edit.begin - at)));
      out += edit.replacement;
      at = edit.end;
    }
    out.append(escape_(css_.substr(at)));
    return out;
  }

  std::string_view css_;
  const StyleSource& source_;
  Warnings& warnings_;
  const StyleReferenceText& reference_;
  const StyleEscape& escape_;
  const CssSheet sheet_;
  std::vector<Edit> edits_;
  std::vector<bool> leftOut_;  // by rule
};

}  // namespace

// The query and fragment are cut off before the lookup, as they are no part of a file's name.
const BookItem* StyleTarget(const Book& book, const BookItem& from, std::string_view url) {
  if (HasUrlScheme(url) || url.starts_with("//")) return nullptr;
  const std::string joined = JoinedPath(from.lookupHref, url.substr(0, url.find_first_of("?#")));
  if (joined.empty()) return nullptr;
  const BookItem* target = book.FindByHref(joined);
  // The name is tried as written first, since a file's own name may hold a "%"; after that
  // "a%20b.png" is looked for as "a b.png".
  if (target == nullptr && joined.find('%') != std::string::npos) target = book.FindByHref(PercentDecoded(joined));
  return target == nullptr || target->IsDocument() ? nullptr : target;
}

std::string CheckableStyle(std::string_view css, const StyleSource& source, Warnings& warnings,
                           const StyleReferenceText& reference, const StyleEscape& escape) {
  return SheetCopy(css, source, warnings, reference, escape).Write();
}

std::string EpubStyleSheet(const BookItem& item, std::string_view css, const Book& book,
                           const std::map<std::string, std::string>& names, Warnings& warnings) {
  const auto reference = [&](const CssReference& found) -> std::optional<std::string> {
    const BookItem* target = StyleTarget(book, item, found.url);
    // A file without an entry in `names` has no place in the EPUB, so it is treated like one the
    // book lacks.
    if (target == nullptr || !names.contains(target->internalId)) return std::nullopt;
    // The sheet itself must have an entry in `names` once a reference resolves, as at() throws
    // without one.
    const std::string href = RelativeHref(names.at(item.internalId), names.at(target->internalId));
    return found.form == CssReference::Form::kImportString ? "\"" + href + "\"" : "url(\"" + href + "\")";
  };
  // A sheet is a file of its own, so its text needs no escaping.
  return CheckableStyle(css, {item.href, 1, "the style sheet"}, warnings, reference,
                        [](std::string_view text) { return std::string(text); });
}

}  // namespace tessarc
