/*
 * Changes what one path names from a background thread, cycling through a link, a pipe and a
 * device. The constructor starts the thread, `Done` can be polled without blocking, and the
 * destructor joins, so the strings outlive the loop that uses them.
 */
#include "support/SwappingThread.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace lumevra::testing {

SwappingThread::SwappingThread(std::string path, std::string outside, int rounds)
    : path_(std::move(path)), outside_(std::move(outside)) {
  // Started in the body, once the strings and `done_` are initialized, because `Run` uses them at
  // once.
  thread_ = std::thread([this, rounds] { Run(rounds); });
}

SwappingThread::~SwappingThread() { Join(); }

void SwappingThread::Join() {
  if (thread_.joinable()) thread_.join();
}

void SwappingThread::Run(int rounds) {
  const std::string kept = path_ + ".kept";
  const std::string spare = path_ + ".spare";
  // The user's file waits under another name while the strangers take its place.
  ::link(path_.c_str(), kept.c_str());
  for (int round = 0; round < rounds; ++round) {
    ::unlink(spare.c_str());
    switch (round % 3) {
      case 0:
        ::symlink(outside_.c_str(), spare.c_str());
        break;
      case 1:
        ::mkfifo(spare.c_str(), 0600);
        break;
      default:
        ::symlink("/dev/zero", spare.c_str());
        break;
    }
    std::rename(spare.c_str(), path_.c_str());
    ::link(kept.c_str(), spare.c_str());
    std::rename(spare.c_str(), path_.c_str());
  }
  ::unlink(spare.c_str());
  ::unlink(kept.c_str());
  done_.store(true);
}

}  // namespace lumevra::testing
