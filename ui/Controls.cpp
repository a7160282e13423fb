#include "ui/Controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <algorithm>

#include "ui/Theme.h"

namespace {

// How assistive technology sees a clickable label: a link or a button with
// a press action, named by its accessible name or else its text.
class AccessibleClickableLabel : public QAccessibleWidget {
 public:
  explicit AccessibleClickableLabel(TClickableLabel* label)
      : QAccessibleWidget(label, label->IsLink() ? QAccessible::Link : QAccessible::Button) {
    addControllingSignal(QStringLiteral("clicked()"));
  }

  // A picture nobody clicks (it is no Tab stop then) is only a picture.
  QAccessible::Role role() const override {
    if (!Label()->IsLink() && Label()->focusPolicy() == Qt::NoFocus) return QAccessible::Graphic;
    return QAccessibleWidget::role();
  }

  QString text(QAccessible::Text kind) const override {
    QString text = QAccessibleWidget::text(kind);
    if (kind == QAccessible::Name && text.isEmpty()) text = Label()->text();
    return text;
  }

  QStringList actionNames() const override {
    return role() == QAccessible::Graphic ? QStringList() : QStringList{pressAction()};
  }

  void doAction(const QString& action) override {
    if (action == pressAction() && Label()->isEnabled() && role() != QAccessible::Graphic) Label()->Activate();
  }

 private:
  TClickableLabel* Label() const { return static_cast<TClickableLabel*>(widget()); }
};

// The cast also accepts subclasses. Returning null for other objects leaves them to Qt's other
// accessibility factories.
QAccessibleInterface* ClickableLabelFactory(const QString&, QObject* object) {
  if (auto* label = qobject_cast<TClickableLabel*>(object)) return new AccessibleClickableLabel(label);
  return nullptr;
}

}  // namespace

TClickableLabel::TClickableLabel(QWidget* parent) : QLabel(parent) {
  // A function-local static, so the factory is installed once, with the first label, however many
  // follow.
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(ClickableLabelFactory);
    return true;
  }();
  (void)factoryInstalled;
}

void TClickableLabel::Activate() { emit clicked(); }

void TClickableLabel::connectNotify(const QMetaMethod& signal) {
  // A label nobody listens to is only a picture or a text.
  if (signal == QMetaMethod::fromSignal(&TClickableLabel::clicked)) setFocusPolicy(Qt::StrongFocus);
  QLabel::connectNotify(signal);
}

void TClickableLabel::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  QLabel::mousePressEvent(event);
}

void TClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) Activate();
  QLabel::mouseReleaseEvent(event);
}

void TClickableLabel::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  // Auto-repeat is excluded so that holding the key down activates the label once, not over and
  // over.
  if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && !event->isAutoRepeat()) {
    event->accept();
    Activate();
    return;
  }
  QLabel::keyPressEvent(event);
}

void TClickableLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  // The keyboard focus shows as the style's focus frame around the label.
  QPainter painter(this);
  QStyleOptionFocusRect focus;
  focus.initFrom(this);
  focus.rect = rect().adjusted(1, 1, -1, -1);
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

void TImage::setExtendBottomEdge(bool extend) {
  extendBottomEdge_ = extend;
  update();
}

// Scales the picture to the label's width, keeping its proportions, and fills leftover height by
// stretching a single row.
void TImage::paintEvent(QPaintEvent* event) {
  const QPixmap picture = pixmap();
  // The width is a divisor below, and two rows are the least that leave one to stretch above the
  // band.
  if (!extendBottomEdge_ || picture.width() < 1 || picture.height() < 2) {
    TClickableLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  const int pictureHeight = qRound(static_cast<double>(picture.height()) * width() / picture.width());
  // There is no room to fill, so the picture is drawn whole and the label's edge cuts off what
  // does not fit.
  if (height() <= pictureHeight) {
    painter.drawPixmap(QRect(0, 0, width(), pictureHeight), picture);
    return;
  }
  // The picture at the top but for its bottom band (a frame's edge, say, and
  // the rows its compression blurred), that band at the bottom, and the row
  // above the band drawn on in between.
  constexpr int kBottomBand = 3;
  // A two-row picture gets a band of 1, which keeps top at 1 and the stretched row, top - 1, at 0.
  const int band = std::min(kBottomBand, picture.height() - 1);
  const int top = picture.height() - band;  // rows of the picture above the band
  const double scale = static_cast<double>(pictureHeight) / picture.height();
  // The band takes the remainder instead of being rounded itself, so both parts add up to
  // pictureHeight exactly. A 105 by 264 picture in a label 105 by 561 gives 261 and 3; the
  // stretched row then covers 297 pixels, from 261 to 558, where the band starts.
  const int topHeight = qRound(top * scale), bandHeight = pictureHeight - topHeight;
  painter.drawPixmap(QRect(0, 0, width(), topHeight), picture, QRect(0, 0, picture.width(), top));
  painter.drawPixmap(QRect(0, topHeight, width(), height() - pictureHeight), picture,
                     QRect(0, top - 1, picture.width(), 1));
  painter.drawPixmap(QRect(0, height() - bandHeight, width(), bandHeight), picture,
                     QRect(0, top, picture.width(), band));
}

namespace {

// The link colour is worked out from the palette the label has at this moment and stored for the
// active and inactive states; disabled links turn grey.
void PaintAsLink(QLabel* label) {
  QPalette palette = label->palette();
  const QColor link = lumevra::ui::LinkColorFor(palette);
  palette.setColor(QPalette::Active, QPalette::WindowText, link);
  palette.setColor(QPalette::Inactive, QPalette::WindowText, link);
  palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
  label->setPalette(palette);
  QFont font = label->font();
  font.setUnderline(true);
  label->setFont(font);
}

}  // namespace

TLinkLabel::TLinkLabel(QWidget* parent) : TClickableLabel(parent) {
  setCursor(Qt::PointingHandCursor);
  PaintAsLink(this);
}

void TLinkLabel::changeEvent(QEvent* event) {
  // The window design may set a font; a link stays underlined.
  if (event->type() == QEvent::FontChange && !font().underline()) {
    // Setting the font raises another FontChange; that one finds the underline present and skips
    // this block, which ends the recursion.
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
  }
  TClickableLabel::changeEvent(event);
}

TShape::TShape(QWidget* parent) : QWidget(parent) {}

void TShape::Activate() { emit mouseUp(Qt::LeftButton, rect().center()); }

void TShape::setBrushColor(const QColor& color) {
  brush_ = color;
  update();
}

void TShape::connectNotify(const QMetaMethod& signal) {
  if (signal == QMetaMethod::fromSignal(&TShape::mouseUp)) setFocusPolicy(Qt::StrongFocus);
  QWidget::connectNotify(signal);
}

void TShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
  painter.setBrush(brush_);
  // A one-pixel outline is drawn one pixel beyond the rectangle's width and height, so both are
  // reduced to keep the right and bottom lines visible.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  if (!hasFocus()) return;
  // The keyboard focus shows as a second frame just inside the first.
  QPen focus(palette().color(QPalette::Highlight), 2);
  painter.setPen(focus);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect().adjusted(2, 2, -2, -2));
}

void TShape::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && !event->isAutoRepeat() &&
      focusPolicy() != Qt::NoFocus) {
    event->accept();
    Activate();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TShape::mouseReleaseEvent(QMouseEvent* event) {
  // Releases of other buttons are reported too; the listener gets the button and position to
  // decide by.
  emit mouseUp(event->button(), event->position().toPoint());
  QWidget::mouseReleaseEvent(event);
}
