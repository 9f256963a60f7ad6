/*
 * Takes, puts back and compares copies of every regular file of an emulated machine, each keyed by
 * its path relative to the parent of the host folder for C:\. The same key is used whether all
 * files or only some Windows folders were read, so a partial snapshot can be compared with a full
 * one. RestoreSnapshot first deletes the files the snapshot lacks, then writes back every file it
 * holds. Folders are never removed.
 */
#include "machine_snapshot.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace e2e {

namespace fs = std::filesystem;

namespace {

fs::path RootOf(const Machine& m) { return fs::path(m.HostPath("C:\\")).parent_path(); }

// Errors are passed to the error_code, not thrown: a missing folder or a failed step just stops
// the walk, and the files read so far are kept.
void AddFiles(const fs::path& root, const fs::path& folder, Snapshot& files) {
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(folder, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    std::ifstream in(it->path(), std::ios::binary);
    // The key is relative to the root, not to the folder walked, so both TakeSnapshot overloads
    // give a file the same key.
    files[it->path().lexically_relative(root).string()] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
}

}  // namespace

Snapshot TakeSnapshot(const Machine& m) {
  Snapshot files;
  AddFiles(RootOf(m), RootOf(m), files);
  return files;
}

Snapshot TakeSnapshot(const Machine& m, const std::vector<std::string>& winFolders) {
  Snapshot files;
  for (const std::string& folder : winFolders) AddFiles(RootOf(m), m.HostPath(folder), files);
  return files;
}

void RestoreSnapshot(const Machine& m, const Snapshot& files) {
  const fs::path root = RootOf(m);
  std::vector<fs::path> extra;
  // Extra files are collected first and removed after the walk, so the tree never changes while
  // the iterator is walking it; this walk throws on error.
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file() && !files.count(entry.path().lexically_relative(root).string())) {
      extra.push_back(entry.path());
    }
  }
  for (const fs::path& path : extra) fs::remove(path);
  for (const auto& [name, bytes] : files) {
    fs::create_directories((root / name).parent_path());
    // trunc makes sure a file now longer than its saved bytes does not keep a tail.
    std::ofstream out(root / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
}

// Paths that are new or differ come first, in key order, followed by paths that are gone.
std::vector<std::string> ChangedFiles(const Snapshot& before, const Snapshot& after) {
  std::vector<std::string> changed;
  for (const auto& [path, bytes] : after) {
    const auto it = before.find(path);
    if (it == before.end() || it->second != bytes) changed.push_back(path);
  }
  for (const auto& [path, bytes] : before) {
    if (!after.count(path)) changed.push_back(path);
  }
  return changed;
}

// Matches ".tmp" anywhere in the path, in a folder name as well.
bool IsTemporaryFile(const std::string& path) { return path.find(".tmp") != std::string::npos; }

}  // namespace e2e
