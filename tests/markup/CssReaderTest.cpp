/*
 * Checks the CSS tokenizer and the style sheet reader against results written out by hand. The
 * tokenizer tests pull tokens from a CssTokenizer until kEnd; the others give a whole sheet to
 * ReadStyleSheet and examine the rules, references and strays it returns. Positions are byte
 * offsets into the sheet passed in, so taking a substring of that same string must give back the
 * source text. A reference names its rule by an index into the sheet's rules, which stand in the
 * order they open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "markup/CssReader.h"

namespace lumevra {
namespace {

// The tokens of a sheet as "type:value", whitespace as " ".
std::vector<std::string> Tokens(std::string_view css) {
  // The token type's numeric value picks the name, so this list must keep the order of the
  // enumerators; kEnd needs no entry because the loop stops on it.
  static const char* const kNames[] = {"ident", "function", "at",    "hash",   "string",     "bad-string",
                                       "url",   "bad-url",  "delim", "number", "percentage", "dimension",
                                       " ",     "cdo",      "cdc",   ":",      ";",          ",",
                                       "[",     "]",        "(",     ")",      "{",          "}"};
  std::vector<std::string> out;
  CssTokenizer tokens(css);
  for (CssToken t = tokens.Next(); t.type != CssTokenType::kEnd; t = tokens.Next()) {
    std::string text = kNames[static_cast<int>(t.type)];
    // Tokens without a value show their type alone: "50%" becomes "percentage", while "1px"
    // becomes "dimension:px".
    if (!t.value.empty()) text += ":" + t.value;
    out.push_back(text);
  }
  return out;
}

using List = std::vector<std::string>;

// Several cases turn on one byte. In "ol.1" the dot starts the number .1, so no delimiter appears;
// in "1+2" the plus belongs to the second number. A hex escape swallows the one space after it, so
// "c\41 d" reads "cAd", and escape zero becomes U+FFFD. A newline ends a broken string but is left
// over as whitespace.
TEST(CssTokenizer, SplitsAsCssSyntaxDoes) {
  const struct {
    const char* css;
    List tokens;
  } cases[] = {
      {"ol.1{}", {"ident:ol", "number", "{", "}"}},
      {"a.b #c:hover", {"ident:a", "delim:.", "ident:b", " ", "hash:c", ":", "ident:hover"}},
      {"@media/* x */print", {"at:media", "ident:print"}},
      {"\"a\\\"b\" 'c\\41 d'", {"string:a\"b", " ", "string:cAd"}},
      {"'cut\nx", {"bad-string:cut", " ", "ident:x"}},
      {"'go\\\non'", {"string:goon"}},
      {"url( a\\)b.png )", {"url:a)b.png"}},
      {"URL(\"q.png\")", {"function:URL", "string:q.png", ")"}},
      {"url(a b) x", {"bad-url", " ", "ident:x"}},
      {"1px 50% +.5e3 -x --y", {"dimension:px", " ", "percentage", " ", "number", " ", "ident:-x", " ", "ident:--y"}},
      {"<!-- a -->", {"cdo", " ", "ident:a", " ", "cdc"}},
      {"calc(1+2)", {"function:calc", "number", "number", ")"}},
      {"\\", {"delim:\\"}},
      {"/* open", {}},
      {"caf\xC3\xA9", {"ident:caf\xC3\xA9"}},
      {"\\0 x", {"ident:\xEF\xBF\xBDx"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Tokens(c.css), c.tokens) << c.css;
}

