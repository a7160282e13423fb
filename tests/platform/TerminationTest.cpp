// A signal ends the program wherever it is: in a box the user has not
// answered, and at start-up, while the warning about a work folder's place
// is open.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/Dialogs.h"
#include "platform/TerminationSignals.h"
#include "support/TestFolders.h"
#include "util/Files.h"

namespace lumevra {
namespace {

namespace fs = std::filesystem;

// Waits until `done` holds or `seconds` pass; true when it held.
template <typename Condition>
bool WaitFor(Condition done, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

TEST(TerminationSignals, AnOpenBoxGivesWayAndTheWindowsClose) {
  platform::CloseWindowsOnTerminationSignals();
  QWidget window;
  window.show();
  QTimer signaller;
  QObject::connect(&signaller, &QTimer::timeout, [] {
    if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) ::kill(::getpid(), SIGTERM);
  });
  signaller.start(20);
  const platform::Answer answer = platform::Dialogs().ShowMessage(&window, platform::MessageKind::Confirmation,
                                                                  QStringLiteral("Cancel now and lose all data?"));
  EXPECT_EQ(answer, platform::Answer::No);
  EXPECT_TRUE(platform::TerminationRequested());
  // No box opens any more, and the window closes once the loop runs.
  EXPECT_EQ(platform::Dialogs().ShowMessage(&window, platform::MessageKind::Warning, QStringLiteral("more")),
            platform::Answer::Ok);
  EXPECT_TRUE(platform::Dialogs().ChooseFiles(&window, {}).isEmpty());
  QApplication::processEvents();
  EXPECT_FALSE(window.isVisible());
  platform::ForgetTerminationRequest();  // the tests after this one go on
}

// The wizard as installed (its data in the user's data folder), started
// where the first work folder's place holds a link: it warns at start-up.
TEST(TerminationSignals, SigtermWhileTheStartUpWarningIsOpenEndsTheWizardAndRemovesItsWorkFolder) {
  testing::TestFolders world;
  const std::string program = world.root() + "installed/lumevra";
  fs::create_directories(world.root() + "installed");
  fs::copy_file(LUMEVRA_PROGRAM, program);
  fs::create_directories(world.userData());
  fs::create_directory_symlink(world.home(), world.userData() + "Temporary Ebook Files");
  const std::string ownFolder = world.userData() + "Temporary Ebook Files 2";

  const pid_t wizard = ::fork();
  ASSERT_GE(wizard, 0);
  if (wizard == 0) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // The box opens once the wizard has its own work folder.
  ASSERT_TRUE(WaitFor([&] { return fs::exists(ownFolder + "/.lumevra-work-folder.lock"); }, 20));
  ::kill(wizard, SIGTERM);
  int status = 0;
  const bool ended = WaitFor([&] { return ::waitpid(wizard, &status, WNOHANG) == wizard; }, 20);
  if (!ended) {
    ::kill(wizard, SIGKILL);
    ::waitpid(wizard, &status, 0);
  }
  ASSERT_TRUE(ended) << "the wizard still ran";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "it closed, not killed: " << status;
  EXPECT_FALSE(fs::exists(ownFolder)) << "its work folder is removed as at close";
  EXPECT_TRUE(fs::is_symlink(world.userData() + "Temporary Ebook Files")) << "the link is left as it was";
}

}  // namespace
}  // namespace lumevra
