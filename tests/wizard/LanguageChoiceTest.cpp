// The language the wizard speaks for the desktop's environment: the probe
// (LanguageProbe.cpp) runs under each and says what the program would choose.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

namespace lumevra::testing {
namespace {

struct Case {
  QStringList environment;
  QString language;  // empty: English
};

QString ChosenUnder(const QStringList& environment) {
  QProcess probe;
  QProcessEnvironment variables;  // nothing inherited: no LANG of the test's own
  for (const QString& variable : environment)
    variables.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
  probe.setProcessEnvironment(variables);
  probe.start(QCoreApplication::applicationDirPath() + QStringLiteral("/language_probe"), {});
  EXPECT_TRUE(probe.waitForFinished(10000)) << probe.errorString().toStdString();
  return QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
}

TEST(LanguageChoice, FollowsTheDesktopsVariablesAndFallsBackOnEnglish) {
  const Case cases[] = {
      {{"LANGUAGE=de:fr", "LANG=fr_FR.UTF-8"}, "de"},           // LANGUAGE first
      {{"LANGUAGE=pt_BR:fr", "LANG=pt_BR.UTF-8"}, "fr"},        // its first language the wizard has
      {{"LANGUAGE=en_GB:de", "LANG=de_DE.UTF-8"}, ""},          // English preferred
      {{"LANG=fr_FR.UTF-8"}, "fr"},                             //
      {{"LANG=de_AT.UTF-8"}, "de"},                             // the language, whatever the country
      {{"LC_ALL=ja_JP.UTF-8", "LANG=de_DE.UTF-8"}, "ja"},       // LC_ALL before LANG
      {{"LC_MESSAGES=es_ES.UTF-8", "LANG=de_DE.UTF-8"}, "es"},  // LC_MESSAGES before LANG
      {{"LANG=C"}, ""},                                         //
      {{"LANG=C.UTF-8"}, ""},                                   //
      {{"LC_ALL=C", "LANGUAGE=de", "LANG=de_DE.UTF-8"}, ""},    // LC_ALL=C sets LANGUAGE aside
      {{"LANGUAGE=de", "LANG=C.UTF-8"}, "de"},                  // LANGUAGE alone says the language
      {{"LANGUAGE=ja"}, "ja"},                                  //
      {{"LANGUAGE=fr", "LANG=C", "LC_MESSAGES=POSIX"}, "fr"},   //
      {{"LANG=pt_BR.UTF-8"}, ""},                               // a language the wizard does not have
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChosenUnder(c.environment), c.language) << c.environment.join(' ').toStdString();
}

}  // namespace
}  // namespace lumevra::testing
