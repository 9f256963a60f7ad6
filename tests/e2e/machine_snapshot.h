// Every file of an emulated machine at one moment, so that a test can tell exactly which
// files a run changed, and put the machine back as it was.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "harness.h"

namespace e2e {

// Path below the machine's root ("drive_c/...", "system/...") -> bytes.
using Snapshot = std::map<std::string, std::string>;

Snapshot TakeSnapshot(const Machine& m);
// Only the files below these Windows folders (a Wine prefix holds a whole system).
Snapshot TakeSnapshot(const Machine& m, const std::vector<std::string>& winFolders);
// The machine holds exactly the snapshot's files again, with the same bytes.
void RestoreSnapshot(const Machine& m, const Snapshot& files);
// Paths whose bytes differ, or that exist in only one of the two.
std::vector<std::string> ChangedFiles(const Snapshot& before, const Snapshot& after);
// A temporary file of an atomic replace.
bool IsTemporaryFile(const std::string& path);

}  // namespace e2e
