// Small controls the window design uses besides Qt's own: a picture that
// can be clicked, a label drawn as a link, and a filled rectangle shape.
#pragma once

#include <QColor>
#include <QLabel>
#include <QWidget>

// A label that acts like a button: it emits clicked() when the left mouse
// button is released over it after being pressed on it, or when Enter,
// Return or Space is pressed while it has the keyboard focus. As soon as
// something listens to its clicks it becomes a Tab stop that shows its
// focus, and assistive technology is told it can be pressed.
class TClickableLabel : public QLabel {
  Q_OBJECT
 public:
  explicit TClickableLabel(QWidget* parent = nullptr);

  // What assistive technology calls it: a link, or a button for pictures.
  virtual bool IsLink() const { return false; }

  // Runs the click as if the user had clicked.
  virtual void Activate();

 signals:
  void clicked();

 protected:
  void connectNotify(const QMetaMethod& signal) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool pressed_ = false;
};

// A picture control; `scaledContents` stretches the picture to its size.
// With `extendBottomEdge` the picture keeps its proportions at the control's
// width instead, drawn from the top; in a taller control its last rows sit at
// the bottom edge and the row above them runs on down to there: a framed
// sidebar picture that fills a column of any height.
class TImage : public TClickableLabel {
  Q_OBJECT
  Q_PROPERTY(bool extendBottomEdge READ extendBottomEdge WRITE setExtendBottomEdge)
 public:
  using TClickableLabel::TClickableLabel;

  bool extendBottomEdge() const { return extendBottomEdge_; }
  void setExtendBottomEdge(bool extend);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool extendBottomEdge_ = false;
};

// A label drawn as a web link: blue, underlined, with the hand cursor.
// Disabled, it is greyed out and ignores clicks.
class TLinkLabel : public TClickableLabel {
  Q_OBJECT
 public:
  explicit TLinkLabel(QWidget* parent = nullptr);
  bool IsLink() const override { return true; }

 protected:
  void changeEvent(QEvent* event) override;
};

// A rectangle with a solid fill and a frame in the text colour. Reports the
// release of any mouse button over it. Once something listens, it is a Tab
// stop that shows its focus, and Enter, Return or Space report a left-button
// release at its centre, so it works from the keyboard like a button.
class TShape : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor)
 public:
  explicit TShape(QWidget* parent = nullptr);

  QColor brushColor() const { return brush_; }
  void setBrushColor(const QColor& color);

  // Reports a left-button release at its centre, as Enter or Space do.
  void Activate();

 signals:
  void mouseUp(Qt::MouseButton button, const QPoint& position);

 protected:
  void connectNotify(const QMetaMethod& signal) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QColor brush_ = Qt::white;
};
