// Waiting for an flock(2) that another process may hold.
#pragma once

#include "platform/platform.h"

namespace qarix::emulated {

// Takes the exclusive lock on the descriptor, waiting at most the platform's lock bound;
// false, with the failure of `operation` on `object` recorded, when it cannot be had.
bool WaitForLock(int fd, TextView operation, TextView object);

}  // namespace qarix::emulated
