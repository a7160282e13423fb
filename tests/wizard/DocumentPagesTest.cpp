// The document list and table-of-contents pages, driven like a user would:
// files chosen in a scripted open dialog, rows clicked with the mouse.
#include <QDir>
#include <QListWidget>
#include <QPixmap>
#include <filesystem>

#include "util/Files.h"
#include "wizard/WizardFixture.h"

namespace lumevra::testing {
namespace {

using platform::MessageKind;

// The whole text is compared, so the space before the first line break and the quotes around
// toc.htm must match the wizard's own wording exactly.
const QString kNoTocWarning =
    "Without a Table of Contents page, readers cannot navigate through an ebook. \r\n\r\n"
    "If you DO NOT want one generated for you, then you MUST create and include your own Table of "
    "Contents page named \"toc.htm\".";

// Each test of this fixture starts on the "add_documents" page with an empty list. World holds the
// files on disk, dialogs scripts the open dialog and records the messages, and the form is checked
// through its widgets and a few getters.
class DocumentPages : public WizardTest {
 protected:
  void SetUp() override {
    Open();
    FillRequiredEntries();
    GoTo("add_documents");
  }

  // Writes each named document into `folder` (the source folder by
  // default) and returns their full paths in the same order.
  QStringList Documents(const QStringList& names, const std::string& body = "<p>text</p>", std::string folder = {}) {
    // An empty folder stands for the source folder. A folder that is passed in must end in a
    // slash, because the name is simply appended: "site/" and "index.html" give "site/index.html".
    if (folder.empty()) folder = world.source();
    QStringList paths;
    for (const QString& name : names) paths << QString::fromStdString(world.Write(folder + name.toStdString(), body));
    return paths;
  }

  // Adds files through the Add button and the open dialog.
  void Add(const QStringList& paths) {
    // The choice has to be queued before the click, since the dialog is answered while the click
    // is handled. An empty list plays a cancelled dialog.
    dialogs.fileChoices.push_back(paths);
    Click(ui().hbAddDocsAdd);
  }

  QStringList Entries(const QListWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
    return texts;
  }
  QStringList Listed() { return Entries(ui().lbAddDocs); }

  QStringList SelectedEntries(const QListWidget* list) {
    QStringList texts;
    // Going through the rows gives the selected texts in list order, whatever order they were
    // clicked in, so the tests can compare against a fixed list.
    for (int row = 0; row < list->count(); ++row)
      if (list->item(row)->isSelected()) texts << list->item(row)->text();
    return texts;
  }

  // Clicks a row of a list, with Ctrl or Shift held when given.
  void ClickRow(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = {}) {
    // An item view takes mouse events on its viewport, and visualItemRect() is in viewport
    // coordinates, so the click must be sent there. The row has to exist and be scrolled into
    // view.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(list->item(row)).center());
  }

