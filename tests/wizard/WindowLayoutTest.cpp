// The main window grows: a larger or maximised window gives its room to the
// lists, fields and wrapping texts, the buttons keep their size, and Back,
// Next and Cancel stay at the bottom right. At its default size, which is
// also its smallest, every page looks as it was designed.
#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <functional>

#include "ui/Controls.h"
#include "wizard/Language.h"
#include "wizard/WizardFixture.h"

namespace lumevra::testing {
namespace {

const QSize kDefaultSize(495, 353);
const QSize kLargeSize(900, 650);

class WindowLayout : public WizardTest {
 protected:
  // Opens the window with every page reachable by Next.
  void OpenFilled() {
    Open();
    FillRequiredEntries();
    ui().lbAddDocs->addItem("chapter1.htm");
  }

  // Shows `page`: the pages Next reaches by walking there, the others by
  // setting them up as their run would.
  void ShowPage(const std::string& page) {
    if (page == "publishing") {
      ui().PageControl1->setCurrentWidget(ui().Wizard);
      ui().PageControl2->setCurrentWidget(ui().tse8);
    } else if (page == "finished" || page == "errors") {
      form->ShowPage(page);
    } else {
      GoTo(page);
    }
    QApplication::processEvents();
  }

  // A control's place in the window.
  QRect InWindow(const QWidget* widget) { return QRect(widget->mapTo(form.get(), QPoint(0, 0)), widget->size()); }

  // Resizes the window and waits until its layout has followed: Cancel is
  // 8 pixels in from the bottom right corner.
  void ResizeTo(const QSize& size) {
    form->resize(size);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->size() == size && NavigationAtTheBottomRight(); }))
        << "window " << form->width() << "x" << form->height();
  }

  // Back, Next and Cancel keep their size, side by side at the bottom right.
  bool NavigationAtTheBottomRight() {
    const QRect back = InWindow(ui().btnBack), next = InWindow(ui().btnNext), cancel = InWindow(ui().btnCancel);
    return cancel.bottomRight() == QPoint(form->width() - 9, form->height() - 9) &&
           next.topRight() == cancel.topLeft() - QPoint(10, 0) && back.topRight() == next.topLeft() - QPoint(2, 0) &&
           back.size() == QSize(75, 25) && next.size() == QSize(75, 25) && cancel.size() == QSize(75, 25);
  }

  // The controls of the page shown: what is visible in the current sheet.
  std::vector<QWidget*> PageControls() {
    QWidget* sheet = ui().PageControl1->currentWidget() == ui().Intro ? ui().Intro : ui().PageControl2->currentWidget();
    std::vector<QWidget*> controls;
    for (QWidget* widget : sheet->findChildren<QWidget*>())
      if (widget->isVisible() && !widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_"))
        controls.push_back(widget);
    return controls;
  }

  // No control of the page shown is cut off by the window, the text of a
  // label or button fits it, and no two controls overlap.
  void ExpectNothingClippedOrOverlapping(const std::string& page) {
    const QRect window = form->rect();
    const std::vector<QWidget*> controls = PageControls();
    for (QWidget* control : controls) {
      const std::string name = page + ": " + control->objectName().toStdString();
      const QRect place = InWindow(control);
      EXPECT_TRUE(window.contains(place)) << name;
      if (auto* label = qobject_cast<QLabel*>(control); label && !label->text().isEmpty()) {
        if (label->wordWrap())
          EXPECT_GE(label->height(), label->heightForWidth(label->width())) << name;
        else
          EXPECT_GE(label->width(), label->sizeHint().width()) << name;
      }
      if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        const int text = button->fontMetrics().horizontalAdvance(QString(button->text()).remove('&'));
        EXPECT_GT(button->width(), text + (qobject_cast<QPushButton*>(button) ? 6 : 18)) << name;
      }
      if (qobject_cast<QPushButton*>(control)) {
        EXPECT_EQ(control->size(), QSize(75, 25)) << name;
      }
      for (QWidget* other : controls) {
        if (other != control && !control->isAncestorOf(other) && !other->isAncestorOf(control)) {
          EXPECT_FALSE(place.intersects(InWindow(other))) << name << " and " << other->objectName().toStdString();
        }
      }
    }
  }

  // The height a wrapping label's text takes at the label's width.
  static int WrappedHeight(const QLabel* label) {
    return label->fontMetrics()
        .boundingRect(label->contentsRect(), Qt::TextWordWrap, QString(label->text()).remove('&'))
        .height();
  }

  // A sidebar picture fills its column: in the room below the picture a row
  // a little above its bottom runs on, and its last row ends the column.
  void ExpectPictureFillsItsColumn(TImage* image) {
    const QImage picture = image->pixmap().toImage();
    const std::string name = image->objectName().toStdString();
    ASSERT_FALSE(picture.isNull()) << name;
    ASSERT_EQ(image->width(), picture.width()) << name;
    ASSERT_GT(image->height(), picture.height() + 100) << name;
    const QImage shown = image->grab().toImage();
    for (int x : {0, image->width() / 2, image->width() - 1}) {
      EXPECT_EQ(shown.pixelColor(x, 10), picture.pixelColor(x, 10)) << name << " at x " << x;
      EXPECT_EQ(shown.pixelColor(x, shown.height() - 50), picture.pixelColor(x, picture.height() - 4))
          << name << " at x " << x;
      EXPECT_EQ(shown.pixelColor(x, shown.height() - 1), picture.pixelColor(x, picture.height() - 1))
          << name << " at x " << x;
    }
  }
};

