// The temporary files beside a file that a whole-file write renames into place.
#pragma once

#include <string>

namespace qarix::emulated {

// Creates a fresh temporary file beside `path`, owner-only and open for writing; -1 (errno
// set) when it cannot. The first time this process writes into a folder it removes the
// temporaries there whose writer no longer runs: a run killed mid-write leaves its
// temporary behind, perhaps holding a password.
int CreateTemporaryBeside(const std::string& path, std::string& temporary);

}  // namespace qarix::emulated
