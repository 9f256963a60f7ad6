// How long a run waits for a lock another process holds before it gives up: a stopped
// run, or anyone who can open the lock file, must not hang every later run for ever.
#pragma once

#include <chrono>

namespace qarix::platform {

// About ten seconds; QARIXCFG_LOCK_WAIT_MS (a positive number of milliseconds) sets
// another bound, so that tests of a held lock need not wait that long.
std::chrono::milliseconds LockWaitBound();

// The reason recorded when the bound passes.
inline constexpr char16_t kLockTimedOut[] = u"timed out waiting for another process";

}  // namespace qarix::platform
