// File operations on host paths, with the machine's rules: the owner's write bit is the
// read-only attribute and is enforced here, for root too, and whole-file writes are atomic.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qarix::emulated {

struct HostStat {
  bool directory = false;
  bool readOnly = false;  // the owner's write bit is clear
  unsigned long long size = 0;
  long long modifiedSeconds = 0;
  long modifiedNanoseconds = 0;
  unsigned long long device = 0, inode = 0;  // a file replaced by renaming gets a new inode
};
std::optional<HostStat> StatHost(const std::string& path);

// Writes every byte to the descriptor, going on after interruptions and short writes.
bool WriteAll(int fd, std::string_view bytes);

// The whole file; nullopt when missing, a folder or unreadable.
std::optional<std::string> ReadHostFile(const std::string& path);

// Writes the bytes to a temporary file beside the target, flushes it and renames it over
// the target. Fails, leaving everything as it was and no temporary behind, when the target
// is read-only or a folder, or when the folder is missing or refuses the write.
bool ReplaceHostFile(const std::string& path, std::string_view bytes);

}  // namespace qarix::emulated
