// What the Win32 backend's files share: the system headers, the passage between the
// platform's UTF-16 texts and the API's wide strings, and handles that close themselves.
// Included only by src/platform/win32/*.cc.
#pragma once

#include <windows.h>

#include <string>

#include "platform/platform.h"

namespace qarix::win {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows wide characters are UTF-16 units");

inline const wchar_t* W(const Text& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }
// For the API's many LPWSTR parameters that it never writes through.
inline wchar_t* MutableW(const Text& text) { return const_cast<wchar_t*>(W(text)); }

inline Text FromW(const wchar_t* text) {
  if (!text) return {};
  return Text(reinterpret_cast<const char16_t*>(text));
}
inline Text FromW(const wchar_t* text, std::size_t length) {
  return Text(reinterpret_cast<const char16_t*>(text), length);
}

// A path as the API wants it: the platform accepts "/" as a separator, which not every
// function of the system does (the profile functions, for one).
Text SystemPath(const Text& path);

// The folder part of a path (up to its last backslash), empty for a bare name.
Text FolderOf(const Text& path);

struct FileHandle {
  HANDLE handle = INVALID_HANDLE_VALUE;
  FileHandle() = default;
  explicit FileHandle(HANDLE h) : handle(h) {}
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle() { Close(); }
  bool Valid() const { return handle != INVALID_HANDLE_VALUE && handle != nullptr; }
  bool Close() {
    if (!Valid()) return true;
    const bool ok = CloseHandle(handle) != FALSE;
    handle = INVALID_HANDLE_VALUE;
    return ok;
  }
};

// WriteFile until every byte is written (it takes at most 4 GB a call).
bool WriteAll(HANDLE file, std::string_view bytes);

// True when something exists at the path and has the read-only attribute. The backend
// checks this itself before every write: Wine leaves the attribute to the Unix
// permissions, which do not stop the superuser.
bool IsReadOnlyFile(const Text& systemPath);
bool IsFolder(const Text& systemPath);

// True, recording why, when the file may not be replaced: a folder or read-only.
bool ReplaceRefused(const Text& systemPath);

// Creates an empty file with a fresh name beside `target`, open for writing, so that the
// rename over the target stays within one folder and one volume. The first call for a
// folder removes the temporaries there that runs killed mid-write left behind.
std::optional<Text> CreateTemporaryBeside(const Text& target, FileHandle& file);

// Renames a finished temporary file onto the target, written through: over it when
// `replace`, else only while nothing is there. On failure the temporary file is removed
// and the target left as it was.
bool MoveOver(const Text& temporary, const Text& target, bool replace = true);

}  // namespace qarix::win
