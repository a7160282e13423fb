// The wizard from the keyboard alone: Enter and Escape, the focus on each
// page, Tab order, Delete in the document list and access keys.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <map>

#include "wizard/WizardFixture.h"

namespace lumevra::testing {
namespace {

using platform::Answer;

class Keyboard : public WizardTest {
 protected:
  void SetUp() override {
    Open();
    QApplication::setActiveWindow(form.get());
  }

  QWidget* Focused() { return form->focusWidget(); }

  // Presses a key on the control that has the focus, as the keyboard would.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Focused() ? Focused() : form.get(), key, modifiers);
  }

  // The access key of a text ("&Next >" has N), or 0.
  static QChar AccessKey(const QString& text) {
    for (int i = 0; i + 1 < text.size(); ++i) {
      if (text[i] != QLatin1Char('&')) continue;
      if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toUpper();
      ++i;
    }
    return QChar();
  }
};

TEST_F(Keyboard, EnterIsNextFromAnyFieldAndPressesAFocusedButton) {
  Press(Qt::Key_Return);
  EXPECT_EQ(form->CurrentPage(), "source");
  Press(Qt::Key_Enter, Qt::KeypadModifier);
  ASSERT_EQ(form->CurrentPage(), "author");

  // Next is off until the page is filled: Enter in a field does nothing.
  ASSERT_EQ(Focused(), ui().ebTitle);
  Press(Qt::Key_Return);
  EXPECT_EQ(form->CurrentPage(), "author");
  FillRequiredEntries();
  ui().ebFN->setFocus();
  Press(Qt::Key_Return);
  EXPECT_EQ(form->CurrentPage(), "content");

  // In an editable list box Enter still means Next.
  ASSERT_EQ(Focused(), ui().cbDocType);
  Press(Qt::Key_Return);
  EXPECT_EQ(form->CurrentPage(), "description");

  // A focused button is pressed by Enter, as by Space.
  ui().btnBack->setFocus();
  Press(Qt::Key_Return);
  EXPECT_EQ(form->CurrentPage(), "content");
  EXPECT_TRUE(dialogs.messages.empty());
}

// Some platform themes (GTK's) let Enter press a focused check box like
// Space: here Space checks and Enter stays Next.
TEST_F(Keyboard, AFocusedCheckBoxTakesSpaceAndLeavesEnterToNext) {
  FillRequiredEntries();
  ui().lbAddDocs->addItem("chapter1.htm");
  form->ShowPage("add_documents");
  QCheckBox* box = ui().cbAddDocsCreateTOC;
  const bool checked = box->isChecked();
  box->setFocus();
  Press(Qt::Key_Space);
  EXPECT_NE(box->isChecked(), checked);
  Press(Qt::Key_Space);
  Press(Qt::Key_Return);
  EXPECT_EQ(box->isChecked(), checked);
  EXPECT_EQ(form->CurrentPage(), "toc");
}

TEST_F(Keyboard, EscapeIsCancel) {
  Press(Qt::Key_Return);
  Press(Qt::Key_Return);
  ASSERT_EQ(form->CurrentPage(), "author");
  dialogs.answers.push_back(Answer::No);
  ui().ebTitle->setFocus();
  Press(Qt::Key_Escape);
  ASSERT_EQ(dialogs.messages.size(), 1u) << "leaving with unsaved data is confirmed";
  EXPECT_TRUE(form->isVisible());

  dialogs.answers.push_back(Answer::Yes);
  Press(Qt::Key_Escape);
  EXPECT_FALSE(form->isVisible());
}

TEST_F(Keyboard, EachPageStartsAtItsFirstField) {
  EXPECT_EQ(Focused(), ui().btnNext) << "at start";
  FillRequiredEntries();
  ui().lbAddDocs->addItem("chapter1.htm");
  const std::map<std::string, QWidget*> first = {
      {"intro", ui().btnNext},
      {"source", ui().rbSourceNew},
      {"author", ui().ebTitle},
      {"content", ui().cbDocType},
      {"description", ui().lbSubjects},
      {"documents", ui().btnNext},
      {"add_documents", ui().lbAddDocs},
      {"toc", ui().lbTOC},
      {"cover", ui().cbOptimizeImage},
      {"publish", ui().cbPublishSaveSources},
  };
  for (const char* page : {"source", "author", "content", "description", "documents", "add_documents", "toc", "cover",
                           "publish", "cover", "toc", "add_documents"}) {
    if (page == std::string("cover") && form->CurrentPage() == "publish")
      Back();
    else if (page == std::string("toc") && form->CurrentPage() == "cover")
      Back();
    else if (page == std::string("add_documents") && form->CurrentPage() == "toc")
      Back();
    else
      Next();
    ASSERT_EQ(form->CurrentPage(), page);
    EXPECT_EQ(Focused(), first.at(page)) << page << ": " << Focused()->objectName().toStdString();
  }

  // The chosen source is where the source page starts.
  GoTo("publish");
  form->ShowPage("source");
  Click(ui().rbSourceOPF);
  form->ShowPage("source");
  EXPECT_EQ(Focused(), ui().rbSourceOPF) << Focused()->objectName().toStdString();
}

TEST_F(Keyboard, TabVisitsTheCoverPageInReadingOrderAndTheSwatchOpensTheColourDialog) {
  FillRequiredEntries();
  ui().lbAddDocs->addItem("chapter1.htm");
  GoTo("cover");
  // The page starts at its first field, the quality list; the pictures that
  // act as buttons come first in reading order.
  ui().ImageStandardCoverImage->setFocus(Qt::TabFocusReason);
  std::vector<QWidget*> visited;
  for (int i = 0; i < 10; ++i) {
    visited.push_back(Focused());
    Press(Qt::Key_Tab);
  }
  const std::vector<QWidget*> expected = {ui().ImageStandardCoverImage,
                                          ui().hbStandardCoverImageUseDefault,
                                          ui().ImagePocketPCCoverImage,
                                          ui().hbPocketPCCoverImageUseDefault,
                                          ui().cbOptimizeImage,
                                          ui().CoverBkgColor,
                                          ui().btnBack,
                                          ui().btnNext,
                                          ui().btnCancel,
                                          ui().ImageTovi};
  EXPECT_EQ(visited, expected);

  // The swatch shows its focus, and Space opens the colour dialog.
  ui().btnNext->setFocus();
  const QImage unfocused = ui().CoverBkgColor->grab().toImage();
  ui().CoverBkgColor->setFocus();
  EXPECT_NE(ui().CoverBkgColor->grab().toImage(), unfocused);
  dialogs.colorChoices.push_back(QColor(10, 20, 30));
  Press(Qt::Key_Space);
  EXPECT_EQ(ui().CoverBkgColor->brushColor(), QColor(10, 20, 30));
  EXPECT_EQ(form->CurrentPage(), "cover");
  Press(Qt::Key_N, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return form->CurrentPage() == "publish"; }));
  EXPECT_EQ(dialogs.colorInitials.size(), 1u) << "only Space opened the colour dialog";
}

