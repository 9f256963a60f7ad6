// The emulated machine's failures in the words Windows would use.
#pragma once

#include "platform/platform.h"

namespace qarix::emulated {

// The reason an errno value gives, as a user would read it ("access denied", "disk full").
Text ErrnoReason(int error);

// Records the failure of `operation` on the Windows path `object` with errno `error`.
void RecordErrno(TextView operation, TextView object, int error);

}  // namespace qarix::emulated