TEST_F(WindowLayout, TheWindowIsResizableAndMaximisableDownToItsDefaultSize) {
  OpenFilled();
  EXPECT_TRUE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(form->size(), kDefaultSize);
  EXPECT_EQ(form->minimumSize(), kDefaultSize);
  EXPECT_GT(form->maximumWidth(), 4000);
  EXPECT_GT(form->maximumHeight(), 4000);
  EXPECT_TRUE(NavigationAtTheBottomRight());

  GoTo("add_documents");
  const QSize list = ui().lbAddDocs->size();
  form->showMaximized();
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->width() > kDefaultSize.width() && NavigationAtTheBottomRight(); }));
  EXPECT_TRUE(form->isMaximized());
  EXPECT_EQ(ui().lbAddDocs->width() - list.width(), form->width() - kDefaultSize.width());
  EXPECT_EQ(ui().lbAddDocs->height() - list.height(), form->height() - kDefaultSize.height());
  ExpectNothingClippedOrOverlapping("add_documents, maximised");

  // Restored, the page is as it was.
  form->showNormal();
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->size() == kDefaultSize && NavigationAtTheBottomRight(); }));
  EXPECT_EQ(ui().lbAddDocs->size(), list);
}

// The places of the main controls in the window design, at the default size.
TEST_F(WindowLayout, AtTheDefaultSizeTheMainControlsKeepTheirDesignedPlaces) {
  OpenFilled();
  struct Place {
    const char* page;
    const char* control;
    QRect rect;
  };
  const Place places[] = {
      {"intro", "btnBack", {252, 320, 75, 25}},
      {"intro", "btnNext", {328, 320, 75, 25}},
      {"intro", "btnCancel", {412, 320, 75, 25}},
      {"source", "PageControl2", {105, 46, 384, 252}},
      {"source", "ImageSidebar", {0, 40, 105, 264}},
      {"source", "ebSourceOPF", {125, 138, 333, 21}},
      {"author", "ebTitle", {125, 74, 315, 21}},
      {"author", "ebAuthorFirstName", {125, 170, 155, 21}},
      {"author", "ebAuthorLastName", {283, 170, 155, 21}},
      {"author", "ebFN", {125, 234, 291, 21}},
      {"author", "btnDefaultFN", {333, 260, 75, 25}},
      {"content", "cbDocType", {125, 74, 200, 21}},
      {"content", "ebIdentifierValue", {125, 262, 315, 21}},
      {"description", "lbSubjects", {125, 74, 209, 97}},
      {"description", "ebCoverage", {125, 250, 315, 21}},
      {"add_documents", "lbAddDocs", {125, 86, 256, 170}},
      {"add_documents", "hbAddDocsAdd", {394, 86, 75, 25}},
      {"add_documents", "hbAddDocsMoveDown", {394, 182, 75, 25}},
      {"toc", "lbTOC", {125, 86, 256, 140}},
      {"toc", "btnTOCUncheckAll", {394, 118, 75, 25}},
      {"toc", "ebTOCTitle", {197, 234, 272, 21}},
      {"toc", "ebTOCDescription", {197, 262, 272, 21}},
      {"cover", "ImageStandardCoverImage", {159, 114, 75, 100}},
      {"cover", "ImagePocketPCCoverImage", {315, 114, 100, 50}},
      {"cover", "cbOptimizeImage", {145, 260, 121, 21}},
      {"cover", "CoverBkgColor", {385, 262, 41, 17}},
      {"publishing", "clbPublishing", {161, 98, 217, 85}},
      {"publishing", "pbPublishing", {161, 212, 300, 17}},
  };
  for (const Place& place : places) {
    if (form->CurrentPage() != place.page) ShowPage(place.page);
    auto* control = form->findChild<QWidget*>(place.control);
    ASSERT_NE(control, nullptr) << place.control;
    const QRect now = InWindow(control);
    const std::string name = std::string(place.page) + ": " + control->objectName().toStdString();
    EXPECT_LE((now.topLeft() - place.rect.topLeft()).manhattanLength(), 2) << name;
    EXPECT_LE(std::abs(now.width() - place.rect.width()) + std::abs(now.height() - place.rect.height()), 2) << name;
  }
}

