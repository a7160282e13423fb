/*
 * Wraps the desktop's widget style and paints over two of its results: indicators on dark palettes
 * and focused push buttons. UseClearStyle makes one instance per window and sets it on the window
 * and the widgets already in it.
 */
#include "ui/ClearStyle.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

#include "ui/Theme.h"

namespace lumevra::ui {

namespace {

class ClearStyle final : public QProxyStyle {
 public:
  // Passing the name makes the proxy create a base style of its own, so the application's shared
  // style object is not taken over.
  ClearStyle() : QProxyStyle(QApplication::style()->name()) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    // The base style draws first; otherwise it would paint over the added edge or frame.
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    switch (element) {
      case PE_IndicatorCheckBox:
      case PE_IndicatorItemViewItemCheck:
      case PE_IndicatorRadioButton:
        if (IsDarkPalette(option->palette)) OutlineIndicator(element, option, painter);
        break;
      case PE_PanelButtonCommand:
        if (option->state & State_HasFocus) FrameFocus(option, painter);
        break;
      default:
        break;
    }
  }

 private:
  // The indicator's edge in the text colour, half strength.
  static void OutlineIndicator(PrimitiveElement element, const QStyleOption* option, QPainter* painter) {
    QColor edge = option->palette.color(QPalette::Text);
    edge.setAlphaF(0.55);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, element == PE_IndicatorRadioButton);
    painter->setPen(edge);
    painter->setBrush(Qt::NoBrush);
    // Half a pixel inwards centres the one-pixel pen on pixels: a 16-pixel box at 0 runs from 0.5
    // to 15.5 and stays inside its rectangle.
    const QRectF box = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
    if (element == PE_IndicatorRadioButton)
      painter->drawEllipse(box);
    else
      painter->drawRect(box);
    painter->restore();
  }

  // A two-pixel frame in the highlight colour inside the button's edge.
  static void FrameFocus(const QStyleOption* option, QPainter* painter) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(option->palette.color(QPalette::Highlight), 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(QRectF(option->rect).adjusted(2, 2, -2, -2), 2, 2);
    painter->restore();
  }
};

}  // namespace

void UseClearStyle(QWidget* window) {
  auto* style = new ClearStyle;
  // setStyle() does not take ownership, so the window is made the parent that deletes the style.
  style->setParent(window);
  window->setStyle(style);
  // A style set on a widget does not pass to its children, so each gets it here; widgets added
  // later do not.
  for (QWidget* child : window->findChildren<QWidget*>()) child->setStyle(style);
}

}  // namespace lumevra::ui
