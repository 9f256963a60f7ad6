// Runs that change the same printer take turns from loading its settings to saving them,
// so that no run writes its stale copy of a file over another run's change.
#pragma once

#include "platform/platform.h"

namespace qarix {

// Waits (about ten seconds at most) until this run alone may change the printer's
// settings; held until dropped.
// Null when the lock file beside the settings cannot be had: then no change can be made
// safely (nor, most likely, at all).
platform::HeldLock LockPrinterSettings(const Text& printer);

}  // namespace qarix