  void Snap(const QString& name) {
    // Pictures are written only when the variable names a folder; an ordinary run returns here. No
    // expectation depends on them.
    const QString folder = qEnvironmentVariable("LUMEVRA_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    form->grab().save(folder + "/" + name + ".png");
  }
};

// ---- Document list

// A new window's Add dialog starts in the source folder remembered from the
// last run.
TEST(DocumentDialog, StartsInTheRememberedSourceFolder) {
  // The window is built by hand here because the settings file must exist before the form does.
  // The form is declared last, so it is destroyed first, while the dialogs and the desktop are
  // still there.
  TestFolders world;
  ScriptedDialogs dialogs;
  RecordingDesktop desktop;
  world.Write(world.app() + "Lumevra.ini", "SourcePath=" + world.source() + "\r\n");
  TForm1 form(WizardOptions{world.app()});
  form.show();
  form.ShowPage("add_documents");
  // Cancelling is enough: the request and its starting folder are recorded whatever the answer is.
  dialogs.fileChoices.push_back({});
  QTest::mouseClick(form.controls().hbAddDocsAdd, Qt::LeftButton);
  ASSERT_EQ(dialogs.fileRequests.size(), 1u);
  EXPECT_EQ(dialogs.fileRequests[0].folder.toStdString(), world.source());
}

TEST_F(DocumentPages, AddAppendsNewNamesInTheDialogsOrderAndTakesTheirFolder) {
  const QStringList first = Documents({"chapter3.htm", "Intro.HTML", "notes.txt"});
  Add(first);
  ASSERT_EQ(dialogs.fileRequests.size(), 1u);
  EXPECT_EQ(dialogs.fileRequests[0].filter, "Pages (htm, html, txt, xml)|*.htm;*.html;*.txt;*.xml");
  EXPECT_TRUE(dialogs.fileRequests[0].multiSelect);
  EXPECT_EQ(Listed(), QStringList({"chapter3.htm", "Intro.HTML", "notes.txt"}));
  EXPECT_EQ(form->SourceFolder(), world.source());
  EXPECT_TRUE(ui().btnNext->isEnabled());

  // Names already listed, in any case, are not added again; the next dialog
  // starts in the documents' folder.
  Add(Documents({"NOTES.TXT", "appendix.xml", "intro.html"}, "x", world.source()));
  // NOTES.TXT and intro.html match listed names and are dropped, so 3 + 1 entries remain. A sorted
  // list would put appendix.xml first; its last place shows that new names are appended.
  EXPECT_EQ(Listed(), QStringList({"chapter3.htm", "Intro.HTML", "notes.txt", "appendix.xml"}));
  // Documents from a second folder are refused: the list and folder stay.
  const std::string other = world.root() + "other/";
  // The whole batch is refused with a single warning, not one for each file. Intro.html would be a
  // duplicate by name alone, but more.htm is new and still does not get in.
  Add(Documents({"Intro.html", "more.htm"}, "x", other));
  EXPECT_EQ(Listed().size(), 4);
  EXPECT_EQ(form->SourceFolder(), world.source());
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Warning);
  // Cleared so that the empty check after the cancelled dialog speaks for that dialog alone.
  dialogs.messages.clear();
  // There is one request for each of the three Add calls. The third is the refused one, and its
  // folder is where that dialog started, before the refusal.
  ASSERT_EQ(dialogs.fileRequests.size(), 3u);
  EXPECT_EQ(dialogs.fileRequests[1].folder.toStdString(), world.source());
  EXPECT_EQ(dialogs.fileRequests[2].folder.toStdString(), world.source());

