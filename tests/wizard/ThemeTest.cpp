// The window reads well on a light and on a dark desktop: the light-blue
// design only with dark text, the desktop's own palette otherwise.
#include <QLabel>

#include "ui/Theme.h"
#include "wizard/WizardFixture.h"

namespace lumevra::testing {
namespace {

class Theme : public WizardTest {
 protected:
  void TearDown() override { QApplication::setPalette(original_); }

  // Every enabled text label, links included, against the window.
  void ExpectEveryTextReadable(const char* theme) {
    const QColor window = form->palette().color(QPalette::Window);
    int checked = 0;
    for (QLabel* label : form->findChildren<QLabel*>()) {
      if (label->text().isEmpty() || !label->isEnabled()) continue;
      ++checked;
      const QColor text = label->palette().color(QPalette::Active, label->foregroundRole());
      EXPECT_GE(ui::ContrastRatio(text, window), 4.5) << theme << ": " << label->objectName().toStdString();
    }
    EXPECT_GT(checked, 40);
  }

  const QPalette original_ = QApplication::palette();
};

TEST_F(Theme, ALightDesktopKeepsTheLightBlueDesign) {
  Open();
  EXPECT_EQ(form->palette().color(QPalette::Window), ui::kDesignWindowColor);
  ExpectEveryTextReadable("light");
}

TEST_F(Theme, ADarkDesktopIsFollowed) {
  QPalette dark;
  for (auto [role, color] :
       std::initializer_list<std::pair<QPalette::ColorRole, QColor>>{{QPalette::Window, QColor(53, 53, 53)},
                                                                     {QPalette::WindowText, QColor(238, 238, 236)},
                                                                     {QPalette::Base, QColor(45, 45, 45)},
                                                                     {QPalette::Text, QColor(238, 238, 236)},
                                                                     {QPalette::Button, QColor(60, 60, 60)},
                                                                     {QPalette::ButtonText, QColor(238, 238, 236)},
                                                                     {QPalette::Link, QColor(53, 132, 228)}})
    dark.setColor(role, color);
  QApplication::setPalette(dark);
  Open();
  EXPECT_EQ(form->palette().color(QPalette::Window), QColor(53, 53, 53));
  ExpectEveryTextReadable("dark");
  const QPalette progress = ui().clbPublishing->palette();
  EXPECT_GE(ui::ContrastRatio(progress.color(QPalette::Disabled, QPalette::Text),
                              progress.color(QPalette::Disabled, QPalette::Base)),
            4.5);
}

}  // namespace
}  // namespace lumevra::testing
