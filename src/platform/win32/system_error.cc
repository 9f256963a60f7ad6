/*
 * Turns Win32 error codes into short reason texts and records them as the platform's last failure.
 * A few common codes get fixed words from a table, and any other code gets the system's own
 * message with its trailing punctuation and line end removed.
 */
#include "platform/win32/system_error.h"

namespace qarix::win {
namespace {

struct ErrorWords {
  DWORD error;
  const char16_t* words;
};

// Several codes share one phrase, so both disk-full codes read the same. A code that is not listed
// falls through to FormatMessageW.
constexpr ErrorWords kWords[] = {
    {ERROR_ACCESS_DENIED, u"access denied"},
    {ERROR_FILE_NOT_FOUND, u"not found"},
    {ERROR_PATH_NOT_FOUND, u"path not found"},
    {ERROR_DISK_FULL, u"disk full"},
    {ERROR_HANDLE_DISK_FULL, u"disk full"},
    {ERROR_ALREADY_EXISTS, u"already exists"},
    {ERROR_FILE_EXISTS, u"already exists"},
    {ERROR_SHARING_VIOLATION, u"in use by another process"},
    {ERROR_LOCK_VIOLATION, u"in use by another process"},
    {ERROR_NOT_ENOUGH_MEMORY, u"not enough memory"},
    {ERROR_OUTOFMEMORY, u"not enough memory"},
    {ERROR_INVALID_PRINTER_NAME, u"no such printer"},
};

}  // namespace

Text Win32Reason(DWORD error) {
  for (const auto& w : kWords) {
    if (w.error == error) return w.words;
  }
  wchar_t* buffer = nullptr;
  // The system allocates the buffer itself, and LocalFree releases it. Language 0 lets the system
  // choose the language of the message.
  const DWORD n = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  Text text = n ? FromW(buffer, n) : Text();
  if (buffer) LocalFree(buffer);
  // Trailing CR, LF, periods and spaces are removed together, so "Text.\r\n" becomes "Text".
  while (!text.empty() && (text.back() == u'\n' || text.back() == u'\r' || text.back() == u'.' ||
                           text.back() == u' '))
    text.pop_back();
  // An unknown code, or a message that was nothing but trailing characters, gives "system error
  // 1234" for code 1234.
  if (text.empty()) {
    const std::string code = "system error " + std::to_string(error);
    text.assign(code.begin(), code.end());
  }
  return text;
}

void RecordWin32Error(TextView operation, TextView object, DWORD error) {
  platform::RecordFailure(operation, object, Win32Reason(error));
}

}  // namespace qarix::win
