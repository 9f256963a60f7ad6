// Waiting for an flock(2) that another process may hold.
#pragma once

#include "platform/platform.h"

namespace qarix::emulated {

// flock(fd, LOCK_EX), giving up after the platform's lock bound: 0 when held, else the
// errno (EWOULDBLOCK when another process kept the lock for the whole wait).
int LockWithinBound(int fd);

// LockWithinBound, with the failure of `operation` on `object` recorded when the lock
// cannot be had.
bool WaitForLock(int fd, TextView operation, TextView object);

}  // namespace qarix::emulated
