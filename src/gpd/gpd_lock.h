// Changes of one GPD file take turns, whichever printer (sharing that driver file) asks.
#pragma once

#include "platform/platform.h"

namespace qarix {

// Held until dropped; null when the lock beside the GPD file cannot be had.
inline platform::HeldLock LockGpdFile(const Text& gpdPath) {
  return platform::LockFileExclusive(gpdPath + u".lock");
}

}  // namespace qarix
