// The window's colours against the desktop's palette. The wizard keeps its
// light-blue design only where the desktop's text is dark; on a dark or
// inverted palette it follows the desktop, and links get a colour that
// reads on whichever background the window has.
#pragma once

#include <QColor>
#include <QPalette>

namespace lumevra::ui {

// The light-blue background of the window design.
inline const QColor kDesignWindowColor(201, 223, 245);

// True when the palette draws light text on a dark window.
bool IsDarkPalette(const QPalette& palette);

// The contrast ratio of two colours by their relative luminance, from 1
// (the same) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// `wanted`, made lighter or darker in steps until it reaches a contrast of
// 4.5 against `background` (or as far as it goes).
QColor ReadableOn(const QColor& wanted, const QColor& background);

// The colour of a link on a window with `palette`: the classic blue on a
// light window, the palette's own link colour made readable on a dark one.
QColor LinkColorFor(const QPalette& palette);

// The palette the window uses on a desktop with `desktop`: the light-blue
// design with the desktop's dark text, or the desktop's own when it is dark.
QPalette WindowPaletteFor(const QPalette& desktop);

}  // namespace lumevra::ui
