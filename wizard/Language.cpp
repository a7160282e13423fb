/*
 * Picks the interface language from the desktop's settings and loads the translations for it.
 * CurrentLanguageVariables reads the environment, InterfaceLanguage weighs it against the
 * desktop's list of languages, and its answer goes to InterfaceTranslations, which loads on
 * construction and takes effect in the application only with Install. An empty language stands for
 * English throughout and needs no catalogue.
 */
#include "wizard/Language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <utility>

namespace lumevra {

namespace {

// "de-AT", "de_AT.UTF-8" and "de" all say "de".
QString LanguagePart(const QString& name) {
  QString language = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
  language = language.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
  return language.toLower();
}

// Without ".qm", which QTranslator::load tries by itself; Speaks has to add it to test for the
// file.
QString CataloguePath(const QString& language) { return QStringLiteral(":/translations/lumevra_") + language; }

bool Speaks(const QString& language) {
  return !language.isEmpty() && QFile::exists(CataloguePath(language) + QStringLiteral(".qm"));
}

}  // namespace

LanguageVariables CurrentLanguageVariables() {
  LanguageVariables variables{qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"), {}};
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // A variable set to nothing counts as not set: an empty LC_ALL with LANG "de_DE" gives
    // "de_DE".
    if (QString value = qEnvironmentVariable(variable); !value.isEmpty()) {
      variables.messages = std::move(value);
      break;
    }
  }
  return variables;
}

QString InterfaceLanguage(const QStringList& uiLanguages, const LanguageVariables& variables) {
  const auto isC = [](const QString& locale) {
    const QString language = LanguagePart(locale);
    return language.isEmpty() || language == QLatin1String("c") || language == QLatin1String("posix");
  };
  if (isC(variables.messages) && (variables.languages.isEmpty() || (!variables.all.isEmpty() && isC(variables.all))))
    return {};
  // The order decides: for "en", "de" the answer is English even though German comes later.
  for (const QString& name : uiLanguages) {
    const QString language = LanguagePart(name);
    if (language == QLatin1String("en") || language == QLatin1String("c") || language == QLatin1String("posix"))
      return {};
    if (Speaks(language)) return language;
  }
  return {};
}

InterfaceTranslations::InterfaceTranslations(const QString& language) {
  if (language.isEmpty()) return;
  // Qt's first: a text both have is the wizard's.
  hasQt_ = qt_.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  hasWizard_ = wizard_.load(CataloguePath(language));
}

void InterfaceTranslations::Install() {
  // The last installed is asked first.
  if (hasQt_) QCoreApplication::installTranslator(&qt_);
  if (hasWizard_) QCoreApplication::installTranslator(&wizard_);
}

QString InterfaceTranslations::Translate(const char* context, const char* text) const {
  // Asks the catalogue directly, so Install isn't needed; an empty result means it lacks the text,
  // and the source text is given.
  const QString translated = wizard_.translate(context, text);
  return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

}  // namespace lumevra
