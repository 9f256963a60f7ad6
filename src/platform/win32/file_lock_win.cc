// Locks between processes: LockFileEx on the lock file. The system drops the lock when
// the handle is closed or the process ends, however it ends.
#include "platform/win32/win.h"

namespace qarix::platform {

struct FileLock {
  HANDLE handle = INVALID_HANDLE_VALUE;
};

void FileLockRelease::operator()(FileLock* lock) const {
  if (lock == nullptr) return;
  CloseHandle(lock->handle);
  delete lock;
}

HeldLock LockFileExclusive(const Text& path) {
  // Read access suffices for a lock and works on a file marked read-only; sharing stays
  // open, so that a reader or another locker can open the file and wait its turn.
  const HANDLE handle = CreateFileW(win::W(win::SystemPath(path)), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return nullptr;
  OVERLAPPED at{};
  if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &at)) {
    CloseHandle(handle);
    return nullptr;
  }
  return HeldLock(new FileLock{handle});
}

}  // namespace qarix::platform
