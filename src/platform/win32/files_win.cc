// Files: whole-file reads and atomic replaces, appends, attributes.
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>

#include "platform/temporary_name.h"
#include "platform/win32/system_error.h"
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

namespace {

Text FileNameOf(const Text& path) {
  const auto slash = path.find_last_of(u'\\');
  return slash == Text::npos ? path : path.substr(slash + 1);
}

// Whether the process that wrote a temporary has ended: OpenProcess fails for a process
// id that no process has (and succeeds, or is refused access, for a live one).
bool ProcessGone(unsigned long pid) {
  const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
  if (process != nullptr) {
    CloseHandle(process);
    return false;
  }
  return GetLastError() == ERROR_INVALID_PARAMETER;
}

// The first time this process writes into a folder, the temporaries that runs killed
// mid-write left there go: one may hold a password.
void SweepDeadTemporaries(const Text& folder) {
  static std::set<Text> swept;
  if (folder.empty() || !swept.insert(folder).second) return;
  const DWORD saved = GetLastError();
  WIN32_FIND_DATAW found{};
  const HANDLE search = FindFirstFileW(W(folder + u"\\.*"), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const Text name = FromW(found.cFileName);
      const auto writer = platform::TemporaryWriter(name);
      const DWORD skip = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
      if (writer && (found.dwFileAttributes & skip) == 0 && ProcessGone(*writer)) {
        DeleteFileW(W(folder + u"\\" + name));
      }
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
  SetLastError(saved);
}

}  // namespace

std::optional<Text> CreateTemporaryBeside(const Text& target, FileHandle& file) {
  static unsigned counter = 0;
  const Text folder = FolderOf(target);
  SweepDeadTemporaries(folder);
  const unsigned long process = GetCurrentProcessId();
  for (int attempt = 0; attempt < 64; ++attempt) {
    const Text temporary = platform::TemporaryName(FileNameOf(target), process, counter++);
    const Text name = folder.empty() ? temporary : folder + u"\\" + temporary;
    file.handle = CreateFileW(W(name), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file.Valid()) return name;
    if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  RecordWin32Error(u"create", target, GetLastError());
  return std::nullopt;
}

bool MoveOver(const Text& temporary, const Text& target, bool replace) {
  const DWORD flags = MOVEFILE_WRITE_THROUGH | (replace ? MOVEFILE_REPLACE_EXISTING : 0);
  if (MoveFileExW(W(temporary), W(target), flags)) return true;
  RecordWin32Error(replace ? u"replace" : u"create", target, GetLastError());
  DeleteFileW(W(temporary));
  return false;
}

bool ReplaceRefused(const Text& systemPath) {
  if (IsFolder(systemPath)) {
    platform::RecordFailure(u"replace", systemPath, u"is a folder");
  } else if (IsReadOnlyFile(systemPath)) {
    platform::RecordFailure(u"replace", systemPath, u"access denied (read-only)");
  } else {
    return false;
  }
  return true;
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
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    RecordWin32Error(u"change attributes of", path, GetLastError());
    return false;
  }
  // SetFileAttributesW acts on what a link points to, which may be anywhere.
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    RecordFailure(u"change attributes of", path, u"is a symbolic link");
    return false;
  }
  DWORD wanted = readOnly ? (attributes | FILE_ATTRIBUTE_READONLY)
                          : (attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
  if (wanted == attributes) return true;
  // FILE_ATTRIBUTE_NORMAL must stand alone; the value 0 means the same to the system.
  wanted &= ~static_cast<DWORD>(FILE_ATTRIBUTE_NORMAL);
  if (SetFileAttributesW(W(p), wanted == 0 ? FILE_ATTRIBUTE_NORMAL : wanted)) return true;
  RecordWin32Error(u"change attributes of", path, GetLastError());
  return false;
}

bool CreateFolder(const Text& path) {
  if (CreateDirectoryW(W(SystemPath(path)), nullptr)) return true;
  if (GetLastError() != ERROR_ALREADY_EXISTS) RecordWin32Error(u"create", path, GetLastError());
  return false;
}

namespace {

// The whole file, or its first `limit` bytes.
std::optional<Bytes> ReadUpTo(const Text& path, std::size_t limit) {
  FileHandle file(CreateFileW(W(SystemPath(path)), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) {
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) {
      RecordWin32Error(u"read", path, error);
    }
    return std::nullopt;
  }
  // Only a file on disk: a pipe or a device would keep the run waiting.
  if (GetFileType(file.handle) != FILE_TYPE_DISK) {
    RecordFailure(u"read", path, u"not a file");
    return std::nullopt;
  }
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.handle, &size) || size.QuadPart < 0) {
    RecordWin32Error(u"read", path, GetLastError());
    return std::nullopt;
  }
  Bytes bytes;
  try {
    bytes.resize(static_cast<std::size_t>(
        std::min<unsigned long long>(static_cast<unsigned long long>(size.QuadPart), limit)));
  } catch (...) {
    RecordWin32Error(u"read", path, ERROR_NOT_ENOUGH_MEMORY);
    return std::nullopt;
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    const std::size_t left = bytes.size() - done;
    const DWORD chunk = left > 0x40000000u ? 0x40000000u : static_cast<DWORD>(left);
    DWORD read = 0;
    if (!ReadFile(file.handle, bytes.data() + done, chunk, &read, nullptr)) {
      RecordWin32Error(u"read", path, GetLastError());
      return std::nullopt;
    }
    if (read == 0) break;  // the file shrank under us: keep what is there
    done += read;
  }
  bytes.resize(done);
  return bytes;
}

}  // namespace

