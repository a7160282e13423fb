// How much resident memory a piece of work needs at its peak, measured in a
// child process, whose peak is its own and starts from the parent's state.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define LUMEVRA_PEAKS_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMEVRA_PEAKS_SANITIZED 1
#endif
#endif

namespace lumevra::testing {

// AddressSanitizer shadows every byte and keeps freed memory in quarantine,
// so a peak measured under it is not the program's own: tests that hold a
// peak to a bound skip there.
#ifdef LUMEVRA_PEAKS_SANITIZED
inline constexpr bool kPeaksAreThePrograms = false;
#else
inline constexpr bool kPeaksAreThePrograms = true;
#endif

// The most resident memory (VmHWM, kB) this process has had since the
// last reset.
inline long PeakKilobytesSoFar() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
  return -1;
}

// Runs `work` in a child and returns by how many kB its peak rose above
// the memory it started with; -1 when `work` failed (returned false) or
// the child ended without a report.
inline long PeakGrowthKilobytes(const std::function<bool()>& work) {
  int report[2];
  if (::pipe(report) != 0) return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
    const long before = PeakKilobytesSoFar();
    const long grown = work() ? PeakKilobytesSoFar() - before : -1;
    [[maybe_unused]] const ssize_t written = ::write(report[1], &grown, sizeof grown);
    ::_exit(0);
  }
  ::close(report[1]);
  long grown = -1;
  const ssize_t got = ::read(report[0], &grown, sizeof grown);
  ::close(report[0]);
  ::waitpid(child, nullptr, 0);
  return got == static_cast<ssize_t>(sizeof grown) ? grown : -1;
}

}  // namespace lumevra::testing
