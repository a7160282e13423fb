#include "support/TestBook.h"

#include <filesystem>

#include "publish/Publication.h"

namespace lumevra::testing {

namespace fs = std::filesystem;

namespace {

// Copies `program`, which lies beside the running test, into the program
// folder as its compiler.
void InstallCompiler(const TestFolders& world, const std::string& program) {
  // Resolved from the running binary, so the current folder does not matter.
  const fs::path tests = fs::read_symlink("/proc/self/exe").parent_path();
  fs::copy_file(tests / program, world.app() + "Tessarc", fs::copy_options::overwrite_existing);
}

}  // namespace

std::string BookErrorLog(const TestFolders& world) { return ErrorLogPath(world.documents(), kBookName); }

void InstallRealCompiler(const TestFolders& world) { InstallCompiler(world, "Tessarc"); }

void InstallFakeCompiler(const TestFolders& world, const std::string& mode) {
  InstallCompiler(world, "fake_tessarc");
  world.Write(world.app() + "fake_tessarc.mode", mode);
}

std::string FakeCompilerRecord(const TestFolders& world) { return world.app() + "fake_tessarc.record/"; }

}  // namespace lumevra::testing
