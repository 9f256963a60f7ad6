/*
 * Bounds how long a process waits for an exclusive flock. The bound is read once from
 * QARIXCFG_LOCK_WAIT_MS. LockWithinBound polls a non-blocking flock until it holds the lock or the
 * bound passes.
 */
#include "platform/emulated/lock_wait.h"

#include <sys/file.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace qarix::emulated {

namespace {

constexpr int kDefaultWaitMs = 10000;

}  // namespace

int LockWaitMilliseconds() {
  static const int wait = [] {
    const char* value = std::getenv("QARIXCFG_LOCK_WAIT_MS");
    if (value == nullptr || *value == '\0') return kDefaultWaitMs;
    char* end = nullptr;
    const long ms = std::strtol(value, &end, 10);
    // Trailing text, a negative value or more than a day falls back to 10000 ms. A value of 0
    // gives a single attempt and then EWOULDBLOCK.
    if (*end != '\0' || ms < 0 || ms > 24L * 3600 * 1000) return kDefaultWaitMs;
    return static_cast<int>(ms);
  }();
  return wait;
}

int LockWithinBound(int fd) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(LockWaitMilliseconds());
  // Short naps first: the usual holder is another run that finishes within milliseconds.
  auto nap = std::chrono::milliseconds(1);
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
    // An interrupted attempt is retried like contention.
    if (errno != EWOULDBLOCK && errno != EINTR) return errno;
    const auto now = Clock::now();
    if (now >= deadline) return EWOULDBLOCK;
    std::this_thread::sleep_for(std::min<Clock::duration>(nap, deadline - now));
    // Naps run 1, 2, 4 … 32 ms and are then held at 50 ms.
    nap = std::min(nap * 2, std::chrono::milliseconds(50));
  }
}

}  // namespace qarix::emulated