TEST(CssTokenizer, TokensKnowTheirBytesAndLines) {
  const std::string css = "a {\n  color: red;\n}\n/* two\nlines */ b";
  // Numbering starts at 10, so "red" on the second line is on 11; the newline inside the comment
  // counts too, which puts "b" on 14.
  CssTokenizer tokens(css, 10);
  CssToken last;
  for (CssToken t = tokens.Next(); t.type != CssTokenType::kEnd; t = tokens.Next()) {
    // A token that covered no bytes would leave the tokenizer standing still.
    EXPECT_EQ(t.end > t.begin, true);
    if (t.type == CssTokenType::kIdent && t.value == "red") {
      EXPECT_EQ(t.line, 11);
      EXPECT_EQ(css.substr(t.begin, t.end - t.begin), "red");
    }
    last = t;
  }
  EXPECT_EQ(last.value, "b");
  EXPECT_EQ(last.line, 14);
}

// The url( ) in the comment and the one in the string are no references, and the string cut by a
// newline in the last rule yields none either: four remain.
TEST(ReadStyleSheet, FindsEveryReferenceWithItsBytes) {
  const std::string css =
      "@import \"my style.css\";\n@IMPORT url(print.css) print;\n"
      "p { background: url( 'x.png' ) } /* url(no.png) */\nq { content: \"url(no.png)\"; b: URL(y%20z.png) }\n"
      "r { b: url(\"broken\n) }";
  const CssSheet sheet = ReadStyleSheet(css);
  ASSERT_EQ(sheet.references.size(), 4u);
  const struct {
    const char* url;
    // The bytes cover the quotes and the url( ) wrapper, while the url is the bare value with its
    // percent-encoding kept.
    const char* bytes;
    CssReference::Form form;
    bool import;
    long line;
  } expected[] = {
      {"my style.css", "\"my style.css\"", CssReference::Form::kImportString, true, 1},
      {"print.css", "url(print.css)", CssReference::Form::kUrl, true, 2},
      {"x.png", "url( 'x.png' )", CssReference::Form::kUrl, false, 3},
      {"y%20z.png", "URL(y%20z.png)", CssReference::Form::kUrl, false, 4},
  };
  for (size_t i = 0; i < 4; ++i) {
    const CssReference& r = sheet.references[i];
    EXPECT_EQ(r.url, expected[i].url);
    EXPECT_EQ(css.substr(r.begin, r.end - r.begin), expected[i].bytes);
    EXPECT_EQ(r.form, expected[i].form) << r.url;
    EXPECT_EQ(r.import, expected[i].import) << r.url;
    EXPECT_EQ(r.line, expected[i].line) << r.url;
  }
  // The substring equals the whole sheet just when the rule begins at offset 0.
  EXPECT_EQ(css.substr(sheet.rules[sheet.references[0].rule].begin), css);  // the @import rule starts the sheet
  EXPECT_EQ(sheet.rules[sheet.references[2].rule].line, 3);
}

// Rules inside blocks are listed as well, right after the rule that holds them. The flag in
// [href^='x' i] and the empty item after "p," make a selector bad; the 50% of a keyframe does not.
// A style rule within @media is not nested, but .y inside .x is.
TEST(ReadStyleSheet, ReportsEachRuleWithItsLineAndWhetherItsSelectorsHold) {
  const std::string css =
      "@charset \"utf-8\";\nol.1 { list-style: none }\n@media print {\n  .a, #b > c[href^='x' i]::before { x: y }\n"
      "  p, { }\n}\n@keyframes k { 50% { top: 0 } }\n.x { .y { color: red } }\na:not(.b) ~ * + li:nth-child(2n+1) {}\n"
      "\"s\" {}";
  const CssSheet sheet = ReadStyleSheet(css);
  struct Seen {
    long line;
    std::string atName;
    bool bad;
    bool nested;
    bool operator==(const Seen&) const = default;
  };
  std::vector<Seen> seen;
  for (const CssRule& rule : sheet.rules)
    seen.push_back({rule.line, rule.atName, rule.badSelector, rule.NestedStyleRule(sheet.rules)});
  const std::vector<Seen> expected = {
      {1, "charset", false, false}, {2, "", true, false},           {3, "media", false, false}, {4, "", true, false},
      {5, "", true, false},         {7, "keyframes", false, false}, {7, "", false, false},      {8, "", false, false},
      {8, "", false, true},         {9, "", false, false},          {10, "", true, false}};
  ASSERT_EQ(seen.size(), expected.size());
  for (size_t i = 0; i < seen.size(); ++i)
    EXPECT_TRUE(seen[i] == expected[i]) << "rule " << i << " line " << seen[i].line;
  // The rule's bytes run through its closing brace; the prelude stops before the opening one and
  // keeps the space.
  const CssRule& bad = sheet.rules[1];
  EXPECT_EQ(css.substr(bad.begin, bad.end - bad.begin), "ol.1 { list-style: none }");
  EXPECT_EQ(css.substr(bad.begin, bad.preludeEnd - bad.begin), "ol.1 ");
}

