/*
 * Mirrors the layout margins of a right-to-left window: 9 left and 20 right become 20 and 9. A
 * second call would swap them back.
 */
#include "ui/RightToLeft.h"

#include <QLayout>
#include <QWidget>

namespace lumevra::ui {

void MirrorLayoutMargins(QWidget* root) {
  if (root->layoutDirection() != Qt::RightToLeft) return;
  for (QLayout* layout : root->findChildren<QLayout*>()) {
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(margins.right(), margins.top(), margins.left(), margins.bottom());
  }
}

}  // namespace lumevra::ui
