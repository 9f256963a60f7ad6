// Console output, the key read of the examples text, and the debugger output.
#include <conio.h>

#include "platform/unicode.h"
#include "platform/win32/win.h"

namespace qarix::platform {

using namespace qarix::win;

namespace {

bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

// A pipe or a file gets the lines as a Windows program writes them, in UTF-8 (what scripts
// reading the output expect whatever the console's code page) with CR LF line ends.
std::string RedirectedBytes(TextView text) {
  Text lines;
  lines.reserve(text.size() + text.size() / 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r')) lines += u'\r';
    lines += text[i];
  }
  return Utf16ToUtf8(lines);
}

// A console shows the text as it stands.
void WriteTo(DWORD which, TextView text) {
  if (text.empty()) return;
  const HANDLE handle = GetStdHandle(which);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return;
  if (IsConsole(handle)) {
    const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
    std::size_t left = text.size();
    while (left > 0) {
      const DWORD chunk = left > 8192 ? 8192 : static_cast<DWORD>(left);
      DWORD written = 0;
      if (!WriteConsoleW(handle, wide, chunk, &written, nullptr) || written == 0) return;
      wide += written;
      left -= written;
    }
    return;
  }
  WriteAll(handle, RedirectedBytes(text));
}

}  // namespace

void WriteStdout(TextView text) { WriteTo(STD_OUTPUT_HANDLE, text); }
void WriteStderr(TextView text) { WriteTo(STD_ERROR_HANDLE, text); }

std::optional<Bytes> ReadStdin() {
  const HANDLE handle = GetStdHandle(STD_INPUT_HANDLE);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return std::nullopt;
  Bytes all;
  char buffer[65536];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(handle, buffer, sizeof buffer, &got, nullptr)) {
      // The writing end of a pipe closed: that is the end of the input.
      if (GetLastError() == ERROR_BROKEN_PIPE) return all;
      return std::nullopt;
    }
    if (got == 0) return all;
    all.append(buffer, got);
  }
}

void WaitForKey() {
  // Only a person at a console can press a key; redirected or absent input never blocks.
  if (!IsConsole(GetStdHandle(STD_INPUT_HANDLE))) return;
  const wint_t key = _getwch();
  // Function and arrow keys arrive as two codes; take the second as well.
  if (key == 0 || key == 0xE0) _getwch();
}

void DebugOutput(TextView text) {
  const Text terminated(text);
  OutputDebugStringW(W(terminated));
  // QARIXCFG_DEBUG also shows the messages on standard error, one line each, for whoever
  // has no debugger at hand (and for the tests, as on the emulated machine).
  wchar_t flag[2] = {};
  if (GetEnvironmentVariableW(L"QARIXCFG_DEBUG", flag, 2) == 0) return;
  while (!text.empty() && (text.back() == u'\n' || text.back() == u'\r')) text.remove_suffix(1);
  WriteStderr(Text(text) + u"\n");
}

}  // namespace qarix::platform
