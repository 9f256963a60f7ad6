// Files: whole-file reads and atomic replaces, appends, attributes.
#include <string>

#include "platform/win32/win.h"

namespace qarix::win {

Text SystemPath(const Text& path) {
  Text out = path;
  for (char16_t& c : out) {
    if (c == u'/') c = u'\\';
  }
  return out;
}

Text FolderOf(const Text& path) {
  const auto slash = path.find_last_of(u'\\');
  return slash == Text::npos ? Text() : path.substr(0, slash);
}

bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = bytes.size() > 0x40000000u ? 0x40000000u : static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

bool IsReadOnlyFile(const Text& systemPath) {
  const DWORD attributes = GetFileAttributesW(W(systemPath));
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

std::optional<Text> CreateTemporaryBeside(const Text& target, FileHandle& file) {
  static unsigned counter = 0;
  const unsigned process = GetCurrentProcessId();
  for (int attempt = 0; attempt < 64; ++attempt) {
    Text name = target;
    for (const std::string& part : {std::string("."), std::to_string(process), std::string("-"),
                                    std::to_string(++counter), std::string(".tmp")}) {
      name.append(part.begin(), part.end());
    }
    file.handle = CreateFileW(W(name), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file.Valid()) return name;
    if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  return std::nullopt;
}

bool MoveOver(const Text& temporary, const Text& target) {
  if (MoveFileExW(W(temporary), W(target), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return true;
  }
  DeleteFileW(W(temporary));
  return false;
}

bool IsFolder(const Text& systemPath) {
  const DWORD attributes = GetFileAttributesW(W(systemPath));
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace qarix::win

namespace qarix::platform {

using namespace qarix::win;

std::optional<FileInfo> GetFileInfo(const Text& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(W(SystemPath(path)), GetFileExInfoStandard, &data)) {
    return std::nullopt;
  }
  FileInfo info;
  info.directory = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  info.readOnly = (data.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
  info.size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  return info;
}

bool SetReadOnly(const Text& path, bool readOnly) {
  const Text p = SystemPath(path);
  const DWORD attributes = GetFileAttributesW(W(p));
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  DWORD wanted = readOnly ? (attributes | FILE_ATTRIBUTE_READONLY)
                          : (attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
  if (wanted == attributes) return true;
  // FILE_ATTRIBUTE_NORMAL must stand alone; the value 0 means the same to the system.
  wanted &= ~static_cast<DWORD>(FILE_ATTRIBUTE_NORMAL);
  return SetFileAttributesW(W(p), wanted == 0 ? FILE_ATTRIBUTE_NORMAL : wanted) != FALSE;
}

bool CreateFolder(const Text& path) {
  return CreateDirectoryW(W(SystemPath(path)), nullptr) != FALSE;
}

std::optional<Bytes> ReadWholeFile(const Text& path) {
  FileHandle file(CreateFileW(W(SystemPath(path)), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) return std::nullopt;
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.handle, &size) || size.QuadPart < 0) return std::nullopt;
  Bytes bytes;
  try {
    bytes.resize(static_cast<std::size_t>(size.QuadPart));
  } catch (...) {
    return std::nullopt;
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    const std::size_t left = bytes.size() - done;
    const DWORD chunk = left > 0x40000000u ? 0x40000000u : static_cast<DWORD>(left);
    DWORD read = 0;
    if (!ReadFile(file.handle, bytes.data() + done, chunk, &read, nullptr)) return std::nullopt;
    if (read == 0) break;  // the file shrank under us: keep what is there
    done += read;
  }
  bytes.resize(done);
  return bytes;
}

bool ReplaceWholeFile(const Text& path, std::string_view bytes) {
  const Text target = SystemPath(path);
  if (IsFolder(target) || IsReadOnlyFile(target)) return false;
  FileHandle file;
  const auto temporary = CreateTemporaryBeside(target, file);
  if (!temporary) return false;
  bool ok = WriteAll(file.handle, bytes) && FlushFileBuffers(file.handle);
  ok = file.Close() && ok;
  if (!ok) {
    DeleteFileW(W(*temporary));
    return false;
  }
  return MoveOver(*temporary, target);
}

bool CreateNewFile(const Text& path, std::string_view bytes) {
  const Text p = SystemPath(path);
  FileHandle file(CreateFileW(W(p), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) return false;
  bool ok = WriteAll(file.handle, bytes) && FlushFileBuffers(file.handle);
  ok = file.Close() && ok;
  if (!ok) DeleteFileW(W(p));  // never leave a half-written new file behind
  return ok;
}

bool CopyWholeFile(const Text& from, const Text& to) {
  // Through a temporary file like every other whole-file write, so that a reader of the
  // target never sees half a copy; the copy is writable whatever the source was.
  const auto bytes = ReadWholeFile(from);
  return bytes && ReplaceWholeFile(to, *bytes);
}

bool AppendToFile(const Text& path, std::string_view bytes, bool* created) {
  if (created) *created = false;
  const Text p = SystemPath(path);
  if (IsFolder(p) || IsReadOnlyFile(p)) return false;
  // Opened without sharing, so entries of two processes never interleave. A writer that
  // finds the file busy waits for its turn (a few seconds at most) instead of losing
  // its entry.
  FileHandle file;
  for (int attempt = 0; attempt < 200; ++attempt) {
    file.handle = CreateFileW(W(p), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file.Valid() || GetLastError() != ERROR_SHARING_VIOLATION) break;
    Sleep(15);
  }
  if (!file.Valid()) return false;
  if (created) *created = GetLastError() != ERROR_ALREADY_EXISTS;
  LARGE_INTEGER zero{};
  if (!SetFilePointerEx(file.handle, zero, nullptr, FILE_END)) return false;
  const bool ok = WriteAll(file.handle, bytes);
  return file.Close() && ok;
}

bool RemoveFile(const Text& path) {
  const Text p = SystemPath(path);
  if (IsReadOnlyFile(p)) return false;
  return DeleteFileW(W(p)) != FALSE;
}

bool RestrictToOwner(const Text& path) {
  // The file keeps the permissions it inherits from its folder: the product's other
  // components, possibly running under other accounts, must be able to read it.
  const auto info = GetFileInfo(path);
  return info && !info->directory;
}

}  // namespace qarix::platform
