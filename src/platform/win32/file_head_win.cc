// The first bytes of a file: enough to tell a text file's encoding, or to read a text only
// as far as it is used, whatever the file's size.
#include <algorithm>

#include "platform/win32/system_error.h"
#include "platform/win32/win.h"

namespace qarix::platform {

using win::FileHandle;
using win::SystemPath;
using win::W;

std::optional<Bytes> ReadFileHead(const Text& path, std::size_t count) {
  FileHandle file(CreateFileW(W(SystemPath(path)), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) {
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
      win::RecordWin32Error(u"read", path, error);
    return std::nullopt;
  }
  // Only files on disk: a pipe or device would block or never end.
  if (GetFileType(file.handle) != FILE_TYPE_DISK) return std::nullopt;
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.handle, &size) || size.QuadPart < 0) return std::nullopt;
  const auto total = static_cast<unsigned long long>(size.QuadPart);
  Bytes bytes(static_cast<std::size_t>(std::min<unsigned long long>(count, total)), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const std::size_t left = bytes.size() - done;
    const DWORD chunk = left > 0x40000000u ? 0x40000000u : static_cast<DWORD>(left);
    DWORD read = 0;
    if (!ReadFile(file.handle, bytes.data() + done, chunk, &read, nullptr)) {
      win::RecordWin32Error(u"read", path, GetLastError());
      return std::nullopt;
    }
    if (read == 0) break;  // the file shrank meanwhile
    done += read;
  }
  bytes.resize(done);
  return bytes;
}

}  // namespace qarix::platform
