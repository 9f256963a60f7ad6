// Console and debugger output of the emulated machine.
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/emulated/host_files.h"
#include "platform/platform.h"
#include "platform/unicode.h"

namespace qarix::platform {

namespace {

// Standard output is gathered and written in large pieces (a report is a hundred lines);
// it is written out before anything goes to standard error, before a key is awaited and
// when the program ends, so nothing is lost or reordered.
std::string& PendingStdout() {
  static std::string pending;
  return pending;
}

void FlushStdout() {
  std::string& pending = PendingStdout();
  if (pending.empty()) return;
  emulated::WriteAll(STDOUT_FILENO, pending);
  pending.clear();
}

}  // namespace

void WriteStdout(TextView text) {
  // The buffer exists before the flush is registered, so it is flushed before it is gone.
  std::string& pending = PendingStdout();
  static const bool registered = std::atexit(FlushStdout) == 0;
  pending += Utf16ToUtf8(text);
  if (!registered || pending.size() >= 64 * 1024) FlushStdout();
}

void WriteStderr(TextView text) {
  FlushStdout();
  emulated::WriteAll(STDERR_FILENO, Utf16ToUtf8(text));
}

std::optional<Bytes> ReadStdin() {
  Bytes all;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (got == 0) return all;
    if (got < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    all.append(buffer, static_cast<std::size_t>(got));
  }
}

void WaitForKey() {
  FlushStdout();
  if (!::isatty(STDIN_FILENO)) return;
  termios saved{};
  if (::tcgetattr(STDIN_FILENO, &saved) != 0) return;
  termios raw = saved;
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  char key = 0;
  while (::read(STDIN_FILENO, &key, 1) < 0 && errno == EINTR) {
  }
  ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
}

void DebugOutput(TextView text) {
  const char* enabled = std::getenv("QARIXCFG_DEBUG");
  if (enabled == nullptr || *enabled == '\0') return;
  // One line per message, whether or not the caller ended it.
  while (!text.empty() && (text.back() == u'\n' || text.back() == u'\r')) {
    text.remove_suffix(1);
  }
  FlushStdout();
  emulated::WriteAll(STDERR_FILENO, Utf16ToUtf8(text) + "\n");
}

}  // namespace qarix::platform
