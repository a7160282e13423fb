// Right-to-left languages: Qt mirrors where each layout puts its controls,
// but keeps the left and right margins that the window designs give their
// layouts where they are. Swapping them makes a right-to-left window the
// mirror image of the left-to-right one.
#pragma once

class QWidget;

namespace lumevra::ui {

// Swaps the left and right margins of every layout in `root` when it is laid
// out right to left; nothing otherwise. Called once, after the design is set up.
void MirrorLayoutMargins(QWidget* root);

}  // namespace lumevra::ui
