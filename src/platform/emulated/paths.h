// Windows paths onto the machine root: X:\a\b is <root>/drive_x/a/b.
#pragma once

#include <optional>
#include <string>

#include "platform/platform.h"

namespace qarix::emulated {

// The host path behind a Windows path, whether or not it exists. Each component that
// exists in another letter case is taken as it is on disk; the rest keep the case given.
// nullopt for a path the machine refuses: no drive letter, a ".." above the drive, or a
// name Windows does not allow.
std::optional<std::string> ResolvePath(const Text& path);

// Tells the path lookup that this process created, renamed or removed a name, so that the
// folder listings it keeps for names in another letter case are read again.
void NoteNamesChanged();

}  // namespace qarix::emulated
