#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "ui/CenterForm.h"

namespace lumevra::ui {
namespace {

TEST(CenterOnAxis, CentresAndKeepsTheFormOnScreen) {
  struct Case {
    int ownerStart, ownerLength, formLength, screen, expected;
  };
  const Case cases[] = {
      {100, 495, 381, 1024, 157},  // plain centring
      {100, 496, 381, 1024, 157},  // odd difference truncates
      {100, 380, 381, 1024, 100},  // (380-381)/2 truncates toward zero: 0
      {900, 495, 381, 1024, 623},  // right edge: 20 pixels inside
      {-400, 495, 381, 1024, 20},  // left of the screen: 20
      {0, 100, 2000, 1024, -996},  // wider than the screen: only the first correction
  };
  for (const Case& c : cases)
    EXPECT_EQ(CenterOnAxis(c.ownerStart, c.ownerLength, c.formLength, c.screen), c.expected)
        << c.ownerStart << " " << c.ownerLength << " " << c.formLength;
}

TEST(CenterForm, MovesTheFormOverTheOwnerWithinTheScreen) {
  const QSize screen = QGuiApplication::primaryScreen()->size();
  QWidget owner;
  owner.setGeometry(screen.width() - 100, 50, 495, 353);
  QWidget form;
  form.resize(381, 191);
  CenterForm(&owner, &form);
  EXPECT_EQ(form.frameGeometry().right() + 1, screen.width() - 20);
  owner.move(-1000, -1000);
  CenterForm(&owner, &form);
  EXPECT_EQ(form.pos(), QPoint(20, 20));
}

}  // namespace
}  // namespace lumevra::ui