// Larger, the window gives its room to the lists and fields of each page.
TEST_F(WindowLayout, ALargerWindowGrowsTheListsAndFieldsAndKeepsTheButtonsInPlace) {
  OpenFilled();
  const int wider = kLargeSize.width() - kDefaultSize.width();
  const int taller = kLargeSize.height() - kDefaultSize.height();
  struct Growth {
    const char* page;
    const char* control;
    int width, height;  // what it gains
  };
  const Growth growths[] = {
      {"author", "ebTitle", wider, 0},
      {"author", "ebFN", wider, 0},
      {"description", "lbSubjects", 0, taller},
      {"description", "ebDescription", wider, 0},
      {"documents", "lblDocumentsAbout", wider, 0},
      {"add_documents", "lbAddDocs", wider, taller},
      {"add_documents", "lblAddDocs", wider, 0},
      {"toc", "lbTOC", wider, taller},
      {"toc", "ebTOCTitle", wider, 0},
      {"toc", "ebTOCDescription", wider, 0},
      {"publishing", "pbPublishing", wider, 0},
  };
  for (const Growth& growth : growths) {
    if (form->CurrentPage() != growth.page) ShowPage(growth.page);
    auto* control = form->findChild<QWidget*>(growth.control);
    ASSERT_NE(control, nullptr) << growth.control;
    const std::string name = std::string(growth.page) + ": " + control->objectName().toStdString();
    const QSize before = control->size();
    ResizeTo(kLargeSize);
    EXPECT_EQ(control->size(), before + QSize(growth.width, growth.height)) << name;
    ResizeTo(kDefaultSize);
    EXPECT_EQ(control->size(), before) << name;
  }
}

// Larger, the buttons beside the lists and the fields under them follow the
// lists' edges, a long heading rewraps on fewer lines and the sidebar picture
// fills its column.
TEST_F(WindowLayout, ALargerWindowKeepsTheControlsBesideAndUnderTheListsAtTheirEdges) {
  OpenFilled();
  GoTo("add_documents");
  const int twoLines = WrappedHeight(ui().lblAddDocs);
  ResizeTo(kLargeSize);
  EXPECT_EQ(InWindow(ui().hbAddDocsAdd).topLeft(), InWindow(ui().lbAddDocs).topRight() + QPoint(14, 0));
  EXPECT_EQ(InWindow(ui().cbAddDocsCreateTOC).top(), InWindow(ui().lbAddDocs).bottom() + 11);
  EXPECT_LT(WrappedHeight(ui().lblAddDocs), twoLines);
  ExpectPictureFillsItsColumn(ui().ImageSidebar);

  GoTo("toc");
  QApplication::processEvents();
  EXPECT_EQ(InWindow(ui().btnTOCCheckAll).topLeft(), InWindow(ui().lbTOC).topRight() + QPoint(14, 0));
  EXPECT_EQ(InWindow(ui().ebTOCTitle).top(), InWindow(ui().lbTOC).bottom() + 9);
  EXPECT_EQ(InWindow(ui().ebTOCTitle).right(), InWindow(ui().btnTOCCheckAll).right());
}

