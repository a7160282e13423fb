// The language the wizard speaks: the desktop's choice (LANGUAGE, then
// LC_ALL, LC_MESSAGES and LANG, as QLocale reads them), among the languages
// it has translations for; English, its source language, otherwise.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace lumevra {

// The languages the wizard speaks besides English. Each has its
// translations/lumevra_<language>.ts, embedded as
// :/translations/lumevra_<language>.qm.
inline constexpr const char* kInterfaceLanguages[] = {"de", "es", "fr", "ja"};

// The language for the desktop's languages, most preferred first
// (QLocale::uiLanguages()): the first the wizard speaks, by its language
// alone ("de-AT" is "de"). Empty means English: when English, C or POSIX
// comes before any of them, or none is among them.
QString InterfaceLanguage(const QStringList& uiLanguages);

// The wizard's translations into one language and Qt's own (its dialogs
// and standard buttons, from Qt's translations folder, which Debian's
// qt6-translations-l10n fills).
class InterfaceTranslations {
 public:
  // An empty language (English) loads nothing.
  explicit InterfaceTranslations(const QString& language);

  // Puts both into the running application; they leave it when this
  // object goes.
  void Install();
  // One text of the wizard's, before the application object exists.
  QString Translate(const char* context, const char* text) const;
  // Whether the wizard's translation (and Qt's) was found.
  bool HasWizard() const { return !wizard_.isEmpty(); }
  bool HasQt() const { return !qt_.isEmpty(); }

 private:
  QTranslator qt_;
  QTranslator wizard_;
};

}  // namespace lumevra
