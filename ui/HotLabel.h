// A text label that behaves like a web link: underlined text in the link
// colour, the hand cursor, and a second colour while a mouse button is held
// down on it. The owner's click handler is the action; clicks, keyboard
// activation and focus are those of every clickable label.
#pragma once

#include <QColor>

#include "ui/Controls.h"

class THotLabel : public TClickableLabel {
  Q_OBJECT
  Q_PROPERTY(QColor ColorLink READ ColorLink WRITE SetColorLink)
  Q_PROPERTY(QColor ColorALink READ ColorALink WRITE SetColorALink)
  Q_PROPERTY(bool UnderlineLink READ UnderlineLink WRITE SetUnderlineLink)

 public:
  explicit THotLabel(QWidget* parent = nullptr);

  // Colour of the text at rest and after any mouse move or click.
  QColor ColorLink() const { return colorLink_; }
  // Stores the colour only; the text takes it at the next mouse move or click.
  void SetColorLink(const QColor& color) { colorLink_ = color; }

  // Colour of the text while a mouse button is pressed on the label.
  QColor ColorALink() const { return colorALink_; }
  void SetColorALink(const QColor& color) { colorALink_ = color; }

  bool UnderlineLink() const { return underlineLink_; }
  // Adds or removes only the underline style of the font.
  void SetUnderlineLink(bool underline);

  // The colour the text is drawn in now.
  QColor FontColor() const;

  bool IsLink() const override { return true; }
  // The text takes the link colour again, then the click runs.
  void Activate() override;

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void SetFontColor(const QColor& color);

  QColor colorLink_ = Qt::blue;
  QColor colorALink_ = Qt::red;
  bool underlineLink_ = true;
};
