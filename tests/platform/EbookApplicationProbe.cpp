// Prints the desktop's application for ".lit" ebooks (or nothing); given an
// ebook's path, starts that application on it and prints the outcome. GIO
// reads the XDG folders once per process, so the tests ask a fresh process
// each time they have changed them.
#include <cstdio>
#include <string>

#include "platform/EbookApplication.h"

int main(int argc, char** argv) {
  if (argc == 2) {
    std::string error;
    const bool launched = lumevra::platform::LaunchEbookApplication(argv[1], error);
    std::printf("%s", launched ? "launched" : error.c_str());
    return 0;
  }
  std::printf("%s", lumevra::platform::EbookApplication().c_str());
  return 0;
}
