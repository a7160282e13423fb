#include "ui/HotLabel.h"

#include <QMouseEvent>


THotLabel::THotLabel(QWidget* parent) : QLabel(parent) {
  QFont linkFont(QStringLiteral("Arial"));
  linkFont.setPointSize(8);
  linkFont.setUnderline(true);
  setFont(linkFont);
  SetFontColor(colorLink_);
  if (text().isEmpty()) setText(QStringLiteral("Hot Label"));
  setAlignment(Qt::AlignCenter);
  setCursor(Qt::PointingHandCursor);
  setAutoFillBackground(false);  // transparent: the parent shows through
  setMouseTracking(true);        // every move over the label is reported
}

void THotLabel::SetUnderlineLink(bool underline) {
  underlineLink_ = underline;
  QFont changed = font();
  changed.setUnderline(underline);
  setFont(changed);
}

QColor THotLabel::FontColor() const { return palette().color(QPalette::WindowText); }

void THotLabel::SetFontColor(const QColor& color) {
  QPalette changed = palette();
  changed.setColor(QPalette::WindowText, color);
  setPalette(changed);
}

void THotLabel::mouseMoveEvent(QMouseEvent* event) {
  if (FontColor() != colorLink_) SetFontColor(colorLink_);
  QLabel::mouseMoveEvent(event);
}

void THotLabel::mousePressEvent(QMouseEvent* event) {
  SetFontColor(colorALink_);
  pressed_ = event->button() == Qt::LeftButton;
  QLabel::mousePressEvent(event);
}

void THotLabel::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressed_ && event->button() == Qt::LeftButton &&
                     rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) {
    SetFontColor(colorLink_);
    emit clicked();
  }
  QLabel::mouseReleaseEvent(event);
}
