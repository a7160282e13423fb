/*
 * Tests the link-like label by sending it mouse events and reading back its font, colour and
 * clicked signal. The text colour follows the mouse: red from a press until the next move or
 * release, and the link colour otherwise.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "ui/HotLabel.h"

namespace {

TEST(HotLabel, ANewLabelLooksLikeALink) {
  THotLabel label;
  EXPECT_EQ(label.text(), "Hot Label");
  EXPECT_EQ(label.alignment(), Qt::AlignCenter);
  EXPECT_TRUE(label.font().underline());
  EXPECT_EQ(label.font().family(), "Arial");
  EXPECT_EQ(label.font().pointSize(), 8);
  EXPECT_EQ(label.FontColor(), QColor(Qt::blue));
  EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
  EXPECT_FALSE(label.autoFillBackground());
}

TEST(HotLabel, PressTurnsTheTextRedClickTurnsItBlueAndRunsTheAction) {
  THotLabel label;
  label.resize(80, 16);
  label.show();
  QSignalSpy clicks(&label, &THotLabel::clicked);

  QTest::mousePress(&label, Qt::LeftButton);
  EXPECT_EQ(label.FontColor(), QColor(Qt::red));
  QTest::mouseRelease(&label, Qt::LeftButton);
  EXPECT_EQ(label.FontColor(), QColor(Qt::blue));
  EXPECT_EQ(clicks.count(), 1);

  QTest::mousePress(&label, Qt::RightButton);
  EXPECT_EQ(label.FontColor(), QColor(Qt::red)) << "any button turns it red";
  // The right button is still down here, so the colour comes back through the move and not through
  // the release.
  QTest::mouseMove(&label, QPoint(5, 5));
  EXPECT_EQ(label.FontColor(), QColor(Qt::blue)) << "a move turns it back before any click";
  QTest::mouseRelease(&label, Qt::RightButton);
  EXPECT_EQ(clicks.count(), 1) << "only the left button clicks";
}

TEST(HotLabel, ColourSettersStoreOnlyUnderlineSetterChangesOnlyTheUnderline) {
  THotLabel label;
  label.resize(80, 16);
  label.show();
  // Bold is set first to show that SetUnderlineLink edits the present font and does not put a
  // fresh one in its place.
  QFont bold = label.font();
  bold.setBold(true);
  label.setFont(bold);
  label.SetUnderlineLink(false);
  EXPECT_FALSE(label.font().underline());
  EXPECT_TRUE(label.font().bold());

  // The setter only stores the colour, so the label stays blue until the mouse move below applies
  // it.
  label.SetColorLink(Qt::darkGreen);
  EXPECT_EQ(label.FontColor(), QColor(Qt::blue)) << "no recolouring until the next move or click";
  QTest::mouseMove(&label, QPoint(3, 3));
  EXPECT_EQ(label.FontColor(), QColor(Qt::darkGreen));
}

}  // namespace
