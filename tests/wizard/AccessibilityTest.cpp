// Every control a user works with has a name that assistive technology can
// read out.
#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <set>

#include "wizard/WizardFixture.h"

namespace lumevra::testing {
namespace {

class Accessibility : public WizardTest {};

QString AccessibleName(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible ? accessible->text(QAccessible::Name) : QString();
}

TEST_F(Accessibility, EveryInputControlAndClickablePictureHasAName) {
  Open();
  int checked = 0;
  for (QWidget* widget : form->findChildren<QWidget*>()) {
    const bool input = qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget) ||
                       qobject_cast<QListWidget*>(widget) || qobject_cast<QAbstractButton*>(widget);
    const bool clickable = widget->cursor().shape() == Qt::PointingHandCursor;
    if (!input && !clickable) continue;
    if (qobject_cast<QLineEdit*>(widget) && qobject_cast<QComboBox*>(widget->parentWidget()))
      continue;                                    // the edit inside a combo box speaks through the combo box
    if (widget->objectName().isEmpty()) continue;  // Qt's own inner parts (scroll bars, ...)
    ++checked;
    EXPECT_FALSE(AccessibleName(widget).trimmed().isEmpty()) << widget->objectName().toStdString();
  }
  EXPECT_GT(checked, 40);
  EXPECT_EQ(AccessibleName(ui().ebTitle), "What is the title of this ebook?");
  EXPECT_EQ(AccessibleName(ui().ImageTovi), "About Lumevra");
  EXPECT_EQ(AccessibleName(ui().ImageStandardCoverImage), "Browse... standard cover");
}

TEST_F(Accessibility, TheWindowIsAWindowNamedByItsTitle) {
  Open();
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name), "Lumevra");
}

// Every link and clickable picture is a Tab stop that shows its focus and
// runs its action on Enter or Space; assistive technology can press it too.
TEST_F(Accessibility, LinksAndPicturesWorkFromTheKeyboard) {
  OpenOnTheFinishedPage();
  ui().ebFN->setText("My Book");

  // Tab from the Next button round the window once.
  std::set<QWidget*> reached;
  ui().btnNext->setFocus();
  for (int i = 0; i < 40; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    reached.insert(QApplication::focusWidget());
  }
  for (QWidget* link :
       std::initializer_list<QWidget*>{ui().lblFinishedReadEbook, ui().lblFinishedViewMyLibrary,
                                       ui().lblFinishedViewMySources, ui().lblGetLicense1, ui().ImageTovi})
    EXPECT_TRUE(reached.count(link)) << link->objectName().toStdString();
  EXPECT_FALSE(reached.count(ui().ImageSidebar)) << "a picture nobody clicks is no Tab stop";

  // The focus shows, and Enter and Space open the targets.
  ui().btnNext->setFocus();
  const QImage unfocused = ui().lblFinishedViewMyLibrary->grab().toImage();
  ui().lblFinishedViewMyLibrary->setFocus();
  EXPECT_NE(ui().lblFinishedViewMyLibrary->grab().toImage(), unfocused);
  QTest::keyClick(ui().lblFinishedViewMyLibrary, Qt::Key_Return);
  ui().lblGetLicense1->setFocus();
  QTest::keyClick(ui().lblGetLicense1, Qt::Key_Space);
  ui().lblFinishedReadEbook->setFocus();
  QTest::keyClick(ui().lblFinishedReadEbook, Qt::Key_Enter);
  ASSERT_EQ(desktop.opened.size(), 3u);
  EXPECT_EQ(desktop.opened[0], QUrl::fromLocalFile(QString::fromStdString(world.library())));
  EXPECT_EQ(desktop.opened[1], QUrl("https://www.microsoft.com/reader/licensing"));
  EXPECT_EQ(desktop.ebooksOpened, std::vector<std::string>{world.library() + "My Book.lit"});

  // Assistive technology sees links and buttons it can press.
  QAccessibleInterface* link = QAccessible::queryAccessibleInterface(ui().lblFinishedViewMySources);
  EXPECT_EQ(link->role(), QAccessible::Link);
  EXPECT_FALSE(link->text(QAccessible::Name).isEmpty());
  link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(desktop.opened.back(), QUrl::fromLocalFile(QString::fromStdString(world.documents() + "My Book")));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(ui().ImageTovi)->role(), QAccessible::Button);
}

}  // namespace
}  // namespace lumevra::testing
