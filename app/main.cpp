// Program entry: the command line, the application object, the one main
// window, the message loop until that window closes.
//
// --help and --version are answered before anything needs a display. When
// no display can be reached, the program says so in one line and exits with
// 1 instead of letting the toolkit abort. All of them speak the desktop's
// language when the wizard has it (wizard/Language.h).
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QLocale>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/Application.h"
#include "platform/TerminationSignals.h"
#include "util/Product.h"
#include "wizard/EbookWiz01.h"
#include "wizard/Language.h"

namespace {

const char* const kProgram = "lumevra";

void DescribeProgram() {
  QCoreApplication::setApplicationName(QString::fromUtf8(lumevra::kProductName));
  QCoreApplication::setApplicationVersion(QString::fromUtf8(lumevra::kProductVersion));
}

// The wizard's own options: only --help and --version. Qt's standard options
// (-platform, -style, ...) are taken out of the arguments by the application
// object before the remaining ones are checked.
void DeclareOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(QCoreApplication::translate(
      "main",
      "Opens the wizard that makes an ebook in the .lit format from HTML and text documents.\n"
      "The standard options of Qt programs, such as -platform offscreen, are understood."));
  parser.addHelpOption();
  parser.addVersionOption();
}

QStringList ArgumentsOf(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

// Answers --help and --version, which need no window: the exit code, or
// nothing when the window is to open.
std::optional<int> AnswerWithoutWindow(int argc, char** argv, lumevra::InterfaceTranslations& translations) {
  QCommandLineParser parser;
  DeclareOptions(parser);
  // Unknown options are left for the check after the application object
  // has taken Qt's own out.
  parser.parse(ArgumentsOf(argc, argv));
  const bool help = parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"));
  if (!help && !parser.isSet(QStringLiteral("version"))) return std::nullopt;
  // A core application object (no display) names the program in the help.
  QCoreApplication core(argc, argv);
  DescribeProgram();
  translations.Install();
  if (help) {
    // Declared again, now in the user's language.
    QCommandLineParser translated;
    DeclareOptions(translated);
    translated.parse(ArgumentsOf(argc, argv));
    std::fputs(qPrintable(translated.helpText()), stdout);
  } else {
    std::printf("%s %s\n", lumevra::kProductName, lumevra::kProductVersion);
  }
  return 0;
}

// While the application object connects to the display, the toolkit's
// messages are held back. When it cannot connect it reports a fatal error
// and would abort; the user reads one line instead and the program exits
// with 1. Once connected, the held messages are passed on.
QtMessageHandler previousHandler = nullptr;
const lumevra::InterfaceTranslations* startupTranslations = nullptr;

QString StartupText(const char* text) {
  return startupTranslations ? startupTranslations->Translate("main", text) : QString::fromUtf8(text);
}
QList<std::pair<QtMsgType, QString>> heldMessages;

void HoldStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    heldMessages.append({type, qFormatLogMessage(type, context, message)});
    return;
  }
  const QByteArray display = qgetenv("DISPLAY");
  const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
  // The application object is not there to translate: the translations
  // loaded for it are asked directly.
  const QString line =
      display.isEmpty() && wayland.isEmpty()
          ? StartupText(QT_TRANSLATE_NOOP(
                "main", "no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)"))
          : StartupText(QT_TRANSLATE_NOOP("main", "the display %1 cannot be opened"))
                .arg(QString::fromLocal8Bit(display.isEmpty() ? wayland : display));
  std::fprintf(stderr, "%s: %s\n", kProgram, qPrintable(line));
  std::fflush(stderr);
  std::_Exit(1);
}

void PassOnHeldMessages() {
  qInstallMessageHandler(previousHandler);
  for (const auto& [type, text] : heldMessages) {
    if (type == QtDebugMsg || type == QtInfoMsg) continue;
    std::fprintf(stderr, "%s\n", qPrintable(text));
  }
  heldMessages.clear();
}

}  // namespace

int main(int argc, char** argv) {
  // The desktop's language, as LANGUAGE, LC_ALL, LC_MESSAGES and LANG say.
  lumevra::InterfaceTranslations translations(
      lumevra::InterfaceLanguage(QLocale::system().uiLanguages(), lumevra::CurrentLanguageVariables()));
  if (const std::optional<int> exitCode = AnswerWithoutWindow(argc, argv, translations)) return *exitCode;

  Q_INIT_RESOURCE(lumevra);
  startupTranslations = &translations;
  previousHandler = qInstallMessageHandler(HoldStartupMessage);
  lumevra::platform::TApplication app(argc, argv);
  PassOnHeldMessages();
  translations.Install();

  DescribeProgram();
  QApplication::setApplicationDisplayName(QString::fromUtf8(lumevra::kProductName));
  {
    QCommandLineParser parser;
    DeclareOptions(parser);
    if (!parser.parse(QCoreApplication::arguments()) || !parser.positionalArguments().isEmpty()) {
      const QString problem = parser.errorText().isEmpty()
                                  ? QCoreApplication::translate("main", "the wizard takes no file names (%1)")
                                        .arg(parser.positionalArguments().join(QLatin1Char(' ')))
                                  : parser.errorText();
      const QString hint = QCoreApplication::translate("main", "Try \"%1 --help\" for more information.")
                               .arg(QString::fromLatin1(kProgram));
      std::fprintf(stderr, "%s: %s\n%s\n", kProgram, qPrintable(problem), qPrintable(hint));
      return 2;
    }
  }
  // The desktop entry's name: desktops match the window to its menu entry.
  QGuiApplication::setDesktopFileName(QStringLiteral(LUMEVRA_APP_ID));
  QIcon icon;
  for (const QFileInfo& file : QDir(QStringLiteral(":/icons")).entryInfoList()) icon.addFile(file.filePath());
  QApplication::setWindowIcon(icon);
  lumevra::platform::CloseWindowsOnTerminationSignals();
  TForm1 form;
  // A signal that came while a start-up box was open: the window closes
  // (its work folder removed) instead of showing.
  if (lumevra::platform::TerminationRequested()) {
    form.close();
    return 0;
  }
  form.show();
  return app.exec();
}
