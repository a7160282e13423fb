/*
 * Gives chosen combo boxes, lists and TShape swatches accessibility interfaces of their own in
 * place of Qt's. Each public function tags its widget with a dynamic property through
 * UseOurInterface, which also installs the factory and discards an interface of another type; the
 * next query reaches Factory, which builds the class that matches the tag. A CheckList creates its
 * CheckItem children on demand, and each of them looks its item up in the list by row. Check marks
 * changed by Space or by an action both go through CheckItem::Toggle, and the itemChanged handler
 * then reports the change.
 */
#include "ui/AccessibleControls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <vector>

#include "ui/Controls.h"

namespace lumevra::ui {

namespace {

// Which widgets take the interfaces below (a dynamic property, so that the
// combo boxes and lists of Qt's own dialogs keep theirs).
constexpr const char* kExposure = "lumevraAccessibleAs";
const QString kQuestionCombo = QStringLiteral("questionCombo");
const QString kCheckList = QStringLiteral("checkList");
const QString kButtonSwatch = QStringLiteral("buttonSwatch");

bool ExposedAs(QObject* object, const QString& how) { return object->property(kExposure).toString() == how; }

// A combo box named by its question, its value the current text.
class QuestionComboBox : public QAccessibleWidget {
 public:
  explicit QuestionComboBox(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return Combo()->accessibleName();
    if (kind == QAccessible::Value) return Combo()->currentText();
    return QAccessibleWidget::text(kind);
  }

  // Only an editable combo box has a line edit, and that is the one child shown. child() uses the
  // same test, so an index below this count yields an interface.
  int childCount() const override { return Combo()->lineEdit() ? 1 : 0; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 && Combo()->lineEdit() ? QAccessible::queryAccessibleInterface(Combo()->lineEdit()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && child->object() == Combo()->lineEdit() ? 0 : -1;
  }

  QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
  void doAction(const QString& action) override {
    // Actions do not pass through Qt's input events, which a disabled widget ignores, so the
    // enabled state has to be tested here.
    if ((action == showMenuAction() || action == pressAction()) && Combo()->isEnabled()) Combo()->showPopup();
  }

 private:
  // The cast relies on the tag: only NameByQuestion sets it, and that takes a QComboBox.
  QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }
};

// One item of a check list, as a check box.
class CheckItem : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  // An item stands for a row, not for a particular QListWidgetItem: when rows are inserted or
  // sorted, it describes whatever now sits at row_.
  CheckItem(QListWidget* list, int row) : list_(list), row_(row) {}

  // The QPointer turns null when the list is destroyed, and the row test covers a list that has
  // become shorter while this interface is still registered.
  bool isValid() const override { return list_ && row_ < list_->count(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(list_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name && isValid() ? Item()->text() : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    // visualItemRect() answers in viewport coordinates, so the viewport does the mapping; mapping
    // through the list itself would ignore the offset of its frame.
    const QRect area = list_->visualItemRect(Item());
    return QRect(list_->viewport()->mapToGlobal(area.topLeft()), area.size());
  }
  QAccessible::Role role() const override { return QAccessible::CheckBox; }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) return state;
    state.checkable = true;
    state.checked = Item()->checkState() == Qt::Checked;
    state.focusable = true;
    state.focused = list_->hasFocus() && list_->currentRow() == row_;
    state.selectable = true;
    state.selected = Item()->isSelected();
    state.invisible = !list_->isVisible();
    state.disabled = !list_->isEnabled();
    return state;
  }
  // Qt finds the action interface through this cast; without it the toggle action would not be
  // offered.
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  QStringList actionNames() const override { return {toggleAction(), pressAction()}; }
  void doAction(const QString& action) override {
    if ((action == toggleAction() || action == pressAction()) && isValid() && list_->isEnabled()) Toggle(Item());
  }
  QStringList keyBindingsForAction(const QString&) const override { return {QStringLiteral("Space")}; }

  static void Toggle(QListWidgetItem* item) {
    // A partially checked item becomes checked. The change makes the list emit itemChanged, so no
    // caller has to report it.
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
  }

 private:
  // Dereferences list_, so callers test isValid() first.
  QListWidgetItem* Item() const { return list_->item(row_); }

