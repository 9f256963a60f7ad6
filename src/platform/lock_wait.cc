#include "platform/lock_wait.h"

#include <cstdlib>

namespace qarix::platform {

std::chrono::milliseconds LockWaitBound() {
  static const std::chrono::milliseconds bound = [] {
    const char* value = std::getenv("QARIXCFG_LOCK_WAIT_MS");
    char* end = nullptr;
    const long n = value != nullptr ? std::strtol(value, &end, 10) : 0;
    // A typo must not turn the wait into none at all.
    return std::chrono::milliseconds(value != nullptr && *value != '\0' && *end == '\0' && n > 0
                                         ? n
                                         : 10000);
  }();
  return bound;
}

}  // namespace qarix::platform
