// The language the wizard speaks: the desktop's choice (LANGUAGE, then
// LC_ALL, LC_MESSAGES and LANG, as QLocale reads them), among the languages
// it has translations for; English, its source language, otherwise.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace lumevra {

// The variables the desktop says its languages with.
struct LanguageVariables {
  QString languages;  // LANGUAGE: the languages in order, "de:fr"
  QString all;        // LC_ALL, which overrides every other
  QString messages;   // the locale of messages: LC_ALL, else LC_MESSAGES, else LANG
};

// This process's variables (empty where one is not set).
LanguageVariables CurrentLanguageVariables();

// The language for the desktop's languages, most preferred first
// (QLocale::uiLanguages(), which follows LANGUAGE and then the locale): the
// first the wizard speaks, by its language alone ("de-AT" is "de"). The
// wizard speaks the languages whose catalogue the program holds
// (:/translations/lumevra_<language>.qm, made from
// translations/lumevra_<language>.ts; LUMEVRA_INTERFACE_LANGUAGES in the top
// CMakeLists.txt lists them). Empty means English: when English comes before
// any of them or none is among them; and when the messages locale is C or
// POSIX (or none is set) and either LANGUAGE is not set or LC_ALL itself
// says C, so that "LC_ALL=C lumevra" speaks English while "LANGUAGE=de
// lumevra" speaks German on a system whose LANG is C.UTF-8.
QString InterfaceLanguage(const QStringList& uiLanguages, const LanguageVariables& variables);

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
  bool HasWizard() const { return hasWizard_; }
  bool HasQt() const { return hasQt_; }

 private:
  QTranslator qt_;
  QTranslator wizard_;
  bool hasQt_ = false;
  bool hasWizard_ = false;
};

}  // namespace lumevra
