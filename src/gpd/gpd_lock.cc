/*
 * Locks the path with ".lock" appended; an empty path gives null.
 */
#include "gpd/gpd_lock.h"

namespace qarix {

platform::HeldLock LockGpdFile(const Text& gpdPath) {
  if (gpdPath.empty()) return nullptr;
  return platform::LockFileExclusive(gpdPath + u".lock");
}

}  // namespace qarix
