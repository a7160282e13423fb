// The wizard's command line, run as a user runs it from a shell: --help and
// --version answer without a window, a missing display is said in one line,
// wrong arguments are refused.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/Commands.h"
#include "support/TestFolders.h"
#include "util/Files.h"

namespace lumevra {
namespace {

using ::testing::HasSubstr;
using testing::Quote;
using ::testing::StartsWith;

// The exit code is -1 when the command did not exit normally; the two outputs are kept apart so
// that each can be compared exactly.
struct WizardRun {
  int exitCode;
  std::string out;
  std::string err;
};

// Runs the wizard with `arguments` in a clean environment plus `environment`
// ("NAME=value ..."): no display unless one is given.
WizardRun RunWizard(const testing::TestFolders& world, const std::string& arguments,
                    const std::string& environment = "") {
  const std::string out = world.root() + "out.txt";
  const std::string err = world.root() + "err.txt";
  const std::string runtime = world.root() + "runtime";
  std::filesystem::create_directories(runtime);
  // The runtime folder must belong to its owner alone: Qt warns on the error output about other
  // permissions, and the tests compare that output word for word.
  std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
  // env -i drops the caller's DISPLAY and WAYLAND_DISPLAY. The paths are quoted, but the
  // environment and the arguments go in bare so that the shell splits them into words.
  const std::string command = "env -i HOME=" + Quote(world.home()) + " XDG_RUNTIME_DIR=" + Quote(runtime) +
                              " PATH=/usr/bin:/bin " + environment + " " + Quote(LUMEVRA_PROGRAM) + " " + arguments +
                              " > " + Quote(out) + " 2> " + Quote(err);
  // std::system returns a wait status, not the exit code (on Linux, exit 2 arrives as 512), so it
  // is decoded below. It waits for the command, so both files are complete when read.
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFileBytes(out), ReadFileBytes(err)};
}

TEST(CommandLine, HelpAndVersionAnswerWithoutADisplay) {
  testing::TestFolders world;
  for (const char* option : {"--help", "-h"}) {
    const WizardRun run = RunWizard(world, option);
    EXPECT_EQ(run.exitCode, 0) << option;
    EXPECT_THAT(run.out, StartsWith("Usage: "));
    EXPECT_THAT(run.out, HasSubstr("--version"));
    EXPECT_EQ(run.err, "") << option;
  }
  for (const char* option : {"--version", "-v"}) {
    const WizardRun run = RunWizard(world, option);
    EXPECT_EQ(run.exitCode, 0) << option;
    EXPECT_EQ(run.out, "Lumevra 1.0\n") << option;
    EXPECT_EQ(run.err, "") << option;
  }
}

// Choosing Qt's xcb platform gives no display by itself, so that case gets the same message as an
// empty environment. A display that is named but cannot be opened has its own message.
TEST(CommandLine, WithoutADisplayTheWizardSaysSoInOneLine) {
  testing::TestFolders world;
  const struct {
    const char* environment;
    const char* message;
  } cases[] = {
      {"", "lumevra: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)\n"},
      {"DISPLAY=:97", "lumevra: the display :97 cannot be opened\n"},
      {"QT_QPA_PLATFORM=xcb",
       "lumevra: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)\n"},
  };
  for (const auto& c : cases) {
    const WizardRun run = RunWizard(world, "", c.environment);
    EXPECT_EQ(run.exitCode, 1) << c.environment << ": " << run.err;  // not a core dump
    EXPECT_EQ(run.err, c.message) << c.environment;
    EXPECT_EQ(run.out, "");
  }
  // A start that fails this way must leave no settings file behind.
  EXPECT_FALSE(FileExists(world.app() + "Lumevra.ini"));
}

TEST(CommandLine, UnknownOptionsAndFileNamesAreRefused) {
  testing::TestFolders world;
  const struct {
    const char* arguments;
    const char* message;
  } cases[] = {
      {"--bogus", "lumevra: Unknown option 'bogus'.\nTry \"lumevra --help\" for more information.\n"},
      {"book.opf",
       "lumevra: the wizard takes no file names (book.opf)\nTry \"lumevra --help\" for more information.\n"},
  };
  for (const auto& c : cases) {
    // The offscreen platform needs no display, so the refusal comes from the arguments; its exit
    // code 2 differs from the 1 of a missing display.
    const WizardRun run = RunWizard(world, c.arguments, "QT_QPA_PLATFORM=offscreen");
    EXPECT_EQ(run.exitCode, 2) << c.arguments;
    EXPECT_EQ(run.err, c.message) << c.arguments;
  }
}

}  // namespace
}  // namespace lumevra
