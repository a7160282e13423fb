// What assistive technology finds on every page, read from the window's
// accessibility tree as a screen reader reads it: each control a user works
// with has a name saying what it is for, distinct on its page; the subject
// list's items are check boxes; what a mouse can click can be pressed.
#include <QAccessible>
#include <QListWidget>
#include <map>
#include <vector>

#include "wizard/WizardFixture.h"

namespace lumevra::testing {
namespace {

bool IsControl(QAccessible::Role role) {
  switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::Link:
    case QAccessible::SpinBox:
      return true;
    default:
      return false;
  }
}

struct Found {
  QString name;
  QAccessible::Role role;
  QString object;
  bool insideComboBox;  // the edit of an editable combo box, which speaks for it
};

// The visible controls below `node`, as a screen reader walks them.
void Collect(QAccessibleInterface* node, std::vector<Found>& found, int depth = 0) {
  if (!node || depth > 40 || node->state().invisible) return;
  if (IsControl(node->role())) {
    QObject* object = node->object();
    const bool inside = node->parent() && node->parent()->role() == QAccessible::ComboBox;
    found.push_back({node->text(QAccessible::Name), node->role(), object ? object->objectName() : QString(), inside});
  }
  for (int i = 0; i < node->childCount(); ++i) Collect(node->child(i), found, depth + 1);
}

class AccessibleTree : public WizardTest {};

TEST_F(AccessibleTree, EveryPageNamesEachControlOnce) {
  Open();
  FillRequiredEntries();
  for (const char* page : {"intro", "source", "author", "content", "description", "documents", "add_documents", "toc",
                           "cover", "publish", "finished", "errors"}) {
    form->ShowPage(page);
    std::vector<Found> found;
    Collect(QAccessible::queryAccessibleInterface(form.get()), found);
    std::map<QString, QString> names;
    if (qEnvironmentVariableIsSet("LUMEVRA_PRINT_TREE"))
      for (const Found& control : found)
        std::printf("%s\t%s\t%d\t%s\n", page, control.object.toUtf8().constData(), int(control.role),
                    control.name.toUtf8().constData());
    for (const Found& control : found) {
      EXPECT_FALSE(control.name.trimmed().isEmpty())
          << page << ": " << control.object.toStdString() << " (role " << control.role << ") has no name";
      if (control.name.trimmed().isEmpty() || control.insideComboBox) continue;
      const auto [at, fresh] = names.emplace(control.name, control.object);
      EXPECT_TRUE(fresh) << page << ": \"" << control.name.toStdString() << "\" names both " << at->second.toStdString()
                         << " and " << control.object.toStdString();
    }
  }
}

TEST_F(AccessibleTree, CombosAreNamedByTheirQuestionAndTheCoverButtonsByTheirCover) {
  Open();
  const std::map<QWidget*, QString> expected = {
      {ui().cbDocType, "Content type"},
      {ui().cbLanguage, "Primary language"},
      {ui().cbIdentifierScheme, "Identifier"},
      {ui().ImageStandardCoverImage, "Browse... standard cover"},
      {ui().ImagePocketPCCoverImage, "Browse... Pocket PC cover"},
      {ui().hbStandardCoverImageUseDefault, "Default standard cover"},
      {ui().hbPocketPCCoverImageUseDefault, "Default Pocket PC cover"},
      {ui().ImageTovi, "About Lumevra"},
      {ui().CoverBkgColor, "Background colour"},
  };
  for (const auto& [widget, name] : expected)
    EXPECT_EQ(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), name)
        << widget->objectName().toStdString();
  QAccessibleInterface* combo = QAccessible::queryAccessibleInterface(ui().cbDocType);
  EXPECT_EQ(combo->role(), QAccessible::ComboBox);
  EXPECT_EQ(combo->text(QAccessible::Value), ui().cbDocType->currentText()) << "the value is still its choice";
}

// The check marks of the subject and TOC lists are check boxes to assistive
// technology, which Space and the item's action toggle.
TEST_F(AccessibleTree, CheckListItemsAreCheckBoxesThatToggle) {
  Open();
  FillRequiredEntries();
  form->ShowPage("description");
  QListWidget* list = ui().lbSubjects;
  ASSERT_GT(list->count(), 1);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(list);
  ASSERT_EQ(accessible->childCount(), list->count());
  QAccessibleInterface* item = accessible->child(1);
  EXPECT_EQ(item->role(), QAccessible::CheckBox);
  EXPECT_EQ(item->text(QAccessible::Name), list->item(1)->text());
  EXPECT_TRUE(item->state().checkable);
  EXPECT_FALSE(item->state().checked);
  EXPECT_EQ(accessible->indexOfChild(item), 1);

  item->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(list->item(1)->checkState(), Qt::Checked);
  EXPECT_TRUE(item->state().checked);

  // Focus counts only in the active window (a desktop may not have made it so).
  QApplication::setActiveWindow(form.get());
  list->setFocus();
  list->setCurrentRow(1);
  QTest::keyClick(list, Qt::Key_Space);
  EXPECT_EQ(list->item(1)->checkState(), Qt::Unchecked) << "Space toggles the check mark";
  EXPECT_TRUE(item->state().focused);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(ui().lbTOC)->role(), QAccessible::List);
}

// Whatever a mouse can click, assistive technology can press: the pictures
// and the colour swatch as buttons (a picture nobody clicks is a picture).
TEST_F(AccessibleTree, WhatAMouseCanClickHasAnAction) {
  Open();
  FillRequiredEntries();
  form->ShowPage("cover");
  dialogs.colorChoices.push_back(QColor(Qt::blue));
  QAccessibleInterface* swatch = QAccessible::queryAccessibleInterface(ui().CoverBkgColor);
  EXPECT_EQ(swatch->role(), QAccessible::Button);
  ASSERT_NE(swatch->actionInterface(), nullptr);
  swatch->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(ui().CoverBkgColor->brushColor(), QColor(Qt::blue)) << "the press opened the colour dialog";

  for (QWidget* widget : form->findChildren<QWidget*>()) {
    if (widget->cursor().shape() != Qt::PointingHandCursor || !widget->isEnabled()) continue;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(accessible, nullptr) << widget->objectName().toStdString();
    ASSERT_NE(accessible->actionInterface(), nullptr) << widget->objectName().toStdString();
    EXPECT_TRUE(accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()))
        << widget->objectName().toStdString();
  }
  EXPECT_EQ(QAccessible::queryAccessibleInterface(ui().ImageSidebar)->role(), QAccessible::Graphic);
}

}  // namespace
}  // namespace lumevra::testing
