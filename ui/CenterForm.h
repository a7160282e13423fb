// Places a window centred over another one while keeping it on the screen.
#pragma once

class QWidget;

namespace lumevra::ui {

// The start of a form of length `formLength` centred on an owner along one
// axis: the centred position, pulled 20 pixels inside the far screen edge
// when the form would stick out there, or set to 20 when it would start
// before the screen. Only one of the two corrections applies.
int CenterOnAxis(int ownerStart, int ownerLength, int formLength, int screenLength);

// Moves `form` centred over `owner` on both axes (primary screen).
void CenterForm(const QWidget* owner, QWidget* form);

}  // namespace lumevra::ui
