// Windows paths as texts, and the file-system questions every layer asks of them. Both
// separators are accepted where a path is read; the tool itself writes backslashes.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace qarix {

bool IsPathSeparator(char16_t c);

bool FileExists(const Text& path);
bool DirExists(const Text& path);  // a trailing backslash is accepted
// Creates every missing level of `path`; with lastIsFile the last component is a file name.
bool CreateDirectoryPath(const Text& path, bool lastIsFile);
// The path up to, not including, its last backslash; unchanged without one.
Text ParentDirectory(const Text& path);
// The text after the last backslash (or slash).
Text LastPathComponent(const Text& path);
std::uint32_t FileSizeOf(const Text& path);

}  // namespace qarix
