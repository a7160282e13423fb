/*
 * Runs style sheet texts through EpubStyleSheet and compares the returned copy and the warnings
 * with a table of expected ones. The fixture builds a small book and a map from item ids to EPUB
 * file names; Copy hands both over with the text and an emptied warning list, as the sheet
 * css/main.css, so references are worked out from the folder css/. A case passes when the copy
 * matches exactly and the list holds either no warning or just the one expected.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "compiler/Book.h"
#include "compiler/epub/EpubStyleSheet.h"

namespace tessarc {
namespace {

// A book of a sheet "css/main.css", a second sheet "css/my style.css" and a
// picture "img/a b.png", with the names the EPUB gives them.
class EpubStyleSheetTest : public ::testing::Test {
 protected:
  // Copy dereferences the item it finds under "s", so that one has to be here. page.htm is in the
  // book too, but as a document: a url() that leads to it is treated like one to a file the book
  // lacks.
  EpubStyleSheetTest() {
    Add("s", "css/main.css", ItemKind::kStyleSheet, "css/main.css");
    Add("m", "css/my style.css", ItemKind::kStyleSheet, "css/my_style.css");
    Add("i", "img/a b.png", ItemKind::kImage, "img/a_b.png");
    Add("p", "page.htm", ItemKind::kDocument, "page.xhtml");
  }

  void Add(const std::string& id, const std::string& href, ItemKind kind, const std::string& name) {
    BookItem item;
    item.internalId = id;
    item.opfId = id;
    item.href = href;
    item.lookupHref = LookupForm(href);
    item.kind = kind;
    book_.Add(item);
    names_[id] = name;
  }

  std::string Copy(std::string_view css) {
    // Starts from an empty list, so that a case's warnings are its own and not left over from the
    // case before.
    warnings_ = {};
    return EpubStyleSheet(*book_.FindByInternalId("s"), css, book_, names_, warnings_);
  }

  Book book_;
  std::map<std::string, std::string> names_;
  WarningList warnings_;
};

TEST_F(EpubStyleSheetTest, ReferencesLeadToTheEpubsFilesAndBadRulesGo) {
  // In the first case "my style.css", seen from css/main.css, is item "m", whose EPUB name
  // css/my_style.css gives "my_style.css" from the same folder. A missing target costs an @import
  // the whole statement but a property just its value, which becomes none. Where a rule is taken
  // out, the line breaks around it stay, and a missing url() inside it, as in ol.1, adds no
  // warning of its own.
  const struct {
    const char* css;
    const char* copy;
    const char* warning;  // the one warning expected, or empty
  } cases[] = {
      {"@import \"my style.css\";\np{}", "@import \"my_style.css\";\np{}", ""},
      {"@import url('my%20style.css') print;", "@import url(\"my_style.css\") print;", ""},
      {"p { background: url( ../img/a\\ b.png ) }", "p { background: url(\"../img/a_b.png\") }", ""},
      {"li { list-style: url(data:image/png;base64,AA==) }", "li { list-style: url(data:image/png;base64,AA==) }", ""},
      {"a{x:url(http://example.com/a.png)}", "a{x:none}",
       "css/main.css, line 1: the style sheet refers to \"http://example.com/a.png\", which the book does not hold; "
       "in the EPUB the reference was left out."},
      {"p{}\n@import \"gone.css\";\nq{}", "p{}\n\nq{}",
       "css/main.css, line 2: the style sheet refers to \"gone.css\", which the book does not hold; in the EPUB the "
       "reference was left out."},
      {"p { color: red }\nol.1 { background: url(gone.png) }\nli { x: y }", "p { color: red }\n\nli { x: y }",
       "css/main.css, line 2: the style rule \"ol.1\" has a selector CSS does not allow or EPUB checkers cannot "
       "read; the EPUB's copy of the sheet leaves that rule out and keeps the rest."},
      {"@media print {\n  h1, { a: b } }", "@media print {\n   }",
       "css/main.css, line 2: the style rule \"h1,\" has a selector CSS does not allow or EPUB checkers cannot "
       "read; the EPUB's copy of the sheet leaves that rule out and keeps the rest."},
      {"/* url(gone.png) */ @keyframes k { 50% { top: 0 } }", "/* url(gone.png) */ @keyframes k { 50% { top: 0 } }",
       ""},
      {".x {\n .y { color: red } }", ".x {\n  }",
       "css/main.css, line 2: the style rule \".y\" stands inside another style rule, which EPUB checkers cannot "
       "read; the EPUB's copy of the sheet leaves that rule out and keeps the rest."},
      {"a:has(> img) { border: 0 }\np{}", "\np{}",
       "css/main.css, line 1: the style rule \"a:has(> img)\" has a selector CSS does not allow or EPUB checkers "
       "cannot read; the EPUB's copy of the sheet leaves that rule out and keeps the rest."},
      {"p{}\nq { color: red;; }", "p{}\n",
       "css/main.css, line 2: the style rule \"q\" has a declaration EPUB checkers cannot read (empty, or without a "
       "name or value); the EPUB's copy of the sheet leaves that rule out and keeps the rest."},
      {"p { color: red } }\nq{}", "p { color: red } \nq{}",
       "css/main.css, line 1: the style sheet has a \"}\" outside any rule, which EPUB checkers reject; the EPUB's "
       "copy leaves it out (and any more of them)."},
      {"#banner { position: fixed; top: 0 }\np { position :STICKY }",
       "#banner { position: static; top: 0 }\np { position :static }",
       "css/main.css, line 1: the style sheet fixes a box on the screen (position: fixed), which EPUB readers that "
       "show pages cannot do (their pages come out blank); the EPUB's copy places it in the flow of the page "
       "instead (position: static), and any more of them."},
      {"p { background: url(page.htm) }", "p { background: none }",
       "css/main.css, line 1: the style sheet refers to \"page.htm\", which the book does not hold; in the EPUB the "
       "reference was left out."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Copy(c.css), c.copy) << c.css;
    if (*c.warning == '\0') {
      EXPECT_TRUE(warnings_.messages.empty()) << c.css << ": " << warnings_.messages.front();
    } else {
      // Ends the test on a wrong count, because the next checks read element 0 of both lists;
      // kinds[0] belongs to messages[0].
      ASSERT_EQ(warnings_.messages.size(), 1u) << c.css;
      EXPECT_EQ(warnings_.messages[0], c.warning);
      EXPECT_EQ(warnings_.kinds[0], WarningKind::kEpub);
    }
  }
}

}  // namespace
}  // namespace tessarc
