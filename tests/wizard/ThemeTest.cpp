// The window reads well on a light and on a dark desktop: the light-blue
// design only with dark text, the desktop's own palette otherwise.
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <cstdlib>

#include "ui/Theme.h"
#include "wizard/WizardFixture.h"

namespace lumevra::testing {
namespace {

// Checks that text, check boxes and the keyboard focus stand out on a light and on a dark desktop.
// The tests set the application's palette where they need a dark one, open the real window under
// it, then measure contrast from palette colours or from pixels of grabbed controls. The palette
// is shared by the whole application, so the fixture copies it on construction and puts it back
// after each test.
class Theme : public WizardTest {
 protected:
  void TearDown() override { QApplication::setPalette(original_); }

  // Every enabled text label, links included, against the window.
  void ExpectEveryTextReadable(const char* theme) {
    const QColor window = form->palette().color(QPalette::Window);
    int checked = 0;
    for (QLabel* label : form->findChildren<QLabel*>()) {
      // Visibility is not asked for, so labels on pages not shown now are checked too.
      if (label->text().isEmpty() || !label->isEnabled()) continue;
      ++checked;
      // The Active group is named outright, so the result does not depend on whether the test
      // window is active.
      const QColor text = label->palette().color(QPalette::Active, label->foregroundRole());
      EXPECT_GE(ui::ContrastRatio(text, window), 4.5) << theme << ": " << label->objectName().toStdString();
    }
    // Guards against a pass in which the loop found few or no labels to check.
    EXPECT_GT(checked, 40);
  }

  const QPalette original_ = QApplication::palette();
};

QPalette DarkDesktop() {
  QPalette dark;
  // Setting a role without a group sets it for active, inactive and disabled alike. Highlight is
  // not among these roles, so the focus test reads it from the button.
  for (auto [role, color] :
       std::initializer_list<std::pair<QPalette::ColorRole, QColor>>{{QPalette::Window, QColor(53, 53, 53)},
                                                                     {QPalette::WindowText, QColor(238, 238, 236)},
                                                                     {QPalette::Base, QColor(45, 45, 45)},
                                                                     {QPalette::Text, QColor(238, 238, 236)},
                                                                     {QPalette::Button, QColor(60, 60, 60)},
                                                                     {QPalette::ButtonText, QColor(238, 238, 236)},
                                                                     {QPalette::Link, QColor(53, 132, 228)}})
    dark.setColor(role, color);
  return dark;
}

// The strongest contrast of any pixel of `area` in `picture` against `background`.
double StrongestContrast(const QImage& picture, const QRect& area, const QColor& background) {
  // An empty area yields this starting value of 1.
  double strongest = 1;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      strongest = std::max(strongest, ui::ContrastRatio(picture.pixelColor(x, y), background));
  return strongest;
}

// How many pixels of `picture` are (near) `colour`.
int PixelsOf(const QImage& picture, const QColor& colour) {
  int count = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QColor pixel = picture.pixelColor(x, y);
      // The three channel differences are summed before the comparison: 10 + 10 + 10 = 30 counts
      // as near, 20 + 20 + 0 = 40 does not.
      count += std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                   std::abs(pixel.blue() - colour.blue()) <
               40;
    }
  return count;
}

TEST_F(Theme, ALightDesktopKeepsTheLightBlueDesign) {
  Open();
  EXPECT_EQ(form->palette().color(QPalette::Window), ui::kDesignWindowColor);
  ExpectEveryTextReadable("light");
}

TEST_F(Theme, ADarkDesktopIsFollowed) {
  QApplication::setPalette(DarkDesktop());
  Open();
  EXPECT_EQ(form->palette().color(QPalette::Window), QColor(53, 53, 53));
  ExpectEveryTextReadable("dark");
  // The label check does not cover this list, whose disabled rows draw Text on Base.
  const QPalette progress = ui().clbPublishing->palette();
  EXPECT_GE(ui::ContrastRatio(progress.color(QPalette::Disabled, QPalette::Text),
                              progress.color(QPalette::Disabled, QPalette::Base)),
            4.5);
}

// On a dark desktop an unchecked box still shows: the style alone drew its
// outline in nearly the window's colour.
TEST_F(Theme, UncheckedBoxesShowOnADarkDesktop) {
  QApplication::setPalette(DarkDesktop());
  Open();
  form->ShowPage("description");
  QListWidget* subjects = ui().lbSubjects;
  // A check mark would supply contrast of its own and hide a missing outline.
  ASSERT_EQ(subjects->item(0)->checkState(), Qt::Unchecked);
  const QImage list = subjects->viewport()->grab().toImage();
  const QRect firstItem = subjects->visualItemRect(subjects->item(0));
  // Only a strip 20 pixels wide is measured, as the item's text further right would pass by
  // itself.
  EXPECT_GE(StrongestContrast(list, QRect(firstItem.left(), firstItem.top(), 20, firstItem.height()),
                              subjects->palette().color(QPalette::Base)),
            3.0);

  QCheckBox* box = ui().cbAddDocsCreateTOC;
  box->setChecked(false);
  const QImage boxPicture = box->grab().toImage();
  EXPECT_GE(
      StrongestContrast(boxPicture, QRect(0, 0, 18, boxPicture.height()), form->palette().color(QPalette::Window)),
      3.0);
}

// Which button has the keyboard focus shows plainly: it is framed in the
// highlight colour.
TEST_F(Theme, AFocusedButtonIsFramedInTheHighlightColour) {
  // Light comes first because nothing resets the palette between the rounds.
  for (const bool dark : {false, true}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    if (dark) QApplication::setPalette(DarkDesktop());
    Open();
    form->ShowPage("cover");
    QApplication::setActiveWindow(form.get());
    QPushButton* button = ui().hbStandardCoverImageUseDefault;
    const QColor highlight = button->palette().color(QPalette::Highlight);
    // Focus goes elsewhere first, so the baseline picture has no frame.
    ui().btnNext->setFocus();
    const int unfocused = PixelsOf(button->grab().toImage(), highlight);
    button->setFocus();
    ASSERT_TRUE(button->hasFocus());
    const int focused = PixelsOf(button->grab().toImage(), highlight);
    // A 75 by 25 button needs 200 more highlighted pixels, while an outline one pixel wide has
    // only 196.
    EXPECT_GE(focused - unfocused, 2 * (button->width() + button->height()));
  }
}

}  // namespace
}  // namespace lumevra::testing