// What the strictest checkers of EPUB books reject, rule by rule: selector
// lists inside pseudo-classes, flags, empty or nameless declarations, and
// what stands outside any rule.
TEST(ReadStyleSheet, MarksTheRulesStrictCheckersReject) {
  const std::pair<const char*, bool> cases[] = {
      {"a:has(> img) { color: red }", true},
      {"a:has(img) { color: red }", false},
      {":is(h1, h2) { color: red }", true},
      {":where(.a) { color: red }", true},
      {":not(.a, .b) { color: red }", true},
      {":not(.a) { color: red }", false},
      {"p:not(a b) { color: red }", true},
      {"p:not(:is(a)) { color: red }", false},
      {"p:not(*|a) { color: red }", false},
      {"p:nth-child(2n+1 of .x) { color: red }", true},
      {"p:nth-last-of-type(-n+3) { color: red }", false},
      {"p:lang(\"en\") { color: red }", false},
      {"[data-x=\"1\" i] { color: red }", true},
      {"a[href^=http] { color: red }", false},
      {"p { color: red;; }", true},
      {"p { ; color: red }", true},
      {"p { color: }", true},
      {"p { *zoom: 1 }", true},
      {"p { _height: 1px; color: red !important; }", false},
      {"p { filter: progid:DX.gradient(a='#8000') }", false},
      {"@media print { .a:hover > .b ~ .c + .d { color: red } }", false},
  };
  for (const auto& [css, rejected] : cases) {
    const CssSheet sheet = ReadStyleSheet(css);
    // The last rule is the innermost here: for the @media case it is the style rule inside, not
    // @media itself.
    const CssRule& rule = sheet.rules.back();
    EXPECT_EQ(rule.badSelector || rule.badDeclaration, rejected) << css;
  }
  // The surplus brace stands at offset 17, after the 16 bytes of the p rule and a space; the lone
  // semicolon is the second stray.
  const CssSheet strays = ReadStyleSheet("p { color: red } }\n;\n@media print { p { x: y } }");
  ASSERT_EQ(strays.strays.size(), 2u);
  EXPECT_EQ(strays.strays[0].begin, 17u);
  EXPECT_EQ(strays.strays[1].line, 2);
}

// Each brace opens a rule within the one before, 100000 deep, so a reader that recursed per block
// would risk its stack. Blocks left open end at the sheet's size.
TEST(ReadStyleSheet, DeepBlocksAndUnclosedOnesEndWithTheSheet) {
  const std::string deep(100000, '{');
  const CssSheet sheet = ReadStyleSheet(deep);
  ASSERT_EQ(sheet.rules.size(), deep.size());
  EXPECT_EQ(sheet.rules.front().end, deep.size());
  // The end of the sheet closes both the url and the rule: 7 bytes before the url and 9 in it give
  // the end 16.
  const CssSheet cut = ReadStyleSheet("a { b: url(x.png");
  ASSERT_EQ(cut.references.size(), 1u);
  EXPECT_EQ(cut.references[0].url, "x.png");
  EXPECT_EQ(cut.rules.at(0).end, 16u);
}

}  // namespace
}  // namespace lumevra