  QPointer<QListWidget> list_;
  int row_;
};

// A list whose children are its items as check boxes.
class CheckList : public QAccessibleWidget {
 public:
  explicit CheckList(QListWidget* list) : QAccessibleWidget(list, QAccessible::List) {}
  ~CheckList() override {
    // The children have no QObject whose destruction would remove them from Qt's cache, so they
    // are deleted here by their ids.
    for (QAccessible::Id id : items_) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return List()->count(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= List()->count()) return nullptr;
    // Fills the gap up to `index` so that items_[i] is the id of row i: with nothing created yet,
    // child(3) registers rows 0 to 3. Ids stay when rows go; their items are invalid until the
    // list is long enough again.
    while (static_cast<int>(items_.size()) <= index)
      items_.push_back(
          QAccessible::registerAccessibleInterface(new CheckItem(List(), static_cast<int>(items_.size()))));
    return QAccessible::accessibleInterface(items_[index]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // Looks only among children already created and does not create any, so a foreign interface
    // gives -1.
    for (size_t i = 0; i < items_.size(); ++i)
      if (QAccessible::accessibleInterface(items_[i]) == child) return static_cast<int>(i);
    return -1;
  }
  QAccessibleInterface* focusChild() const override {
    return List()->hasFocus() && List()->currentRow() >= 0 ? child(List()->currentRow()) : nullptr;
  }

 private:
  QListWidget* List() const { return static_cast<QListWidget*>(widget()); }
  // Mutable because child() is const in Qt's interface yet creates its items on first use.
  mutable std::vector<QAccessible::Id> items_;
};

// A swatch that opens a dialog, as a push button.
class ButtonSwatch : public QAccessibleWidget {
 public:
  explicit ButtonSwatch(TShape* swatch) : QAccessibleWidget(swatch, QAccessible::Button) {}
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    // Activate() emits mouseUp for the left button at the centre, so the action reaches the same
    // handlers as a click.
    if (action == pressAction() && widget()->isEnabled()) static_cast<TShape*>(widget())->Activate();
  }
};

// The class name is ignored and the tag alone decides. Null for an untagged object lets Qt go on
// to its other factories. Each cast holds only while a tag is set on the widget type it belongs
// to.
QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (ExposedAs(object, kQuestionCombo)) return new QuestionComboBox(static_cast<QComboBox*>(object));
  if (ExposedAs(object, kCheckList)) return new CheckList(static_cast<QListWidget*>(object));
  if (ExposedAs(object, kButtonSwatch)) return new ButtonSwatch(static_cast<TShape*>(object));
  return nullptr;
}

void InstallFactory() {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

// Makes `object` speak through an `Ours` from now on: an interface made for
// it before (widgets report changes while they are built) is dropped.
template <typename Ours>
void UseOurInterface(QObject* object, const QString& how) {
  InstallFactory();
  // Tagged before the query, because the query builds an interface through Factory if none is
  // cached, and that one should already be an `Ours`.
  object->setProperty(kExposure, how);
  QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(object);
  // An interface of the right type is kept, so a repeated call does not invalidate pointers to it.
  // Otherwise the deletion clears Qt's cache and the next query builds a new one.
  if (existing && !dynamic_cast<Ours*>(existing))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
}

// Space toggles the current item's check mark (the list alone would only
// select it).
class SpaceToggles : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Space with a modifier such as Ctrl is left to the list's own handling.
    if (key->key() != Qt::Key_Space || key->modifiers() != Qt::NoModifier) return false;
    QListWidgetItem* current = static_cast<QListWidget*>(watched)->currentItem();
    if (!current) return false;
    CheckItem::Toggle(current);
    // Consumes the key, so the list does not act on the same Space as well.
    return true;
  }
};

}  // namespace

void NameByQuestion(QComboBox* combo, const QString& question) {
  combo->setAccessibleName(question);
  UseOurInterface<QuestionComboBox>(combo, kQuestionCombo);
  // In an editable combo box the line edit takes the typing and has its own interface, so it needs
  // the name too. Make the box editable before this call, or its line edit stays unnamed.
  if (combo->lineEdit()) combo->lineEdit()->setAccessibleName(question);
}

void ExposeItemsAsCheckBoxes(QListWidget* list) {
  UseOurInterface<CheckList>(list, kCheckList);
  // The list owns the filter. Call this once per list: a second call would connect the handler
  // below again and report each change twice.
  list->installEventFilter(new SpaceToggles(list));
  QObject::connect(list, &QListWidget::itemChanged, list, [list](QListWidgetItem* item) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(list);
    if (!accessible || !QAccessible::isActive()) return;
    QAccessibleInterface* child = accessible->child(list->row(item));
    if (!child) return;
    // These flags say which states changed, not their new values: `checked` is set for unchecking
    // too, and the new value is read from CheckItem::state().
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(child, changed);
    QAccessible::updateAccessibility(&event);
  });
}

void ExposeAsButton(TShape* swatch, const QString& name) {
  swatch->setAccessibleName(name);
  UseOurInterface<ButtonSwatch>(swatch, kButtonSwatch);
}

}  // namespace lumevra::ui
