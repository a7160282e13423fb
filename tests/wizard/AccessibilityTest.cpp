// Every control a user works with has a name that assistive technology can
// read out.
#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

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
      continue;  // the edit inside a combo box speaks through the combo box
    if (widget->objectName().isEmpty()) continue;  // Qt's own inner parts (scroll bars, ...)
    ++checked;
    EXPECT_FALSE(AccessibleName(widget).trimmed().isEmpty()) << widget->objectName().toStdString();
  }
  EXPECT_GT(checked, 40);
  EXPECT_EQ(AccessibleName(ui().ebTitle), "What is the title of this ebook?");
  EXPECT_EQ(AccessibleName(ui().ImageTovi), "About...");
  EXPECT_EQ(AccessibleName(ui().ImageStandardCoverImage), "Browse...");
}

}  // namespace
}  // namespace lumevra::testing
