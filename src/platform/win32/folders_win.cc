// Shell folders and the system's own folders.
#include <shlobj.h>

#include "platform/win32/win.h"

namespace qarix::platform {

using namespace qarix::win;

namespace {

// Each folder maps to its CSIDL; -1 covers any other enum value, and GetKnownFolder then reports
// no folder.
int CsidlOf(KnownFolder folder) {
  switch (folder) {
    case KnownFolder::Documents: return CSIDL_PERSONAL;
    case KnownFolder::UserAppData: return CSIDL_APPDATA;
    case KnownFolder::CommonAppData: return CSIDL_COMMON_APPDATA;
    case KnownFolder::ProgramFiles: return CSIDL_PROGRAM_FILES;
  }
  return -1;
}

// Strips every trailing backslash beyond the drive root, e.g. "D:\Data\\" becomes "D:\Data".
Text WithoutTrailingBackslash(Text path) {
  // "C:\" keeps its backslash: without it, it would name the current folder of drive C.
  while (path.size() > 3 && path.back() == u'\\') path.pop_back();
  return path;
}

}  // namespace

std::optional<Text> GetKnownFolder(KnownFolder folder) {
  const int csidl = CsidlOf(folder);
  if (csidl < 0) return std::nullopt;
  wchar_t buffer[MAX_PATH] = {};
  // SHGFP_TYPE_CURRENT asks for where the folder is now, not its default place; any result but
  // S_OK, S_FALSE included, counts as no folder.
  if (SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, buffer) != S_OK) {
    return std::nullopt;
  }
  const Text path = WithoutTrailingBackslash(FromW(buffer));
  if (path.empty()) return std::nullopt;
  return path;
}

Text GetWindowsFolder() {
  wchar_t buffer[MAX_PATH] = {};
  const UINT length = GetWindowsDirectoryW(buffer, MAX_PATH);
  // A length of MAX_PATH or more is the size the path would need, so the buffer holds no whole
  // path; an empty result means failure.
  if (length == 0 || length >= MAX_PATH) return {};
  return FromW(buffer, length);
}

Text GetSystemFolder() {
  wchar_t buffer[MAX_PATH] = {};
  const UINT length = GetSystemDirectoryW(buffer, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return {};
  return FromW(buffer, length);
}

}  // namespace qarix::platform
