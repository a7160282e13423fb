// Prints the desktop's application for ".lit" ebooks, or with "--epub" for
// EPUB books (or nothing); given a book's path, starts that application on
// it and prints the outcome. GIO reads the XDG folders once per process, so
// the tests ask a fresh process each time they have changed them.
#include <cstdio>
#include <string>

#include "platform/EbookApplication.h"

int main(int argc, char** argv) {
  const bool epub = argc > 1 && std::string(argv[1]) == "--epub";
  if (epub) {
    --argc;
    ++argv;
  }
  if (argc == 2) {
    std::string error;
    const bool launched = epub ? lumevra::platform::LaunchEpubApplication(argv[1], error)
                               : lumevra::platform::LaunchEbookApplication(argv[1], error);
    std::printf("%s", launched ? "launched" : error.c_str());
    return 0;
  }
  std::printf("%s", (epub ? lumevra::platform::EpubApplication() : lumevra::platform::EbookApplication()).c_str());
  return 0;
}