TEST_F(Keyboard, DeleteRemovesTheSelectedDocuments) {
  FillRequiredEntries();
  GoTo("add_documents");
  for (const char* name : {"a.htm", "b.htm", "c.htm", "d.htm"}) ui().lbAddDocs->addItem(name);
  ui().lbAddDocs->setFocus();
  Press(Qt::Key_Delete);  // nothing selected: nothing happens, nothing asked
  EXPECT_EQ(ui().lbAddDocs->count(), 4);
  ui().lbAddDocs->item(1)->setSelected(true);
  ui().lbAddDocs->item(3)->setSelected(true);
  ui().lbAddDocs->setCurrentRow(3, QItemSelectionModel::NoUpdate);
  Press(Qt::Key_Delete);
  ASSERT_EQ(ui().lbAddDocs->count(), 2);
  EXPECT_EQ(ui().lbAddDocs->item(0)->text(), "a.htm");
  EXPECT_EQ(ui().lbAddDocs->item(1)->text(), "c.htm");
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(form->CurrentPage(), "add_documents");
}

// Every button and every labelled field has an access key, and no two that
// show together share one.
TEST_F(Keyboard, AccessKeysAreThereAndDistinctOnEveryPage) {
  FillRequiredEntries();
  ui().lbAddDocs->addItem("chapter1.htm");
  for (const char* page : {"source", "author", "content", "description", "add_documents", "toc", "cover", "publish"}) {
    GoTo(page);
    std::map<QChar, QString> used;
    for (QWidget* widget : form->findChildren<QWidget*>()) {
      if (!widget->isVisibleTo(form.get())) continue;
      QString text;
      if (auto* button = qobject_cast<QAbstractButton*>(widget))
        text = button->text();
      else if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy())
        text = label->text();
      else
        continue;
      if (text.isEmpty()) continue;  // combo box arrows and the like
      const QChar key = AccessKey(text);
      EXPECT_FALSE(key.isNull()) << page << ": " << text.toStdString();
      if (key.isNull()) continue;
      EXPECT_TRUE(used.emplace(key, text).second)
          << page << ": " << text.toStdString() << " and " << used[key].toStdString();
    }
  }

  // Alt with a label's key puts the focus into its field.
  GoTo("publish");
  form->ShowPage("author");
  Press(Qt::Key_L, Qt::AltModifier);
  EXPECT_EQ(Focused(), ui().ebAuthorLastName);
  ASSERT_TRUE(ui().btnNext->isEnabled());
  Press(Qt::Key_N, Qt::AltModifier);  // a button's access key presses it after a short flash
  EXPECT_TRUE(QTest::qWaitFor([&] { return form->CurrentPage() == "content"; }));
}

}  // namespace
}  // namespace lumevra::testing