  // A cancelled dialog changes neither the list nor the folder.
  dialogs.fileChoices.push_back({});
  Click(ui().hbAddDocsAdd);
  EXPECT_EQ(Listed().size(), 4);
  EXPECT_EQ(form->SourceFolder(), world.source());
  EXPECT_TRUE(dialogs.messages.empty());
  Snap("add_documents");
}

TEST_F(DocumentPages, DocumentsFromSubFoldersAreListedByTheirPathUnderTheSourceFolder) {
  const std::string site = world.source() + "site/";
  // The first batch fixes site/ as the top of the tree, and later names are written relative to
  // it: site/chapters/one.html becomes "chapters/one.html". Adding a sub-folder first would give a
  // different top and different names.
  Add(Documents({"index.html"}, "x", site));
  Add(Documents({"one.html", "two.html"}, "x", site + "chapters/"));
  Add(Documents({"deep.htm"}, "x", site + "chapters/part 2/"));
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.texts().join("|").toStdString();
  EXPECT_EQ(Listed(),
            QStringList({"index.html", "chapters/one.html", "chapters/two.html", "chapters/part 2/deep.htm"}));
  EXPECT_EQ(form->SourceFolder(), site) << "the source folder stays the top of the tree";
  ASSERT_EQ(dialogs.fileRequests.size(), 3u);
  // Two folders are kept apart here: the source folder stays at site/, while the dialog folder
  // follows the last choice. The third request therefore starts in chapters/, where the second
  // batch came from.
  EXPECT_EQ(dialogs.fileRequests[2].folder.toStdString(), site + "chapters/") << "the next dialog starts where it was";

  // A sub-folder reached through a link counts as the folder it leads to:
  // inside the tree, by its linked name; outside it, refused.
  std::filesystem::create_symlink(site + "chapters", world.root() + "linked");
  // The link lies outside site/ but leads to site/chapters, so the path resolves to
  // chapters/one.html. It counts as a duplicate, which is dropped silently, and not as a foreign
  // folder, which would bring a warning.
  Add({QString::fromStdString(world.root() + "linked/one.html")});
  EXPECT_EQ(Listed().size(), 4) << "already listed as chapters/one.html";
  EXPECT_TRUE(dialogs.messages.empty());
  // The folder above, and a folder beside it, are outside its tree.
  for (const std::string& folder : {world.source(), world.source() + "site-2/"}) {
    // "site-2/" begins with the same letters as "site/", so a plain text comparison that left out
    // the closing slash would take it for part of the tree. The other folder is the parent of
    // site/.
    Add(Documents({"more.htm"}, "x", folder));
    EXPECT_EQ(Listed().size(), 4) << folder;
    ASSERT_EQ(dialogs.messages.size(), 1u) << folder;
    EXPECT_TRUE(dialogs.messages[0].text.contains(QString::fromStdString(folder))) << folder;
    dialogs.messages.clear();
  }
  EXPECT_EQ(form->SourceFolder(), site);
}

TEST_F(DocumentPages, AddStartsWhereTheOpenDialogWasLastLeft) {
  // The package Browse button shares the dialog folder with Add.
  form->SetOpenDialogFolder(world.documents());
  // The cancelled dialog still records where it started. The folder set on the form wins over the
  // source folder, and with nothing listed Next stays disabled.
  Add({});
  ASSERT_EQ(dialogs.fileRequests.size(), 1u);
  EXPECT_EQ(dialogs.fileRequests[0].folder.toStdString(), world.documents());
  EXPECT_FALSE(ui().btnNext->isEnabled()) << "still nothing listed";
}

TEST_F(DocumentPages, RemoveDeletesTheSelectedEntriesAndTheirCopiesInTheWorkFolder) {
  Add(Documents({"one.htm", "two.htm", "three.htm"}));
  // Only two of the three documents get a copy. That of one.htm must go with its entry, while that
  // of two.htm must stay because its entry is not selected.
  for (const char* name : {"one.htm", "two.htm"}) world.Write(form->WorkFolder() + name, "copy");
  // three.htm has no copy in the work folder: nothing to delete, no message.
  ClickRow(ui().lbAddDocs, 0);
  // Rows 0 and 2 are selected with a gap between them. Removing row 0 first moves three.htm to row
  // 1, so the removal must not rely on row numbers taken beforehand.
  ClickRow(ui().lbAddDocs, 2, Qt::ControlModifier);
  ASSERT_EQ(SelectedEntries(ui().lbAddDocs), QStringList({"one.htm", "three.htm"}));

  Click(ui().hbAddDocsRemove);
  EXPECT_EQ(Listed(), QStringList({"two.htm"}));
  EXPECT_TRUE(SelectedEntries(ui().lbAddDocs).isEmpty());
  // After a removal no entry is current or selected, the same state as after adding, so the
  // neighbouring entry cannot be removed by a second click on Remove.
  EXPECT_EQ(ui().lbAddDocs->currentRow(), -1);
  EXPECT_FALSE(FileExists(form->WorkFolder() + "one.htm"));
  EXPECT_TRUE(FileExists(form->WorkFolder() + "two.htm"));
  EXPECT_TRUE(FileExists(world.source() + "one.htm")) << "the user's own file stays";
  // The state of these buttons depends on whether anything is listed: one remaining entry keeps
  // them enabled, and removing the last one disables all four. Add stays enabled in both cases.
  for (QPushButton* button : {ui().hbAddDocsRemove, ui().hbAddDocsMoveUp, ui().hbAddDocsMoveDown, ui().btnNext})
    EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();

  ClickRow(ui().lbAddDocs, 0);
  Click(ui().hbAddDocsRemove);
  EXPECT_TRUE(Listed().isEmpty());
  for (QPushButton* button : {ui().hbAddDocsRemove, ui().hbAddDocsMoveUp, ui().hbAddDocsMoveDown, ui().btnNext})
    EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
  EXPECT_TRUE(ui().hbAddDocsAdd->isEnabled());
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(DocumentPages, RemoveNeverDeletesOutsideTheWorkFolder) {
  // The work folder lies in the program folder: "../name" would reach it.
  const std::string outside = world.Write(world.app() + "keep.htm", "mine");
  // The entry is put straight into the widget because Add refuses documents from outside the
  // source tree and could not produce such a name.
  ui().lbAddDocs->addItem("../keep.htm");
  ClickRow(ui().lbAddDocs, 0);
  Click(ui().hbAddDocsRemove);
  EXPECT_TRUE(Listed().isEmpty());
  EXPECT_EQ(ReadFileBytes(outside), "mine");
}

TEST_F(DocumentPages, RemoveGuards) {
  // At start the list buttons are enabled on an empty list: Remove does nothing.
  EXPECT_TRUE(ui().hbAddDocsRemove->isEnabled());
  EXPECT_TRUE(ui().hbAddDocsMoveUp->isEnabled());
  EXPECT_TRUE(ui().hbAddDocsMoveDown->isEnabled());
  Click(ui().hbAddDocsRemove);
  EXPECT_TRUE(dialogs.messages.empty());

  Add(Documents({"a.htm", "b.htm"}));
  // Remove tells three states apart: an empty list does nothing, a list without a current entry
  // asks for one, and a current but unselected entry does nothing again. This is the second state.
  ASSERT_EQ(ui().lbAddDocs->currentRow(), -1) << "adding makes no entry current";
  Click(ui().hbAddDocsRemove);
  EXPECT_EQ(dialogs.texts(), QStringList({"Please select a document to remove."}));
  EXPECT_EQ(dialogs.messages.back().kind, MessageKind::Warning);
  EXPECT_EQ(Listed().size(), 2);

  // Ctrl+click on the only selected entry unselects it; it stays current.
  ClickRow(ui().lbAddDocs, 1);
  ClickRow(ui().lbAddDocs, 1, Qt::ControlModifier);
  ASSERT_EQ(ui().lbAddDocs->currentRow(), 1);
  ASSERT_TRUE(SelectedEntries(ui().lbAddDocs).isEmpty());
  Click(ui().hbAddDocsRemove);
  EXPECT_EQ(Listed().size(), 2);
  // The one message is still the earlier request to select a document, so the last click on Remove
  // was silent.
  EXPECT_EQ(dialogs.messages.size(), 1u);
}

TEST_F(DocumentPages, MoveUpAndDownMoveTheCurrentEntryOnly) {
  Add(Documents({"a.htm", "b.htm", "c.htm"}));
  // Nothing is current after adding, so each button answers with its own warning and leaves the
  // list alone.
  Click(ui().hbAddDocsMoveUp);
  Click(ui().hbAddDocsMoveDown);
  EXPECT_EQ(dialogs.texts(),
            QStringList({"Please select a document to move up.", "Please select a document to move down."}));
  for (const auto& message : dialogs.messages) EXPECT_EQ(message.kind, MessageKind::Warning);
  dialogs.messages.clear();

  struct Case {
    int row;
    // A pointer to member lets the table name a button without having the window at hand; it is
    // applied to ui() when the case runs.
    QPushButton* Ui::TForm1::*button;
    QStringList after;
    int current;
  };
  const QStringList abc{"a.htm", "b.htm", "c.htm"};
  // The cases run on one list, each starting from the result of the one before, so their order
  // matters. The first two hit the ends and change nothing. Then c.htm goes from row 2 to 1, from
  // 1 to 0, and back down from 0 to 1, which gives a, c, b.
  for (const Case& c : {Case{0, &Ui::TForm1::hbAddDocsMoveUp, abc, 0}, Case{2, &Ui::TForm1::hbAddDocsMoveDown, abc, 2},
                        Case{2, &Ui::TForm1::hbAddDocsMoveUp, {"a.htm", "c.htm", "b.htm"}, 1},
                        Case{1, &Ui::TForm1::hbAddDocsMoveUp, {"c.htm", "a.htm", "b.htm"}, 0},
                        Case{0, &Ui::TForm1::hbAddDocsMoveDown, {"a.htm", "c.htm", "b.htm"}, 1}}) {
    ClickRow(ui().lbAddDocs, c.row);
    // The text is read before the click, because afterwards this row may hold the neighbour that
    // changed places with the moved entry.
    const QString moving = ui().lbAddDocs->item(c.row)->text();
    Click(ui().*(c.button));
    const std::string label = moving.toStdString() + " from row " + std::to_string(c.row);
    EXPECT_EQ(Listed(), c.after) << label;
    EXPECT_EQ(ui().lbAddDocs->currentRow(), c.current) << label;
    EXPECT_EQ(SelectedEntries(ui().lbAddDocs), QStringList({moving})) << label;
    EXPECT_EQ(ui().lbAddDocs->currentItem()->text(), moving) << label;
  }
  EXPECT_TRUE(ui().lbAddDocs->hasFocus()) << "the list gets the focus back";
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(DocumentPages, WithSeveralSelectedOnlyTheCurrentEntryMoves) {
  Add(Documents({"a.htm", "b.htm", "c.htm", "d.htm"}));
  ClickRow(ui().lbAddDocs, 0);
  ClickRow(ui().lbAddDocs, 2, Qt::ControlModifier);  // c.htm current, a and c selected
  Click(ui().hbAddDocsMoveUp);
  EXPECT_EQ(Listed(), QStringList({"a.htm", "c.htm", "b.htm", "d.htm"}));
  EXPECT_EQ(ui().lbAddDocs->currentItem()->text(), "c.htm");
  EXPECT_EQ(SelectedEntries(ui().lbAddDocs), QStringList({"a.htm", "c.htm"}));
  // The entry c.htm goes from row 1 to 2 to 3 and ends up last. Selected but not current, a.htm
  // keeps both its row and its selection, so Move looks at the current entry and not at the
  // selection.
  Click(ui().hbAddDocsMoveDown);
  Click(ui().hbAddDocsMoveDown);
  EXPECT_EQ(Listed(), QStringList({"a.htm", "b.htm", "d.htm", "c.htm"}));
  EXPECT_EQ(SelectedEntries(ui().lbAddDocs), QStringList({"a.htm", "c.htm"}));
}

TEST_F(DocumentPages, ASingleEntryNeverMoves) {
  Add(Documents({"only.htm"}));
  ClickRow(ui().lbAddDocs, 0);
  // The only entry is both first and last, so both moves stop at an end of the list, and they do
  // so without a message.
  Click(ui().hbAddDocsMoveUp);
  Click(ui().hbAddDocsMoveDown);
  EXPECT_EQ(Listed(), QStringList({"only.htm"}));
  EXPECT_EQ(ui().lbAddDocs->currentRow(), 0);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(DocumentPages, UncheckingCreateTocWarnsEachTime) {
  Click(ui().cbAddDocsCreateTOC);
  EXPECT_FALSE(ui().cbAddDocsCreateTOC->isChecked());
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Warning);
  EXPECT_EQ(dialogs.messages[0].text, kNoTocWarning);
  Click(ui().cbAddDocsCreateTOC);
  EXPECT_TRUE(ui().cbAddDocsCreateTOC->isChecked());
  EXPECT_EQ(dialogs.messages.size(), 1u) << "checking shows nothing";
  Click(ui().cbAddDocsCreateTOC);
  // The three clicks clear, set and clear the box. Two warnings for two clearings show that the
  // warning is not limited to the first time.
  EXPECT_EQ(dialogs.texts(), QStringList({kNoTocWarning, kNoTocWarning}));
}

// ---- Table of contents

class TocPage : public DocumentPages {
 protected:
  // chapter1.htm with three anchors (one a case twin), the user's own
  // contents page, a text file and an HTML document that is not there.
  void SetUp() override {
    // The base set-up must come first: it opens the window and goes to the document list, where
    // the paths below are added.
    DocumentPages::SetUp();
    // The anchors differ in spelling on purpose. An upper-case NAME is recognised, "Part2" is
    // dropped as a repeat of "part2", the single-quoted anchor gives no entry, and "the-end" has
    // no text of its own to serve as a title.
    QStringList paths = Documents({"chapter1.htm"},
                                  "<html><body>\r\n<A NAME=\"part2\">Two</a>\n"
                                  "<a name=\"Part2\">again</a><a name='single'>\r\n"
                                  "<a name=\"the-end\"></a></body></html>");
    paths << Documents({"TOC.htm"}, "<a name=\"contents\">");
    paths << Documents({"notes.txt"}, "<a name=\"ignored\">");
    // This path is only handed to the dialog and never written to disk. The document must still be
    // listed, with a title taken from its file name.
    paths << QString::fromStdString(world.source() + "missing.htm");
    Add(paths);
    // Leaving the document list fills the contents list, so the tests below start with a filled
    // page.
    Next();
    ASSERT_EQ(form->CurrentPage(), "toc");
  }

  // The tests address these entries by row: 0 is the chapter, 1 and 2 are its anchors, 3 is
  // notes.txt and 4 is missing.htm. TOC.htm is left out, and so is the anchor inside the text
  // file.
  const QStringList destinations{"chapter1.htm", "chapter1.htm#part2", "chapter1.htm#the-end", "notes.txt",
                                 "missing.htm"};
};

TEST_F(TocPage, ListsEachDocumentFollowedByItsAnchorsAllChecked) {
  QListWidget* toc = ui().lbTOC;
  EXPECT_EQ(Entries(toc), destinations);
  for (int row = 0; row < toc->count(); ++row) {
    EXPECT_EQ(toc->item(row)->checkState(), Qt::Checked) << row;
    EXPECT_TRUE(toc->item(row)->flags() & Qt::ItemIsUserCheckable) << row;
  }
  EXPECT_EQ(SelectedEntries(toc), QStringList({"chapter1.htm"}));
  EXPECT_TRUE(toc->hasFocus());
  EXPECT_EQ(ui().ebTOCTitle->text(), "chapter1");
  EXPECT_EQ(ui().ebTOCDescription->text(), "");
  EXPECT_TRUE(dialogs.messages.empty()) << "the fill's selection is not a user's click";

  // A document's default title is its file name without the extension. An anchor takes the text
  // that follows it, such as "Two"; "the-end" has none and falls back to "chapter1".
  EXPECT_EQ(form->TocTitles().Lines(),
            (std::vector<std::string>{"chapter1.htm=chapter1", "chapter1.htm#part2=Two",
                                      "chapter1.htm#the-end=chapter1", "notes.txt=notes", "missing.htm=missing"}));
  EXPECT_EQ(form->TocDescriptions().Lines(),
            (std::vector<std::string>{
                "chapter1.htm=", "chapter1.htm#part2=", "chapter1.htm#the-end=", "notes.txt=", "missing.htm="}));
}

TEST_F(TocPage, TypedTextsAndClearedCheckMarksSurviveBackAndNext) {
  QListWidget* toc = ui().lbTOC;
  ClickRow(toc, 1);
  EXPECT_EQ(ui().ebTOCTitle->text(), "Two");
  Type(ui().ebTOCTitle, "Part Two");
  Type(ui().ebTOCDescription, "Where it turns");
  // The key is spelled with PART2 here and with part2 below, so stored texts are found whatever
  // the case of the destination.
  EXPECT_EQ(form->TocTitles().Value("chapter1.htm#PART2"), "Part Two");
  EXPECT_EQ(form->TocDescriptions().Value("chapter1.htm#part2"), "Where it turns");
  // Row 3 is notes.txt. The mark is changed on the item itself, without selecting it, so the edits
  // still belong to row 1.
  toc->item(3)->setCheckState(Qt::Unchecked);
  Snap("toc");

  Back();
  Next();
  EXPECT_EQ(Entries(toc), destinations);
  for (int row = 0; row < toc->count(); ++row)
    EXPECT_EQ(toc->item(row)->checkState(), row == 3 ? Qt::Unchecked : Qt::Checked) << row;
  EXPECT_EQ(form->TocTitles().Count(), 5u) << "nothing appended twice";
  EXPECT_EQ(form->TocTitles().Value("chapter1.htm#part2"), "Part Two");
  EXPECT_EQ(ui().ebTOCTitle->text(), "chapter1") << "the first entry's texts are shown";
  ClickRow(toc, 1);
  EXPECT_EQ(ui().ebTOCTitle->text(), "Part Two");
  EXPECT_EQ(ui().ebTOCDescription->text(), "Where it turns");
  // Down goes from row 1 to row 2, "the-end", whose default title is also "chapter1"; the row has
  // not jumped back to the first entry.
  QTest::keyClick(toc, Qt::Key_Down);  // the keyboard selects too
  EXPECT_EQ(ui().ebTOCTitle->text(), "chapter1");
  EXPECT_EQ(ui().ebTOCDescription->text(), "");
}

TEST_F(TocPage, CheckAllAndUncheckAllAreRememberedLikeSingleMarks) {
  QListWidget* toc = ui().lbTOC;
  Click(ui().btnTOCUncheckAll);
  for (int row = 0; row < toc->count(); ++row) EXPECT_EQ(toc->item(row)->checkState(), Qt::Unchecked) << row;
  // One mark set by hand after the bulk change shows that the next fill restores the state of each
  // row and not just the last button pressed.
  toc->item(2)->setCheckState(Qt::Checked);
  Back();
  Next();
  for (int row = 0; row < toc->count(); ++row)
    EXPECT_EQ(toc->item(row)->checkState(), row == 2 ? Qt::Checked : Qt::Unchecked) << row;

  // From the keyboard: Tab from the list to the button, Space.
  toc->setFocus();
  QTest::keyClick(toc, Qt::Key_Tab);
  // The key press below is sent to the button directly, so this check alone proves that Tab leads
  // there from the list.
  ASSERT_EQ(form->focusWidget(), ui().btnTOCCheckAll);
  QTest::keyClick(ui().btnTOCCheckAll, Qt::Key_Space);
  for (int row = 0; row < toc->count(); ++row) EXPECT_EQ(toc->item(row)->checkState(), Qt::Checked) << row;
  Back();
  Next();
  for (int row = 0; row < toc->count(); ++row) EXPECT_EQ(toc->item(row)->checkState(), Qt::Checked) << row;
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(TocPage, ADeletedTitleShowsItsDefaultWithoutStoringIt) {
  QListWidget* toc = ui().lbTOC;
  ClickRow(toc, 3);
  Type(ui().ebTOCTitle, "");
  // Emptying the title removes its stored entry and does not leave an empty one behind.
  EXPECT_FALSE(form->TocTitles().Contains("notes.txt"));
  // Going to another entry and back makes the page load the title anew; with none stored it shows
  // the default made from the file name.
  ClickRow(toc, 0);
  ClickRow(toc, 3);
  EXPECT_EQ(ui().ebTOCTitle->text(), "notes");
  EXPECT_FALSE(form->TocTitles().Contains("notes.txt")) << "shown, not stored";

  // Text put in without a key release is not stored; any key release stores
  // the whole text.
  ui().ebTOCTitle->insert(" pasted");
  EXPECT_FALSE(form->TocTitles().Contains("notes.txt"));
  // Shift types no character, but its release is enough to store what the edit holds: the default
  // "notes" followed by the inserted " pasted".
  QTest::keyClick(ui().ebTOCTitle, Qt::Key_Shift);
  EXPECT_EQ(form->TocTitles().Value("notes.txt"), "notes pasted");

  Type(ui().ebTOCTitle, "");
  Back();
  Next();
  EXPECT_EQ(form->TocTitles().Value("notes.txt"), "notes") << "the next fill stores the default again";
}

TEST_F(TocPage, UnselectingTheEntryAsksForOne) {
  QListWidget* toc = ui().lbTOC;
  ClickRow(toc, 2);
  ClickRow(toc, 2, Qt::ControlModifier);
  ASSERT_TRUE(toc->selectedItems().isEmpty());
  EXPECT_EQ(dialogs.texts(), QStringList({"Please select a document."}));
  EXPECT_EQ(dialogs.messages.back().kind, MessageKind::Warning);
  // With nothing selected a key release stores nothing.
  Type(ui().ebTOCTitle, "Lost");
  EXPECT_FALSE(form->TocTitles().Contains("Lost"));
  EXPECT_EQ(form->TocTitles().Count(), 5u);
  // Row 2 was the last one selected, and its title is unchanged, so the typed text did not go to
  // the entry that had just been unselected.
  EXPECT_EQ(form->TocTitles().Value("chapter1.htm#the-end"), "chapter1");
}

TEST_F(TocPage, OnlyAContentsPageOfTheUsersOwnLeavesTheListEmpty) {
  Back();
  ClickRow(ui().lbAddDocs, 0);
  // Shift selects rows 0 to 3, and Ctrl then takes row 1 out again, which leaves TOC.htm as the
  // only document after Remove.
  ClickRow(ui().lbAddDocs, 3, Qt::ShiftModifier);
  ClickRow(ui().lbAddDocs, 1, Qt::ControlModifier);  // all but TOC.htm
  Click(ui().hbAddDocsRemove);
  ASSERT_EQ(Listed(), QStringList({"TOC.htm"}));
  // Text set this way involves no key release and is stored nowhere. It stays on the page unless a
  // fill replaces it.
  ui().ebTOCTitle->setText("left over");
  Next();
  EXPECT_EQ(ui().lbTOC->count(), 0);
  EXPECT_EQ(ui().ebTOCTitle->text(), "left over") << "the edits are not filled";
  EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace lumevra::testing
