// The source, title-and-author, content and description pages.
#include <QLabel>

#include "publish/ValueLists.h"
#include "util/Files.h"
#include "wizard/WizardFixture.h"

namespace lumevra::testing {
namespace {

using platform::MessageKind;

// Each test opens a fresh main window here and fills in nothing, unlike a fixture that starts on a
// later page. A test that has to get past the title-and-author page must therefore supply the
// title and both names itself, or call FillRequiredEntries.
class DescriptionPages : public WizardTest {
 protected:
  void SetUp() override { Open(); }
};

TEST_F(DescriptionPages, ExistingPackageOptionFollowsThePathText) {
  GoTo("source");
  Click(ui().rbSourceOPF);
  EXPECT_TRUE(ui().ebSourceOPF->isEnabled());
  EXPECT_TRUE(ui().btnSourceOPFBrowse->isEnabled());
  EXPECT_FALSE(ui().btnNext->isEnabled()) << "empty path";
  // Next depends on the text being non-empty, not on the path existing, so a lone slash is enough
  // to enable it.
  Type(ui().ebSourceOPF, "/");
  EXPECT_TRUE(ui().btnNext->isEnabled()) << "one character";
  Type(ui().ebSourceOPF, "");
  EXPECT_FALSE(ui().btnNext->isEnabled()) << "emptied again";
  Type(ui().ebSourceOPF, "/books/emma.opf");

  Click(ui().rbSourceNew);
  EXPECT_TRUE(ui().btnNext->isEnabled());
  EXPECT_FALSE(ui().ebSourceOPF->isEnabled());
  EXPECT_FALSE(ui().btnSourceOPFBrowse->isEnabled());
  EXPECT_EQ(ui().ebSourceOPF->text(), "/books/emma.opf") << "the path is kept";
  // No text changes on this click, so choosing the option must itself work out Next again from the
  // kept path.
  Click(ui().rbSourceOPF);
  EXPECT_TRUE(ui().btnNext->isEnabled()) << "a kept path enables Next";
}

TEST_F(DescriptionPages, BrowseSetsThePathAndTheRememberedSourceFolder) {
  const std::string package = world.Write(world.source() + "Emma.OPF", "<package/>");
  GoTo("source");
  Click(ui().rbSourceOPF);

  // The answer is queued before the click that opens the dialog, and an empty list stands for
  // cancel.
  dialogs.fileChoices.push_back({});  // cancelled: nothing changes
  Click(ui().btnSourceOPFBrowse);
  EXPECT_EQ(ui().ebSourceOPF->text(), "");
  EXPECT_EQ(form->SourceFolder(), world.app());

  dialogs.fileChoices.push_back({QString::fromStdString(package)});
  Click(ui().btnSourceOPFBrowse);
  // The cancelled dialog is recorded too, so the second request has index 1. Its starting folder
  // is still the application folder, which shows that the cancel did not move it.
  ASSERT_EQ(dialogs.fileRequests.size(), 2u);
  EXPECT_EQ(dialogs.fileRequests[1].folder.toStdString(), world.app()) << "starts in the source folder";
  EXPECT_EQ(dialogs.fileRequests[1].filter, "OEB Package files (*.opf)|*.opf");
  EXPECT_FALSE(dialogs.fileRequests[1].multiSelect);
  EXPECT_EQ(ui().ebSourceOPF->text().toStdString(), package);
  EXPECT_TRUE(ui().btnNext->isEnabled());
  EXPECT_EQ(form->SourceFolder(), world.source());

  // The settings are read only after closing the window. SourcePath then holds the folder of the
  // chosen package, not the package file itself.
  form->close();
  EXPECT_EQ(ReadFileBytes(world.app() + "Lumevra.ini"), "SourcePath=" + world.source() + "\r\nMakeEpub=1\r\n");
}

TEST_F(DescriptionPages, DefaultFileNameFollowsTitleAndNames) {
  GoTo("author");
  struct Case {
    const char *title, *first, *last, *fileName;
    bool next;
  };
  // The name is first name, blank, last name, " - ", title, and nothing is trimmed. With both
  // names empty the two blanks meet, giving "  - Emma"; with no title the result ends in "- " and
  // a blank. The cases share one window, so the second must clear the names the first one typed.
  for (const Case& c : {Case{"Emma", "Jane", "Austen", "Jane Austen - Emma", true},
                        Case{"Emma", "", "", "  - Emma", false}, Case{"", "Jane", "Austen", "Jane Austen - ", false}}) {
    Type(ui().ebTitle, c.title);
    Type(ui().ebAuthorFirstName, c.first);
    Type(ui().ebAuthorLastName, c.last);
    EXPECT_EQ(ui().ebFN->text(), c.fileName);
    EXPECT_EQ(ui().btnNext->isEnabled(), c.next) << c.fileName;
  }
}

TEST_F(DescriptionPages, ATitleChangeOrDefaultReplacesAFileNameTheUserTyped) {
  GoTo("author");
  Type(ui().ebTitle, "Emma");
  Type(ui().ebAuthorFirstName, "Jane");
  Type(ui().ebAuthorLastName, "Austen");
  Type(ui().ebFN, "emma-final");
  EXPECT_EQ(ui().ebFN->text(), "emma-final");
  // A single key added to the title is enough to rebuild the whole file name, so "emma-final" is
  // lost.
  QTest::keyClicks(ui().ebTitle, "X");
  EXPECT_EQ(ui().ebFN->text(), "Jane Austen - EmmaX");
  Type(ui().ebFN, "");
  EXPECT_TRUE(ui().btnNext->isEnabled()) << "emptying the file name by hand leaves Next as it was";
  // The title and names have not changed since the file name was emptied, so only the button can
  // have rebuilt it.
  Click(ui().btnDefaultFN);
  EXPECT_EQ(ui().ebFN->text(), "Jane Austen - EmmaX");
}

TEST_F(DescriptionPages, RefusedCharactersAreDiscardedWithAMessageEachTime) {
  GoTo("author");
  const QString expected = "The following chacters are not allowed:\r\n\\ / : * ? \" < > |";
  // The title is text: it takes them all.
  Type(ui().ebTitle, "ab");
  QTest::keyClicks(ui().ebTitle, "\\/:*?\"<>|");
  EXPECT_EQ(ui().ebTitle->text(), "ab\\/:*?\"<>|");
  EXPECT_TRUE(dialogs.messages.empty());
  // The file name edit comes last because changing either name rebuilds it. Handled earlier, its
  // text would be overwritten before the check after the loop.
  for (QLineEdit* edit : {ui().ebAuthorFirstName, ui().ebAuthorLastName, ui().ebFN}) {
    Type(edit, "ab");
    // Counted after "ab" is typed, so the difference covers just the nine refused characters, one
    // message for each.
    const size_t before = dialogs.messages.size();
    QTest::keyClicks(edit, "\\/:*?\"<>|");
    EXPECT_EQ(dialogs.messages.size(), before + 9) << edit->objectName().toStdString();
    EXPECT_EQ(dialogs.messages.back().kind, MessageKind::Information);
    EXPECT_EQ(dialogs.messages.back().text, expected);
    TypeCharacter(edit, QString::fromUtf8("\xC3\xA9"));  // above 127: passes
    QTest::keyClicks(edit, "!");
    if (edit != ui().ebFN) {
      EXPECT_EQ(edit->text(), QString::fromUtf8("ab\xC3\xA9!"));
    }
  }
  EXPECT_EQ(ui().ebFN->text(), QString::fromUtf8("ab\xC3\xA9!"));
  // This stays below the file name check, since a changed title replaces the file name.
  ui().ebTitle->setFocus();
  ui().ebTitle->insert("a:b");  // pasted text is not filtered
  EXPECT_TRUE(ui().ebTitle->text().endsWith("a:b"));
}

TEST_F(DescriptionPages, ValueListsAndInitialTexts) {
  EXPECT_EQ(ui().cbDocType->count(), 32);
  EXPECT_EQ(ui().cbLanguage->count(), 221);
  EXPECT_EQ(ui().cbIdentifierScheme->count(), 6);
  EXPECT_EQ(ui().lbSubjects->count(), 81);
  EXPECT_EQ(ui().cbDocType->currentText(), "Manuscript.Novel");
  EXPECT_EQ(ui().cbLanguage->currentText(), "English - United States  [en-us]");
  EXPECT_EQ(ui().cbIdentifierScheme->currentText(), "I don't have one.");
  // findText gives -1 for a text that is not in the list, and it compares the whole text with
  // case, so blanks and codes must match exactly.
  for (const char* item : {"English - Australia [en-au]", "Chinese - Macau  [zh]", "Arabic - Iraq  [ar-eq]",
                           "Romanain - Moldova  [ro-mo]", "Konkani [x-kok]"})
    EXPECT_GE(ui().cbLanguage->findText(item), 0) << item;
  // Two entries carry the same code [bn], four places apart, so a code alone does not identify a
  // list entry.
  EXPECT_EQ(ui().cbLanguage->findText("Bangla [bn]") + 4, ui().cbLanguage->findText("Bengali [bn]"));
  EXPECT_EQ(ui().lbSubjects->item(25)->text(), "Ficion");
  EXPECT_EQ(ui().lbSubjects->item(49)->text(), "Natue");
  for (int i = 0; i < ui().lbSubjects->count(); ++i) ASSERT_EQ(ui().lbSubjects->item(i)->checkState(), Qt::Unchecked);
  for (QComboBox* combo : {ui().cbDocType, ui().cbLanguage, ui().cbIdentifierScheme}) {
    EXPECT_TRUE(combo->isEditable());
    // With NoInsert, pressing Enter on a typed text does not add it to the list, so the counts
    // above hold while the user types.
    EXPECT_EQ(combo->insertPolicy(), QComboBox::NoInsert);
  }
}

TEST_F(DescriptionPages, IdentifierCaptionFollowsTheSchemeKeystrokeByKeystroke) {
  FillRequiredEntries();
  GoTo("content");
  QLineEdit* scheme = ui().cbIdentifierScheme->lineEdit();
  ui().cbIdentifierScheme->setCurrentIndex(ui().cbIdentifierScheme->findText("ISBN"));
  EXPECT_EQ(ui().lblIdentifierValue->text(), "Enter the ISBN &value:");
  EXPECT_TRUE(ui().ebIdentifierValue->isEnabled());
  EXPECT_TRUE(ui().lblIdentifierValue->isEnabled());
  Type(ui().ebIdentifierValue, "0123456789");

  ui().cbIdentifierScheme->setCurrentIndex(0);
  EXPECT_EQ(ui().lblIdentifierValue->text(), "Enter the identifier &value:");
  EXPECT_FALSE(ui().ebIdentifierValue->isEnabled());
  EXPECT_FALSE(ui().lblIdentifierValue->isEnabled());
  EXPECT_EQ(ui().ebIdentifierValue->text(), "0123456789") << "the value is kept";

  // The same words in lower case are not taken for the list entry: the caption quotes them and the
  // value box is enabled.
  Type(scheme, "i don't have one.");
  EXPECT_EQ(ui().lblIdentifierValue->text(), "Enter the i don't have one. &value:");
  EXPECT_TRUE(ui().ebIdentifierValue->isEnabled());
  Type(scheme, "DO");
  EXPECT_EQ(ui().lblIdentifierValue->text(), "Enter the DO &value:");
  // An empty scheme also counts as a typed one. The caption puts nothing between its two blanks,
  // and the value stays enabled.
  Type(scheme, "");
  EXPECT_EQ(ui().lblIdentifierValue->text(), "Enter the  &value:");
  EXPECT_TRUE(ui().ebIdentifierValue->isEnabled());
}

TEST_F(DescriptionPages, DescriptionNextNeedsBothTexts) {
  // Next on this page needs all three entries, so they are filled before moving on to the
  // description.
  GoTo("author");
  Type(ui().ebTitle, "Emma");
  Type(ui().ebAuthorFirstName, "Jane");
  Type(ui().ebAuthorLastName, "Austen");
  GoTo("description");
  EXPECT_FALSE(ui().btnNext->isEnabled());
  Type(ui().ebDescription, " ");
  EXPECT_FALSE(ui().btnNext->isEnabled());
  Type(ui().ebCoverage, " ");
  EXPECT_TRUE(ui().btnNext->isEnabled()) << "a single blank counts";
  QTest::keyClick(ui().ebCoverage, Qt::Key_Backspace);
  EXPECT_FALSE(ui().btnNext->isEnabled());
}

// Where Next is greyed out, a line at the bottom of the page says what is
// missing, and goes once nothing is.
TEST_F(DescriptionPages, ADisabledNextSaysWhatIsMissing) {
  // An absent label and a hidden one both give an empty string. Qt reports a label as visible only
  // while its page is shown, so ask only about the current page. The search starts at the page
  // because the pages use the same object name for their hint labels.
  auto hint = [this](QWidget* sheet) {
    auto* label = sheet->findChild<QLabel*>("lblNextHint");
    return label && label->isVisible() ? label->text().toStdString() : std::string();
  };
  GoTo("author");
  EXPECT_EQ(hint(ui().tse1), "To go on, fill in the title, the author's first name and the author's last name.");
  Type(ui().ebTitle, "Emma");
  Type(ui().ebAuthorFirstName, "Jane");
  // The sentence is built from what is still missing: three items are joined by a comma and "and",
  // while a single one stands alone.
  EXPECT_EQ(hint(ui().tse1), "To go on, fill in the author's last name.");
  Type(ui().ebAuthorLastName, "Austen");
  EXPECT_EQ(hint(ui().tse1), "");
  EXPECT_TRUE(ui().btnNext->isEnabled());

  GoTo("description");
  Type(ui().ebDescription, "A novel.");
  EXPECT_EQ(hint(ui().tse3), "To go on, fill in the time and/or place this ebook addresses.");
  EXPECT_FALSE(ui().btnNext->isEnabled());
  Type(ui().ebCoverage, "England, 1815");
  EXPECT_EQ(hint(ui().tse3), "");

  GoTo("add_documents");
  EXPECT_EQ(hint(ui().tse4b), "To go on, add at least one document.");
}

TEST_F(DescriptionPages, WalkingThereAndBackKeepsEveryEntry) {
  GoTo("author");
  Type(ui().ebTitle, "Emma");
  Type(ui().ebAuthorFirstName, "Jane");
  Type(ui().ebAuthorLastName, "Austen");
  GoTo("description");
  ui().lbSubjects->item(3)->setCheckState(Qt::Checked);
  Type(ui().ebDescription, "A novel");
  Type(ui().ebCoverage, "England");
  GoTo("documents");
  // Four steps lead from the documents page back over description, content and author to source.
  for (int i = 0; i < 4; ++i) Back();
  EXPECT_EQ(form->CurrentPage(), "source");
  // Going forward shows every page a second time, so an entry that a page reset on being shown
  // would be missing below.
  GoTo("documents");
  EXPECT_EQ(ui().ebDescription->text(), "A novel");
  EXPECT_EQ(ui().lbSubjects->item(3)->checkState(), Qt::Checked);
  EXPECT_EQ(ui().ebTitle->text(), "Emma");
}

}  // namespace
}  // namespace lumevra::testing
