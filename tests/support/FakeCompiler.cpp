// A stand-in for the ebook compiler, for the publishing tests. It honours
// the compiler's contract (the package path as the last argument, after
// "--epub" and "--log LOGFILE" or not; the ebook beside the package, and
// with --epub the EPUB too; the log where --log says, else "Tessarc.log" in
// its data folder: its own folder, or the user's data folder when its own
// cannot be written) and does what the file "fake_tessarc.mode" in its own
// folder says:
//   succeed   write the ebook and a log starting with [ERROR_NONE] (default)
//   fail      write the ebook and a log reporting an error
//   noebook   write a successful log but no ebook
//   noepub    like succeed, but with --epub the log warns that the EPUB
//             could not be made, and there is none
//   warn      like succeed, with two warnings in the log
//   crash     abort without writing anything
//   hold      like succeed, once the file "fake_tessarc.release" appears
//             in its data folder (record/running.txt says it is waiting,
//             after a few progress lines on standard output)
//   hang      wait until killed (its process id is in record/pid.txt)
// It records what it saw in "fake_tessarc.record/" in its data folder: its
// arguments, its current directory, a copy of the package, the names of
// the files beside the package, a copy of the created-with picture and the
// signal it gets should its parent end (pdeathsig.txt).
#include <sys/prctl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "util/DataFolder.h"
#include "util/EbookFiles.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteAll(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path self = fs::read_symlink("/proc/self/exe");
  const fs::path folder = self.parent_path();
  std::string mode = ReadAll(folder / "fake_tessarc.mode");
  while (!mode.empty() && (mode.back() == '\n' || mode.back() == '\r')) mode.pop_back();
  if (mode.empty()) mode = "succeed";

  const fs::path data = lumevra::DataFolderFor(folder.string() + "/");
  const fs::path record = data / "fake_tessarc.record";
  fs::create_directories(record);
  std::string arguments;
  for (int i = 1; i < argc; ++i) arguments += std::string(argv[i]) + "\n";
  WriteAll(record / "arguments.txt", arguments);
  WriteAll(record / "cwd.txt", fs::current_path().string() + "\n");
  int deathSignal = 0;
  prctl(PR_GET_PDEATHSIG, &deathSignal);
  WriteAll(record / "pdeathsig.txt", std::to_string(deathSignal) + "\n");
  fs::path logPath = data / lumevra::kCompilerLog;
  bool epub = false;
  int argument = 1;
  for (; argument < argc - 1; ++argument) {
    if (std::string(argv[argument]) == lumevra::kEpubOption)
      epub = true;
    else if (std::string(argv[argument]) == "--log" && argument + 1 < argc - 1)
      logPath = argv[++argument];
    else
      return 2;
  }
  if (argument != argc - 1) return 2;

  const fs::path package = argv[argc - 1];
  WriteAll(record / "package.opf", ReadAll(package));
  std::string names;
  for (const auto& entry : fs::directory_iterator(package.parent_path()))
    names += entry.path().filename().string() + "\n";
  WriteAll(record / "files.txt", names);
  if (fs::exists(package.parent_path() / "Lumevra_ad.jpg"))
    fs::copy_file(package.parent_path() / "Lumevra_ad.jpg", record / "Lumevra_ad.jpg",
                  fs::copy_options::overwrite_existing);

  if (mode == "crash") std::abort();
  if (mode == "hang") {
    WriteAll(record / "pid.txt", std::to_string(getpid()));
    for (;;) pause();
  }
  if (mode == "hold") {
    // Progress lines as the compiler writes them, the last one unfinished.
    std::cout << "progress documents 1/2 chapter1.htm\nsomething else\nprogress compress 40/100\n"
              << "progress documents 2/2 chapter two.htm\n"
              << std::flush;
    WriteAll(record / "running.txt", "waiting for fake_tessarc.release\n");
    while (!fs::exists(data / "fake_tessarc.release")) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }

  const fs::path ebook = package.parent_path() / (package.stem().string() + lumevra::kEbookExtension);
  if (mode != "noebook") WriteAll(ebook, "ITOLITLS fake ebook of " + package.filename().string());
  const fs::path epubBook = package.parent_path() / (package.stem().string() + lumevra::kEpubExtension);
  if (epub && mode != "noebook" && mode != "fail" && mode != "noepub")
    WriteAll(epubBook, "PK fake EPUB of " + package.filename().string());
  std::string log = mode == "fail" ? "[ERROR_PACKAGE]\r\nThe package could not be read.\r\n"
                                   : "[ERROR_NONE]\r\nThe ebook was made.\r\n";
  if (mode == "noepub" && epub)
    log += "1 warning: 1 problem in the EPUB edition.\r\nWarning: " + package.filename().string() +
           ": the EPUB could not be made: No space left on device.\r\n";
  if (mode == "warn")
    log +=
        "2 warnings: 2 links to files that are not in the ebook.\r\n"
        "Warning: ch1.htm, line 3: the link \"a.htm\" leads to a file that is not in the ebook.\r\n"
        "Warning: ch1.htm, line 4: the link \"b.htm\" leads to a file that is not in the ebook.\r\n";
  WriteAll(logPath, log);
  return mode == "fail" ? 1 : 0;
}
