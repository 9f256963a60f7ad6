// How long a run waits for a lock another process holds. A stopped run, or any local user
// who can open a lock file, must not make every later run hang: past the bound the change
// fails with its reason. QARIXCFG_LOCK_WAIT_MS shortens (or lengthens) the default 10 s.
#pragma once

namespace qarix::emulated {

// The bound in milliseconds: QARIXCFG_LOCK_WAIT_MS when it is a decimal number, else 10000.
int LockWaitMilliseconds();

// flock(fd, LOCK_EX), giving up after LockWaitMilliseconds(). 0 when held, else the errno
// (EWOULDBLOCK when another process kept the lock for the whole wait).
int LockWithinBound(int fd);

}  // namespace qarix::emulated
