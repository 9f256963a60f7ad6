// Names of the temporary files that whole-file writes rename into place. Both backends
// use one pattern, ".<name>.tmp.<process id>.<count>", so that a later run can tell the
// leftovers of a run that died mid-write (and may hold a secret) from a live writer's.
#pragma once

#include <optional>

#include "platform/platform.h"

namespace qarix::platform {

// The temporary name (no folder) for the file `name`, the `count`th of process `pid`.
Text TemporaryName(TextView name, unsigned long pid, unsigned count);

// The process that wrote a temporary of that pattern; nullopt for any other name.
std::optional<unsigned long> TemporaryWriter(TextView name);

}  // namespace qarix::platform
