/*
 * Answers file-system questions about Windows paths through platform::GetFileInfo and
 * platform::CreateFolder, and splits paths into their parent and last component. DirExists drops
 * trailing separators before asking, and CreateDirectoryPath builds each level after checking it
 * with DirExists.
 */
#include "base/paths.h"

namespace qarix {

bool IsPathSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

bool FileExists(const Text& path) {
  // An empty path is answered false without asking the platform.
  if (path.empty()) return false;
  const auto info = platform::GetFileInfo(path);
  return info && !info->directory;
}

bool DirExists(const Text& path) {
  Text dir = path;
  // "C:\" keeps its backslash: without it, it would name the drive's current folder.
  while (dir.size() > 3 && IsPathSeparator(dir.back())) dir.pop_back();
  if (dir.empty()) return false;
  const auto info = platform::GetFileInfo(dir);
  return info && info->directory;
}

bool CreateDirectoryPath(const Text& path, bool lastIsFile) {
  const auto first = path.find_first_of(u"\\/");
  // A path with no separator has no root to build on, so nothing is created and the result is
  // false.
  if (first == Text::npos) return false;
  // The part before the first separator ("C:") is the root; it is never created.
  Text prefix = path.substr(0, first);
  std::size_t start = first + 1;
  // Each pass takes one component; for C:\a\b it creates C:\a and then C:\a\b, and with lastIsFile
  // it stops before b.
  while (start <= path.size()) {
    std::size_t end = path.find_first_of(u"\\/", start);
    const bool last = end == Text::npos;
    if (last) end = path.size();
    if (last && lastIsFile) break;
    const Text component = path.substr(start, end - start);
    // Doubled or trailing separators give empty components, which are skipped.
    if (!component.empty()) {
      // The rebuilt prefix always uses backslashes, whichever separator the input had.
      prefix += u"\\" + component;
      // The second DirExists accepts a level that exists even though CreateFolder reported
      // failure.
      if (!DirExists(prefix) && !platform::CreateFolder(prefix) && !DirExists(prefix))
        return false;
    }
    start = end + 1;
  }
  return true;
}

Text ParentDirectory(const Text& path) {
  const auto cut = path.rfind(u'\\');
  if (cut == Text::npos) return path;
  return path.substr(0, cut);
}

Text LastPathComponent(const Text& path) {
  const auto cut = path.find_last_of(u"\\/");
  if (cut == Text::npos) return path;
  return path.substr(cut + 1);
}

std::uint32_t FileSizeOf(const Text& path) {
  const auto info = platform::GetFileInfo(path);
  if (!info || info->directory) return 0;
  // Only the low 32 bits of the size are kept.
  return static_cast<std::uint32_t>(info->size);
}

}  // namespace qarix
