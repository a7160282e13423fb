// Prints the desktop's application for ".lit" ebooks, or with "--epub" for
// EPUB books (or nothing); given a book's path, starts that application on
// it and prints the outcome (with --watch first: how it ended). GIO reads the XDG folders once per process, so
// the tests ask a fresh process each time they have changed them.
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>

#include "platform/EbookApplication.h"

int main(int argc, char** argv) {
  const bool watch = argc > 1 && std::string(argv[1]) == "--watch";
  if (watch) {
    --argc;
    ++argv;
  }
  const bool epub = argc > 1 && std::string(argv[1]) == "--epub";
  if (epub) {
    --argc;
    ++argv;
  }
  if (argc == 2) {
    std::string error;
    lumevra::platform::StartedApplication started;
    const bool launched = epub ? lumevra::platform::LaunchEpubApplication(argv[1], started, error)
                               : lumevra::platform::LaunchEbookApplication(argv[1], started, error);
    if (!launched) {
      std::printf("%s", error.c_str());
      return 0;
    }
    // With --watch, waits for the application's end and prints how it ended.
    if (watch) {
      std::optional<std::string> failure;
      while (!(failure = lumevra::platform::StartedApplicationFailure(started)))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      std::printf("%s", failure->empty() ? "ended well" : failure->c_str());
      return 0;
    }
    lumevra::platform::ReleaseStartedApplication(started);
    std::printf("launched");
    return 0;
  }
  std::printf("%s", (epub ? lumevra::platform::EpubApplication() : lumevra::platform::EbookApplication()).c_str());
  return 0;
}
