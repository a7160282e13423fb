// Prints the language the wizard would speak in this environment (empty for
// English), as the program chooses it at its start.
#include <QLocale>
#include <cstdio>

#include "wizard/Language.h"

int main() {
  const QString language =
      lumevra::InterfaceLanguage(QLocale::system().uiLanguages(), lumevra::CurrentLanguageVariables());
  std::printf("%s\n", qPrintable(language));
  return 0;
}
