#include "ui/Controls.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>


TClickableLabel::TClickableLabel(QWidget* parent) : QLabel(parent) {}

void TClickableLabel::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  QLabel::mousePressEvent(event);
}

void TClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressed_ && event->button() == Qt::LeftButton &&
                     rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) emit clicked();
  QLabel::mouseReleaseEvent(event);
}

namespace {

void PaintAsLink(QLabel* label) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::Active, QPalette::WindowText, Qt::blue);
  palette.setColor(QPalette::Inactive, QPalette::WindowText, Qt::blue);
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
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
  }
  TClickableLabel::changeEvent(event);
}

TShape::TShape(QWidget* parent) : QWidget(parent) {}

void TShape::setBrushColor(const QColor& color) {
  brush_ = color;
  update();
}

void TShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(brush_);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TShape::mouseReleaseEvent(QMouseEvent* event) {
  emit mouseUp(event->button(), event->position().toPoint());
  QWidget::mouseReleaseEvent(event);
}
