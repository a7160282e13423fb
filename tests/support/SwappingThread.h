// A thread that keeps swapping one name between the user's own file and
// things a reader must never follow or read through it: a link to a file
// outside the folder, a named pipe, a link to a device. Every swap is one
// rename, so the name always exists. It runs a bounded number of rounds and
// then puts the user's file back.
#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace lumevra::testing {

class SwappingThread {
 public:
  // `path` holds the user's file (its content is kept); `outside` is a file
  // outside the folder whose bytes must never be read through `path`.
  SwappingThread(std::string path, std::string outside, int rounds);
  ~SwappingThread();  // waits for the rounds to end

  bool Done() const { return done_.load(); }
  void Join();

 private:
  void Run(int rounds);

  std::string path_;
  std::string outside_;
  std::atomic<bool> done_{false};
  std::thread thread_;
};

}  // namespace lumevra::testing
