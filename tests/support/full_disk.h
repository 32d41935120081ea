// A full disk for as long as the object lives: a file size limit makes every write past it
// fail as a full disk would (EFBIG). The signal the limit raises is ignored, so that the
// failure comes back from write() as it does on a real full disk.
#pragma once

#include <csignal>

#include <sys/resource.h>

namespace vesparo::test {

class FullDisk {
 public:
  // Files may still grow to `bytes`; ok() tells whether the limit could be set.
  explicit FullDisk(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    if (::getrlimit(RLIMIT_FSIZE, &old_) != 0) return;
    struct rlimit small = old_;
    small.rlim_cur = bytes;
    ok_ = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
  }
  ~FullDisk() {
    if (ok_) ::setrlimit(RLIMIT_FSIZE, &old_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  bool ok() const { return ok_; }

 private:
  struct rlimit old_ {};
  bool ok_ = false;
};

}  // namespace vesparo::test
