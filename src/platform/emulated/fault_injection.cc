#include "platform/emulated/fault_injection.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace qarix::emulated {

namespace {

// 0 when the switch is unset or not a positive number: a typo must not fail a real run.
long PositiveSwitch(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return 0;
  char* end = nullptr;
  const long n = std::strtol(value, &end, 10);
  return *end == '\0' && n > 0 ? n : 0;
}

}  // namespace

bool InjectedFault() {
  static const long failAt = PositiveSwitch("QARIXCFG_FAIL_AT");
  static const long delay = PositiveSwitch("QARIXCFG_IO_DELAY_MS");
  static std::atomic<long> count{0};
  if (delay > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
  if (failAt == 0) return false;
  if (++count != failAt) return false;
  // Tells a test that the fault was reached (a run may recover from it and succeed).
  static const char kNote[] = "qarixcfg: injected file fault\n";
  if (::write(2, kNote, sizeof kNote - 1) < 0) {
    // Nothing more can be said when standard error is gone.
  }
  errno = ENOSPC;
  return true;
}

}  // namespace qarix::emulated
