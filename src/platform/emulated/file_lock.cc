// Locks between processes: flock(2) on the lock file's host file. The kernel drops the
// lock when the process ends, however it ends, so a crashed run never blocks the next.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/emulated/fault_injection.h"
#include "platform/emulated/paths.h"
#include "platform/platform.h"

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
  if (!host || emulated::InjectedFault()) return nullptr;
  // Opened for reading only: a lock file marked read-only still serves as a lock.
  const int fd = ::open(host->c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return nullptr;
  emulated::NoteNamesChanged();
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) {
      ::close(fd);
      return nullptr;
    }
  }
  return HeldLock(new FileLock{fd});
}

}  // namespace qarix::platform
