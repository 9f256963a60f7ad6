// Console and debugger output of the emulated machine.
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/emulated/host_files.h"
#include "platform/platform.h"
#include "platform/unicode.h"

namespace qarix::platform {

// Straight to the descriptor, so nothing waits in a buffer when the program ends or
// another stream is written in between.
void WriteStdout(TextView text) { emulated::WriteAll(STDOUT_FILENO, Utf16ToUtf8(text)); }
void WriteStderr(TextView text) { emulated::WriteAll(STDERR_FILENO, Utf16ToUtf8(text)); }

void WaitForKey() {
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
  emulated::WriteAll(STDERR_FILENO, Utf16ToUtf8(text) + "\n");
}

}  // namespace qarix::platform
