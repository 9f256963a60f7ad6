// Locks between processes: flock(2) on the lock file's host file. The kernel drops the
// lock when the process ends, however it ends, so a crashed run never blocks the next.
#include "platform/emulated/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/emulated/fault_injection.h"
#include "platform/emulated/paths.h"
#include "platform/emulated/system_error.h"
#include "platform/lock_wait.h"

namespace qarix::emulated {

int LockWithinBound(int fd) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + platform::LockWaitBound();
  // Short naps first: the usual holder is another run that finishes within milliseconds.
  auto nap = std::chrono::milliseconds(1);
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
    if (errno != EWOULDBLOCK && errno != EINTR) return errno;
    const auto now = Clock::now();
    if (now >= deadline) return EWOULDBLOCK;
    std::this_thread::sleep_for(std::min<Clock::duration>(nap, deadline - now));
    nap = std::min(nap * 2, std::chrono::milliseconds(50));
  }
}

bool WaitForLock(int fd, TextView operation, TextView object) {
  const int error = LockWithinBound(fd);
  if (error == 0) return true;
  if (error == EWOULDBLOCK) {
    platform::RecordFailure(operation, object, platform::kLockTimedOut);
  } else {
    RecordErrno(operation, object, error);
  }
  return false;
}

}  // namespace qarix::emulated

namespace qarix::platform {

struct FileLock {
  int fd = -1;
};

void FileLockRelease::operator()(FileLock* lock) const {
  if (lock == nullptr) return;
  ::close(lock->fd);  // closing the only descriptor releases the lock
  delete lock;
}

HeldLock LockFileExclusive(const Text& path) {
  const auto host = emulated::ResolvePath(path);
  if (!host) {
    RecordFailure(u"lock", path, u"invalid name");
    return nullptr;
  }
  if (emulated::InjectedFault()) {
    emulated::RecordErrno(u"lock", path, errno);
    return nullptr;
  }
  // Opened for reading only: a lock file marked read-only still serves as a lock. Owner-
  // only, so that no other user can open it to hold every run up; never through a
  // symbolic link, and never waiting on a FIFO for a writer.
  const int fd =
      ::open(host->c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) {
    emulated::RecordErrno(u"lock", path, errno);
    return nullptr;
  }
  emulated::NoteNamesChanged();
  HeldLock lock(new FileLock{fd});
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    RecordFailure(u"lock", path, u"not a file");
    return nullptr;
  }
  // A lock file an earlier version left open to others becomes owner-only; its read-only
  // attribute (the owner's write bit) stays as it was.
  if ((st.st_mode & 077) != 0) ::fchmod(fd, st.st_mode & 0700);
  if (!emulated::WaitForLock(fd, u"lock", path)) return nullptr;
  return lock;
}

}  // namespace qarix::platform