TEST_F(WindowLayout, NoPageCutsOffOrOverlapsAControlAtTheSmallestOrALargeSize) {
  OpenFilled();
  // The lines a page shows only at times are shown too.
  ui().lblReaderNotInstalled->setVisible(true);
  ui().lblDownloadReaderURL->setVisible(true);
  for (const char* page : {"intro", "source", "author", "content", "description", "documents", "add_documents", "toc",
                           "cover", "publish", "publishing", "finished", "errors"}) {
    ShowPage(page);
    if (std::string(page) == "finished") {
      for (QWidget* line : std::initializer_list<QWidget*>{ui().lblFinishedWarnings, ui().ImageReader, ui().lblReadEpub,
                                                           ui().lblFinishedViewMySources, ui().lblFinishedViewLog})
        line->setVisible(true);
    }
    if (std::string(page) == "errors") ui().lblFailedViewMySources->setVisible(true);
    QApplication::processEvents();
    ExpectNothingClippedOrOverlapping(page);
    ResizeTo(kLargeSize);
    ExpectNothingClippedOrOverlapping(std::string(page) + ", large");
    if (std::string(page) == "intro") ExpectPictureFillsItsColumn(ui().ImageWelcome);
    ResizeTo(kDefaultSize);
  }
}

// The line that says what Next still needs takes its room from the lists,
// not from the fields: no page overlaps it at the smallest size.
TEST_F(WindowLayout, TheLineThatSaysWhatNextNeedsFitsBesideThePageAtTheSmallestSize) {
  struct Emptied {
    const char* page;
    std::function<void()> empty;
  };
  const Emptied pages[] = {
      {"author", [&] { Type(ui().ebAuthorLastName, ""); }},
      {"description",
       [&] {
         Type(ui().ebDescription, "");
         Type(ui().ebCoverage, "");
       }},
      {"add_documents",
       [&] {
         ui().lbAddDocs->setCurrentRow(0);
         Click(ui().hbAddDocsRemove);
       }},
  };
  for (const Emptied& emptied : pages) {
    OpenFilled();
    ShowPage(emptied.page);
    emptied.empty();
    QApplication::processEvents();
    auto* hint = ui().PageControl2->currentWidget()->findChild<QLabel*>("lblNextHint");
    ASSERT_NE(hint, nullptr) << emptied.page;
    ASSERT_TRUE(hint->isVisible()) << emptied.page;
    EXPECT_EQ(hint->mapTo(form.get(), hint->contentsRect().topLeft()).x(), InWindow(ui().ebTitle).left())
        << emptied.page;
    ExpectNothingClippedOrOverlapping(std::string(emptied.page) + ", with what Next needs");
  }
}

// Every publishing step is shown, none behind a scroll bar, in every
// language at the smallest size: rows of taller letters make the list taller.
class PublishingStepsLayout : public WindowLayout, public ::testing::WithParamInterface<const char*> {};

TEST_P(PublishingStepsLayout, ShowEveryRow) {
  const QString language = QString::fromLatin1(GetParam());
  InterfaceTranslations translations(language == QLatin1String("en") ? QString() : language);
  translations.Install();
  OpenFilled();
  ShowPage("publishing");
  const QListWidget& steps = *ui().clbPublishing;
  ASSERT_EQ(steps.count(), 5);
  EXPECT_FALSE(steps.verticalScrollBar()->isVisible());
  EXPECT_LE(steps.visualItemRect(steps.item(4)).bottom(), steps.viewport()->height()) << "the last step";
  EXPECT_LT(InWindow(&steps).bottom(), InWindow(ui().lblPublishingStep).top());
  ExpectNothingClippedOrOverlapping("publishing in " + language.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Languages, PublishingStepsLayout, ::testing::Values("en", "de", "es", "fr", "ja"));

}  // namespace
}  // namespace lumevra::testing
