// Walks every page of the wizard. With LUMEVRA_SCREENSHOTS set to a folder,
// a picture of each page is saved there for a look by eye; with
// LUMEVRA_SCREENSHOTS_SIZE (say "1280x800") the window has that size.
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QPixmap>

#include "wizard/WizardFixture.h"

namespace lumevra::testing {
namespace {

// Walks a wizard window through its pages with Next and checks at each stop the page name, title,
// sidebar picture and buttons. Open hides the fixture's own Open so that the wanted window size is
// set before a test goes on, and Snap is called wherever a page is worth a picture, doing nothing
// when no folder is named. Further tests check the keyboard focus on a link and the lists that
// drop down.
class PageTour : public WizardTest {
 protected:
  void Open() {
    WizardTest::Open();
    // An unset variable reads as an empty string, which splits into one part, so the window keeps
    // its own size; "1280x800" gives two parts.
    const QStringList size = qEnvironmentVariable("LUMEVRA_SCREENSHOTS_SIZE").split('x');
    if (size.size() != 2) return;
    const QSize wanted(size[0].toInt(), size[1].toInt());
    form->resize(wanted);
    // A resize may take effect only after events are handled, hence the wait. A failed ASSERT here
    // leaves Open alone, and the test goes on with its failure noted.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->size() == wanted; })) << "no window of that size";
  }

  void Snap(const QString& name) {
    const QString folder = qEnvironmentVariable("LUMEVRA_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    form->grab().save(folder + "/" + name + ".png");
  }
};

TEST_F(PageTour, EveryPageShowsItsTitleSidebarAndButtons) {
  Open();
  FillRequiredEntries();
  ui().lbAddDocs->addItem("chapter1.htm");
  Snap("01-intro");
  struct Step {
    const char* page;
    const char* title;
    QLabel* Ui::TForm1::*sidebar;
  };
  const Step steps[] = {
      {"source", "Ebook Source", &Ui::TForm1::ImageBooks},
      {"author", "Title and Author", &Ui::TForm1::ImageMonkey},
      {"content", "Content Type", &Ui::TForm1::ImageMonkey},
      {"description", "Description", &Ui::TForm1::ImageMonkey},
      {"documents", "Documents", &Ui::TForm1::ImageDocs},
      {"add_documents", "Documents", &Ui::TForm1::ImageDocs},
      {"toc", "Table of Contents", &Ui::TForm1::ImageTOC},
      {"cover", "Cover Image", &Ui::TForm1::ImageNapolean},
      {"publish", "Ready To Publish", &Ui::TForm1::ImageFrisky},
  };
  // The intro was 01, so the nine steps take 02 to 10 and the two end pages 11 and 12.
  int number = 2;
  for (const Step& step : steps) {
    Next();
    ASSERT_EQ(form->CurrentPage(), step.page);
    EXPECT_EQ(ui().lblPageTitle->text(), step.title);
    // QPixmap has no equality test, so both pictures are compared as images.
    EXPECT_EQ(ui().ImageSidebar->pixmap().toImage(), ((ui()).*(step.sidebar))->pixmap().toImage());
    EXPECT_TRUE(ui().btnBack->isEnabled());
    EXPECT_TRUE(ui().btnNext->isEnabled()) << step.page;
    EXPECT_TRUE(ui().btnCancel->isEnabled());
    Snap(QString::asprintf("%02d-%s", number, step.page));
    ++number;
  }
  // The finished page of a run that made the EPUB too, with the warning line.
  form->SetLastRun({.warnings = 2, .log = {}, .epubMade = true});
  for (const char* page : {"finished", "errors"}) {
    form->ShowPage(page);
    Snap(QString::asprintf("%02d-%s", number++, page));
  }
}

TEST_F(PageTour, TheKeyboardFocusShowsOnALink) {
  OpenOnTheFinishedPage();
  // Tab to the link, as a keyboard user would.
  ui().btnNext->setFocus();
  // The limit of 40 presses turns a link that Tab never reaches into a failed check instead of an
  // endless loop.
  for (int i = 0; i < 40 && !ui().lblFinishedViewMyLibrary->hasFocus(); ++i)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(ui().lblFinishedViewMyLibrary->hasFocus());
  Snap("finished-focus");
}

TEST_F(PageTour, ListsOfTheDescriptionPagesOpen) {
  Open();
  FillRequiredEntries();
  GoTo("content");
  for (QComboBox* combo : {ui().cbDocType, ui().cbLanguage, ui().cbIdentifierScheme}) {
    combo->showPopup();
    QApplication::processEvents();
    // The popup is a window of its own, so a picture of the form leaves it out and it is grabbed
    // separately.
    QWidget* popup = combo->view()->window();
    EXPECT_TRUE(popup->isVisible()) << combo->objectName().toStdString();
    Snap("list-" + combo->objectName());
    const QString folder = qEnvironmentVariable("LUMEVRA_SCREENSHOTS");
    if (!folder.isEmpty()) popup->grab().save(folder + "/popup-" + combo->objectName() + ".png");
    combo->hidePopup();
  }
  GoTo("description");
  ui().lbSubjects->item(2)->setCheckState(Qt::Checked);
  ui().lbSubjects->scrollToItem(ui().lbSubjects->item(20));
  Snap("list-lbSubjects");
}

}  // namespace
}  // namespace lumevra::testing
