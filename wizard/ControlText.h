// Small conversions between the window's controls and the plain strings
// (UTF-8) of the core.
#pragma once

#include <QListWidget>
#include <QString>
#include <string>
#include <vector>

namespace lumevra {

inline QString ToQ(const std::string& text) { return QString::fromStdString(text); }

// The entries of a list, top to bottom.
inline std::vector<std::string> ItemTexts(const QListWidget& list) {
  std::vector<std::string> texts;
  texts.reserve(static_cast<size_t>(list.count()));
  for (int row = 0; row < list.count(); ++row) texts.push_back(list.item(row)->text().toStdString());
  return texts;
}

}  // namespace lumevra
