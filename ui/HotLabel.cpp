/*
 * The palette's WindowText entry holds the colour shown now, so no separate state tracks it. A
 * press writes the second colour there, and a move or an activation writes the link colour back;
 * each override then calls the TClickableLabel version to carry on with the event or the click.
 */
#include "ui/HotLabel.h"

#include <QMouseEvent>

#include "ui/Theme.h"

THotLabel::THotLabel(QWidget* parent) : TClickableLabel(parent) {
  QFont linkFont(QStringLiteral("Arial"));
  linkFont.setPointSize(8);
  linkFont.setUnderline(true);
  setFont(linkFont);
  // Blue and red on a light window; on a dark one, colours that read there.
  colorLink_ = lumevra::ui::LinkColorFor(palette());
  if (lumevra::ui::IsDarkPalette(palette()))
    colorALink_ = lumevra::ui::ReadableOn(colorALink_, palette().color(QPalette::Window));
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
  // Mouse tracking reports moves in quick succession, so the palette is rewritten only when the
  // colour differs. A drag with the button down comes here too and ends the press colour.
  if (FontColor() != colorLink_) SetFontColor(colorLink_);
  TClickableLabel::mouseMoveEvent(event);
}

void THotLabel::mousePressEvent(QMouseEvent* event) {
  SetFontColor(colorALink_);
  TClickableLabel::mousePressEvent(event);
}

void THotLabel::Activate() {
  SetFontColor(colorLink_);
  TClickableLabel::Activate();
}
