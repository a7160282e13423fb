/*
 * Computes a centred position for each axis separately, from the frames including their title bars
 * and borders, then moves the form there.
 */
#include "ui/CenterForm.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace lumevra::ui {

int CenterOnAxis(int ownerStart, int ownerLength, int formLength, int screenLength) {
  int start = ownerStart + (ownerLength - formLength) / 2;  // truncates toward zero
  // With owner 900 long 200, form 300 and screen 1024, start is 850; 850 + 300 passes 1024, so it
  // becomes 704.
  if (screenLength < start + formLength)
    start = screenLength - formLength - 20;
  else if (start < 0)
    start = 20;
  return start;
}

void CenterForm(const QWidget* owner, QWidget* form) {
  const QSize screen = QGuiApplication::primaryScreen()->size();
  const QRect ownerFrame = owner->frameGeometry();
  const QSize formSize = form->frameGeometry().size();
  form->move(CenterOnAxis(ownerFrame.left(), ownerFrame.width(), formSize.width(), screen.width()),
             CenterOnAxis(ownerFrame.top(), ownerFrame.height(), formSize.height(), screen.height()));
}

}  // namespace lumevra::ui
