// Locks between processes: LockFileEx on the lock file. The system drops the lock when
// the handle is closed or the process ends, however it ends.
#include <chrono>

#include "platform/lock_wait.h"
#include "platform/win32/system_error.h"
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

namespace {

// Asks again and again rather than waiting inside LockFileEx, which would wait for ever
// on a run that stopped holding the lock.
bool WaitForLock(HANDLE handle, const Text& path) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + LockWaitBound();
  for (;;) {
    OVERLAPPED at{};
    if (LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD,
                   MAXDWORD, &at)) {
      return true;
    }
    const DWORD error = GetLastError();
    if (error != ERROR_LOCK_VIOLATION && error != ERROR_IO_PENDING) {
      win::RecordWin32Error(u"lock", path, error);
      return false;
    }
    if (Clock::now() >= deadline) {
      RecordFailure(u"lock", path, kLockTimedOut);
      return false;
    }
    Sleep(20);
  }
}

}  // namespace

HeldLock LockFileExclusive(const Text& path) {
  // Read access suffices for a lock and works on a file marked read-only; sharing stays
  // open, so that a reader or another locker can open the file and wait its turn. A link
  // in the lock file's place is opened as itself, never followed to create a file.
  const HANDLE handle = CreateFileW(win::W(win::SystemPath(path)), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    win::RecordWin32Error(u"lock", path, GetLastError());
    return nullptr;
  }
  HeldLock lock(new FileLock{handle});
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(handle, &info)) {
    win::RecordWin32Error(u"lock", path, GetLastError());
    return nullptr;
  }
  if ((info.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) != 0 ||
      GetFileType(handle) != FILE_TYPE_DISK) {
    RecordFailure(u"lock", path, u"not a file");
    return nullptr;
  }
  if (!WaitForLock(handle, path)) return nullptr;
  return lock;
}

}  // namespace qarix::platform
