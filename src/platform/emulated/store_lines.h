// The machine's own stores (registry, spooler, system version) are UTF-8 text files of
// tab-separated fields, one record a line, each field escaped so that any text fits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace qarix::emulated {

using Record = std::vector<std::string>;  // escaped fields decoded to UTF-8

// The records of a store file; empty when the file is missing.
std::vector<Record> ReadStore(const std::string& hostPath);
// The records in a store file's bytes, each cut to its first `fields` fields.
std::vector<Record> ParseStore(std::string_view bytes, std::size_t fields = SIZE_MAX);
// Replaces the store file atomically.
bool WriteStore(const std::string& hostPath, const std::vector<Record>& records);

// Held while a store is read, changed and written back, so that two programs changing the
// same store at once do not lose each other's change. The lock file (hostPath + ".lock")
// is owner-only, never opened through a symbolic link nor as anything but a regular file,
// and waited for within the bound of lock_wait.h: a change that cannot have it fails.
class StoreLock {
 public:
  explicit StoreLock(const std::string& hostPath);
  ~StoreLock();
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  bool Held() const { return fd_ >= 0; }
  // Records why the lock is not held as the failure of `operation` on `object`.
  void RecordFailure(TextView operation, TextView object) const;

 private:
  int fd_ = -1;
  int error_ = 0;  // errno; 0 with fd_ < 0: the lock file is not a regular file
};

std::string FieldOf(const Text& text);
Text TextOf(const std::string& field);
std::string HexOf(std::string_view bytes);
std::optional<std::string> BytesOfHex(const std::string& hex);

}  // namespace qarix::emulated
