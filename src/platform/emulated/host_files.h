// File operations on host paths, with the machine's rules: the owner's write bit is the
// read-only attribute and is enforced here, for root too; whole-file writes are atomic;
// nothing is created, nor its mode changed, through a symbolic link; and only regular
// files are read, so that a FIFO in a file's place never hangs a run.
//
// A failure is recorded as the platform's last failure, naming `object` (the Windows path
// the caller was given; the host path when empty).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"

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

// The whole file, or its first `limit` bytes; nullopt when missing, a folder, not a
// regular file or unreadable.
std::optional<std::string> ReadHostFile(const std::string& path, TextView object = {},
                                        std::size_t limit = SIZE_MAX);

// Writes the bytes to a temporary file beside the target, flushes it and renames it over
// the target. Fails, leaving everything as it was and no temporary behind, when the target
// is read-only or a folder, or when the folder is missing or refuses the write. The file
// keeps the mode of the file it replaces; a new one gets the mode the umask gives.
bool ReplaceHostFile(const std::string& path, std::string_view bytes, TextView object = {});

// True, recording why, when the file at the path may not be replaced: it is a folder or
// has the read-only attribute.
bool ReplaceRefused(const std::string& path, TextView object);

// The same, but only while nothing is at the path: a name that appears meanwhile wins.
bool CreateHostFile(const std::string& path, std::string_view bytes, TextView object);

// Sets the mode of a regular file or folder to newMode(old mode); refused for a symbolic
// link or anything else.
bool ChangeHostMode(const std::string& path, TextView object, unsigned (*newMode)(unsigned));

}  // namespace qarix::emulated