std::optional<Bytes> ReadWholeFile(const Text& path) { return ReadUpTo(path, SIZE_MAX); }

std::optional<Bytes> ReadFileHead(const Text& path, std::size_t count) {
  return ReadUpTo(path, count);
}

namespace {

// Writes the bytes into a new temporary beside the target and moves it into place,
// replacing what is there or only while nothing is.
bool WriteThroughTemporary(const Text& target, std::string_view bytes, bool replace) {
  FileHandle file;
  const auto temporary = CreateTemporaryBeside(target, file);
  if (!temporary) return false;
  bool ok = WriteAll(file.handle, bytes) && FlushFileBuffers(file.handle);
  const DWORD error = GetLastError();
  ok = file.Close() && ok;
  if (!ok) {
    RecordWin32Error(replace ? u"replace" : u"create", target, error);
    DeleteFileW(W(*temporary));
    return false;
  }
  return MoveOver(*temporary, target, replace);
}

}  // namespace

bool ReplaceWholeFile(const Text& path, std::string_view bytes) {
  const Text target = SystemPath(path);
  return !ReplaceRefused(target) && WriteThroughTemporary(target, bytes, true);
}

bool CreateNewFile(const Text& path, std::string_view bytes) {
  // Written whole beside the file first: a reader never sees half of it, and a file that
  // appeared meanwhile is never replaced.
  return WriteThroughTemporary(SystemPath(path), bytes, false);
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
  if (IsFolder(p) || IsReadOnlyFile(p)) {
    RecordFailure(u"write", path, IsFolder(p) ? u"is a folder" : u"access denied (read-only)");
    return false;
  }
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
  if (!file.Valid()) {
    RecordWin32Error(u"write", path, GetLastError());
    return false;
  }
  if (created) *created = GetLastError() != ERROR_ALREADY_EXISTS;
  LARGE_INTEGER zero{};
  bool ok = SetFilePointerEx(file.handle, zero, nullptr, FILE_END) && WriteAll(file.handle, bytes);
  const DWORD error = GetLastError();
  ok = file.Close() && ok;
  if (!ok) RecordWin32Error(u"write", path, error);
  return ok;
}

bool RemoveFile(const Text& path) {
  const Text p = SystemPath(path);
  if (IsReadOnlyFile(p)) {
    RecordFailure(u"remove", path, u"access denied (read-only)");
    return false;
  }
  if (DeleteFileW(W(p))) return true;
  RecordWin32Error(u"remove", path, GetLastError());
  return false;
}

}  // namespace qarix::platform
