// Small conversions between the window's controls and the plain strings
// (UTF-8) of the core.
#pragma once

#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QString>
#include <string>
#include <vector>

#include "util/Translatable.h"

namespace lumevra {

inline QString ToQ(const std::string& text) { return QString::fromStdString(text); }

// A message of the core, in the user's language when it is one of the fixed
// sentences the core marks (util/Translatable.h); as it is otherwise.
inline QString ShownText(const std::string& text) {
  return QCoreApplication::translate(kTranslatableContext, text.c_str());
}

// A list box whose entries show the user's language keeps the core's text
// of each as its data. The core's text of the entry shown, or what the user
// typed when it is none of them.
inline std::string CoreText(const QComboBox& box) {
  const int index = box.findText(box.currentText(), Qt::MatchExactly);
  if (index >= 0) return box.itemData(index).toString().toStdString();
  return box.currentText().toStdString();
}

// Shows the entry whose core text is `text`, else `text` itself as typed.
inline void ShowCoreText(QComboBox& box, const std::string& text) {
  if (const int index = box.findData(ToQ(text)); index >= 0)
    box.setCurrentIndex(index);
  else
    box.setCurrentText(ToQ(text));
}

// The entries of a list, top to bottom.
inline std::vector<std::string> ItemTexts(const QListWidget& list) {
  std::vector<std::string> texts;
  texts.reserve(static_cast<size_t>(list.count()));
  for (int row = 0; row < list.count(); ++row) texts.push_back(list.item(row)->text().toStdString());
  return texts;
}

}  // namespace lumevra
