/*
 * Looks into the real Qt dialogs while they are open, and checks the conversion of filter strings.
 * A zero timer queued before the blocking call runs in the dialog's own event loop, finds it as
 * the active modal widget, reads it and dismisses it. Only then does the call return and the test
 * compare what was gathered, so each callback must end by closing its dialog.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QTest>
#include <QTimer>

#include "platform/Dialogs.h"
#include "support/TestFolders.h"

namespace lumevra::platform {
namespace {

TEST(QtNameFilter, ShowsTheLabelWithTheRealPatterns) {
  EXPECT_EQ(QtNameFilter("OEB Package files (*.opf)|*.opf"), "OEB Package files (*.opf)");
  EXPECT_EQ(QtNameFilter("Pages (htm, html, txt, xml)|*.htm;*.html;*.txt;*.xml"), "Pages (*.htm *.html *.txt *.xml)");
  // The patterns come from the part after the bar and in its order; the list in the label, here
  // the other way round, is dropped.
  EXPECT_EQ(QtNameFilter("Images (*.jpeg, *.jpg)|*.jpg;*.jpeg"), "Images (*.jpg *.jpeg)");
  // A label without parentheses is kept whole and gets the patterns added.
  EXPECT_EQ(QtNameFilter("Everything|*"), "Everything (*)");
}

// The real open dialog, looked into while it is up.
TEST(OpenDialog, MatchesTheFilterWithoutRegardToCase) {
  testing::TestFolders world;
  for (const char* name : {"A.OPF", "b.opf", "c.Opf", "notes.txt"}) world.Write(world.source() + name, "x");
  QStringList shown;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* view = dialog->findChild<QListView*>("listView");
    auto* model = dialog->findChild<QFileSystemModel*>();
    // The model reads the folder in the background, so the rows may not be there yet when the
    // dialog appears.
    QTRY_VERIFY_WITH_TIMEOUT(model->rowCount(view->rootIndex()) >= 3, 5000);
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
      const QModelIndex index = model->index(row, 0, view->rootIndex());
      // A name filter can leave a file listed but disabled, so being in the model is not enough: a
      // row counts only if the user could pick it.
      if (model->flags(index) & Qt::ItemIsEnabled) shown << model->fileName(index);
    }
    dialog->reject();
  });
  FileDialogRequest request;
  request.folder = QString::fromStdString(world.source());
  request.filter = "OEB Package files (*.opf)|*.opf";
  EXPECT_TRUE(Dialogs().ChooseFiles(nullptr, request).isEmpty()) << "cancelled";
  // Row order is the view's business, so the names are sorted before they are compared.
  shown.sort();
  EXPECT_EQ(shown, (QStringList{"A.OPF", "b.opf", "c.Opf"}));
}

// Where the desktop offers no dialog of its own (as offscreen), Qt's dialog
// shows the highlighted picture beside the list.
TEST(PictureDialog, PreviewsTheHighlightedPicture) {
  testing::TestFolders world;
  QImage picture(40, 20, QImage::Format_RGB32);
  picture.fill(Qt::red);
  const std::string path = world.source() + "red.png";
  // Writing an empty file first creates the folder, which `QImage::save` would not do.
  world.Write(path, "");
  ASSERT_TRUE(picture.save(QString::fromStdString(path)));
  bool hasPreview = false;
  bool previewed = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    QLabel* preview = nullptr;
    for (QLabel* label : dialog->findChildren<QLabel*>())
      if (label->size() == QSize(160, 200)) preview = label;
    hasPreview = preview != nullptr;
    auto* view = dialog->findChild<QListView*>("listView");
    auto* model = dialog->findChild<QFileSystemModel*>();
    // If a widget is not found, the steps are skipped but the dialog is still rejected, so the
    // test reports a failure and does not hang.
    if (preview && view && model) {
      // The user highlights the picture in the list.
      (void)QTest::qWaitFor([&] { return model->rowCount(view->rootIndex()) >= 1; }, 5000);
      view->setCurrentIndex(model->index(QString::fromStdString(path)));
      (void)QTest::qWaitFor([&] { return !preview->pixmap().isNull(); }, 5000);
      const QImage shown = preview->pixmap().toImage();
      // The centre is sampled because the preview may be scaled: whatever its size, the middle of
      // an all-red picture is red.
      previewed = !shown.isNull() && shown.pixelColor(shown.width() / 2, shown.height() / 2) == QColor(Qt::red);
    }
    dialog->reject();
  });
  FileDialogRequest request;
  request.folder = QString::fromStdString(world.source());
  request.filter = "Images (*.png)|*.png";
  request.picturePreview = true;
  Dialogs().ChooseFiles(nullptr, request);
  ASSERT_TRUE(hasPreview) << "no preview beside the list";
  EXPECT_TRUE(previewed);
}

// Assistive technology reads a message box's text when it appears.
TEST(MessageBox, ReadsItsTextToAssistiveTechnology) {
  QString name, description, childTexts;
  QTimer::singleShot(0, [&] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    name = accessible->text(QAccessible::Name);
    description = accessible->text(QAccessible::Description);
    // The names are joined so that the check holds whichever child carries the text.
    for (int i = 0; i < accessible->childCount(); ++i)
      childTexts += accessible->child(i)->text(QAccessible::Name) + "|";
    QTest::keyClick(box, Qt::Key_Escape);
  });
  Dialogs().ShowMessage(nullptr, MessageKind::Warning, QStringLiteral("The manifest lists no files."));
  EXPECT_EQ(name, "Warning");
  EXPECT_EQ(description, "The manifest lists no files.") << "read out as the box appears";
  EXPECT_TRUE(childTexts.contains("The manifest lists no files.")) << childTexts.toStdString();
}

}  // namespace
}  // namespace lumevra::platform
