// HKEY_LOCAL_MACHINE string values, one record (key, value name, data) each.
#include <cerrno>

#include "platform/emulated/machine_root.h"
#include "platform/emulated/name_case.h"
#include "platform/emulated/store_lines.h"
#include "platform/emulated/system_error.h"
#include "platform/platform.h"

namespace qarix::platform {

namespace {

using emulated::Record;

std::string RegistryFile() { return emulated::MachineStoreFile("registry.txt"); }

// A run reads several values (the install folder is asked for by every path that leads
// into it): the file is read once, and kept as this process last wrote it.
std::vector<Record>& Registry() {
  static std::vector<Record> records = emulated::ReadStore(RegistryFile());
  return records;
}

// Under the lock, so that a change made meanwhile by another process is not lost.
bool Store(std::vector<Record> records, const Text& key) {
  errno = 0;
  if (!emulated::WriteStore(RegistryFile(), records)) {
    emulated::RecordErrno(u"write the registry key", key, errno != 0 ? errno : EIO);
    return false;
  }
  Registry() = std::move(records);
  return true;
}

// Key paths compare without regard to case and without outer backslashes.
Text KeyName(const Text& keyPath) {
  std::size_t from = 0, to = keyPath.size();
  while (from < to && keyPath[from] == u'\\') ++from;
  while (to > from && keyPath[to - 1] == u'\\') --to;
  return keyPath.substr(from, to - from);
}

bool IsKeyOrBelow(const Text& key, const Text& stored) {
  if (emulated::SameName(stored, key)) return true;
  return stored.size() > key.size() && stored[key.size()] == u'\\' &&
         emulated::SameName(TextView(stored).substr(0, key.size()), key);
}

}  // namespace

std::optional<Text> ReadMachineRegistryString(const Text& keyPath, const Text& valueName) {
  const Text key = KeyName(keyPath);
  for (const Record& r : Registry()) {
    if (r.size() == 3 && emulated::SameName(emulated::TextOf(r[0]), key) &&
        emulated::SameName(emulated::TextOf(r[1]), valueName)) {
      return emulated::TextOf(r[2]);
    }
  }
  return std::nullopt;
}

bool WriteMachineRegistryString(const Text& keyPath, const Text& valueName, const Text& value) {
  const Text key = KeyName(keyPath);
  if (key.empty()) return false;
  const emulated::StoreLock lock(RegistryFile());
  if (!lock.Held()) {
    lock.RecordFailure(u"write the registry key", key);
    return false;
  }
  auto records = emulated::ReadStore(RegistryFile());
  bool replaced = false;
  for (Record& r : records) {
    if (r.size() == 3 && emulated::SameName(emulated::TextOf(r[0]), key) &&
        emulated::SameName(emulated::TextOf(r[1]), valueName)) {
      r[2] = emulated::FieldOf(value);
      replaced = true;
    }
  }
  if (!replaced) {
    records.push_back({emulated::FieldOf(key), emulated::FieldOf(valueName),
                       emulated::FieldOf(value)});
  }
  return Store(std::move(records), key);
}

// Removes the key with its subkeys; true when none of it is left (also when it never was).
bool DeleteMachineRegistryKey(const Text& keyPath) {
  const Text key = KeyName(keyPath);
  if (key.empty()) return false;
  const emulated::StoreLock lock(RegistryFile());
  if (!lock.Held()) {
    lock.RecordFailure(u"delete the registry key", key);
    return false;
  }
  auto records = emulated::ReadStore(RegistryFile());
  std::vector<Record> kept;
  for (Record& r : records) {
    if (r.empty() || !IsKeyOrBelow(key, emulated::TextOf(r[0]))) kept.push_back(std::move(r));
  }
  if (kept.size() == records.size()) return true;
  return Store(std::move(kept), key);
}

}  // namespace qarix::platform
