// Makes a folder read-only the way an installed program folder is for its
// users, in a way that holds for root too: the folder is bind-mounted over
// itself read-only. The mount is made in a mount namespace of this process
// alone, so it never shows outside the test and goes with the process should
// the test crash; it is undone when the object goes.
//
// Mounting needs root (CAP_SYS_ADMIN): tests skip themselves when `problem()`
// says why it could not be done.
#pragma once

#include <string>

namespace lumevra::testing {

class ReadOnlyMount {
 public:
  explicit ReadOnlyMount(const std::string& folder);
  ~ReadOnlyMount();
  ReadOnlyMount(const ReadOnlyMount&) = delete;
  ReadOnlyMount& operator=(const ReadOnlyMount&) = delete;

  // Empty when the folder is read-only now; otherwise why it is not.
  const std::string& problem() const { return problem_; }

 private:
  std::string folder_;
  std::string problem_;
  bool mounted_ = false;
};

}  // namespace lumevra::testing
