// The CSS reader on any bytes: tokens cover the sheet in order with only
// comments between them, references and rules lie inside the sheet and
// rules inside the rules they stand in, and a sheet whose references are
// all rewritten (as the EPUB does) reads with as many references and rules.
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "markup/CssReader.h"

namespace {

using lumevra::CssSheet;
using lumevra::CssToken;
using lumevra::CssTokenType;
using lumevra::fuzz::Check;

void CheckTokens(std::string_view css) {
  lumevra::CssTokenizer tokens(css);
  size_t at = 0;
  for (CssToken t = tokens.Next();; t = tokens.Next()) {
    Check(t.begin >= at && t.end <= css.size(), "a token lies outside the sheet or before the last");
    const std::string_view gap = css.substr(at, t.begin - at);
    Check(gap.empty() || (gap.starts_with("/*")), "bytes between tokens are no comment", std::string(gap));
    if (t.type == CssTokenType::kEnd) {
      // The end token may stand before a trailing comment. It returns ahead of the length check
      // below, since it may be empty.
      Check(t.begin == css.size() || css.substr(t.begin).starts_with("/*"), "the tokens end before the sheet");
      return;
    }
    // Without this, a tokenizer that stopped advancing could keep the loop running forever.
    Check(t.end > t.begin, "a token takes no bytes");
    at = t.end;
  }
}

// References may touch but not overlap, which Rewritten relies on when it subtracts their offsets.
void CheckSheet(std::string_view css, const CssSheet& sheet) {
  size_t after = 0;
  for (const lumevra::CssReference& r : sheet.references) {
    Check(r.begin >= after && r.begin < r.end && r.end <= css.size(), "a reference's bytes are out of order");
    Check(r.rule == lumevra::kNoCssRule || r.rule < sheet.rules.size(), "a reference names no rule");
    after = r.end;
  }
  for (size_t i = 0; i < sheet.rules.size(); ++i) {
    const lumevra::CssRule& rule = sheet.rules[i];
    Check(rule.begin <= rule.preludeEnd && rule.preludeEnd <= rule.end && rule.end <= css.size(),
          "a rule's bytes are out of order");
    if (rule.parent == lumevra::kNoCssRule) continue;
    // Parents have smaller indices than their children, so following `parent` upwards must end.
    Check(rule.parent < i, "a rule comes before the rule it stands in");
    const lumevra::CssRule& parent = sheet.rules[rule.parent];
    // A nested rule begins strictly after its parent's preludeEnd, but both may end at the same
    // byte.
    Check(rule.begin > parent.preludeEnd && rule.end <= parent.end, "a rule lies outside the rule it stands in");
  }
}

// Copies the bytes between references and replaces each reference. With one at [4, 9) in 12 bytes,
// bytes 0 to 3 and 9 to 11 are kept. Needs a sheet that passed CheckSheet.
std::string Rewritten(std::string_view css, const CssSheet& sheet) {
  std::string out;
  size_t at = 0;
  for (const lumevra::CssReference& r : sheet.references) {
    out.append(css.substr(at, r.begin - at));
    // An import given as a string stays a string, so that it can be read as a reference again.
    out += r.form == lumevra::CssReference::Form::kImportString ? "\"x.css\"" : "url(\"x.png\")";
    at = r.end;
  }
  out.append(css.substr(at));
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view css(reinterpret_cast<const char*>(data), size);
  CheckTokens(css);
  const CssSheet sheet = lumevra::ReadStyleSheet(css);
  CheckSheet(css, sheet);
  const std::string rewritten = Rewritten(css, sheet);
  const CssSheet again = lumevra::ReadStyleSheet(rewritten);
  // Only the counts are compared, because the replacements differ in length and shift every later
  // offset.
  Check(again.references.size() == sheet.references.size(), "the rewritten sheet has other references");
  Check(again.rules.size() == sheet.rules.size(), "the rewritten sheet has other rules");
  return 0;
}
