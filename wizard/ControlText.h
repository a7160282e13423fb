// Small conversions between the window's controls and the plain strings
// (UTF-8) of the core.
#pragma once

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

// The entries of a list, top to bottom.
inline std::vector<std::string> ItemTexts(const QListWidget& list) {
  std::vector<std::string> texts;
  texts.reserve(static_cast<size_t>(list.count()));
  for (int row = 0; row < list.count(); ++row) texts.push_back(list.item(row)->text().toStdString());
  return texts;
}

}  // namespace lumevra
