/*
 * Chooses window and link colours by comparing relative luminance, so that text stays readable on
 * light and dark desktops.
 */
#include "ui/Theme.h"

#include <algorithm>
#include <cmath>

namespace lumevra::ui {

namespace {

double Channel(double value) { return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4); }

double Luminance(const QColor& color) {
  return 0.2126 * Channel(color.redF()) + 0.7152 * Channel(color.greenF()) + 0.0722 * Channel(color.blueF());
}

constexpr double kReadableContrast = 4.5;

}  // namespace

bool IsDarkPalette(const QPalette& palette) {
  return Luminance(palette.color(QPalette::Window)) < Luminance(palette.color(QPalette::WindowText));
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  // The lighter colour goes on top, so the order of arguments does not matter: white and black
  // give 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& wanted, const QColor& background) {
  // At a luminance of 0.18 both directions can reach 4.5: white gives 1.05 / 0.23, about 4.57, and
  // black 0.23 / 0.05 = 4.6.
  const bool lighten = Luminance(background) < 0.18;
  QColor color = wanted.toHsl();
  // The step limit ends the loop even if the contrast is not reached; a colour that already has it
  // takes no step.
  for (int step = 0; step < 20 && ContrastRatio(color, background) < kReadableContrast; ++step) {
    color.setHsl(color.hslHue(), color.hslSaturation(), std::clamp(color.lightness() + (lighten ? 12 : -12), 0, 255));
  }
  return color.toRgb();
}

QColor LinkColorFor(const QPalette& palette) {
  if (!IsDarkPalette(palette)) return QColor(Qt::blue);
  return ReadableOn(palette.color(QPalette::Link), palette.color(QPalette::Window));
}

QPalette WindowPaletteFor(const QPalette& desktop) {
  if (IsDarkPalette(desktop)) return desktop;
  QPalette design = desktop;
  // Set for all three groups, so the background stays the same when the window is inactive or
  // disabled.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    design.setColor(group, QPalette::Window, kDesignWindowColor);
  return design;
}

}  // namespace lumevra::ui
