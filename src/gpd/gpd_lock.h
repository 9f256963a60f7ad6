// Printers of one driver share its GPD file, while each printer's own lock guards only
// its settings folder: every change of a GPD file holds this lock from reading the file
// as its template to writing it back, so that no change overwrites another's.
#pragma once

#include "platform/platform.h"

namespace qarix {

// Waits (within the platform's bound) until this run alone may change the GPD file; null
// when its lock file beside it cannot be had, and then the file must not be changed.
platform::HeldLock LockGpdFile(const Text& gpdPath);

}  // namespace qarix
