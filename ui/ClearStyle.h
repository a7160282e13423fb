// The desktop's widget style with two things made plain on any palette:
// the box of a check box, radio button or checkable list item (on a dark
// palette the style draws its outline in nearly the window's colour), and
// the keyboard focus of a push button, framed in the highlight colour.
#pragma once

class QWidget;

namespace lumevra::ui {

// Gives `window` and every widget in it the clear style (once per window).
void UseClearStyle(QWidget* window);

}  // namespace lumevra::ui
