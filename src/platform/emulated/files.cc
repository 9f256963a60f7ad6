// Files and folders of the emulated machine.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/emulated/fault_injection.h"
#include "platform/emulated/host_files.h"
#include "platform/emulated/paths.h"
#include "platform/platform.h"

namespace qarix::platform {

using emulated::ReplaceHostFile;
using emulated::ResolvePath;
using emulated::StatHost;

std::optional<FileInfo> GetFileInfo(const Text& path) {
  const auto host = ResolvePath(path);
  if (!host) return std::nullopt;
  const auto st = StatHost(*host);
  if (!st) return std::nullopt;
  return FileInfo{st->directory, st->readOnly, st->directory ? 0 : st->size};
}

bool SetReadOnly(const Text& path, bool readOnly) {
  const auto host = ResolvePath(path);
  if (!host) return false;
  struct stat st {};
  if (::stat(host->c_str(), &st) != 0) return false;
  const mode_t mode = readOnly ? (st.st_mode & ~(S_IWUSR | S_IWGRP | S_IWOTH))
                               : (st.st_mode | S_IWUSR);
  return ::chmod(host->c_str(), mode & 07777) == 0;
}

bool CreateFolder(const Text& path) {
  const auto host = ResolvePath(path);
  if (!host || ::mkdir(host->c_str(), 0755) != 0) return false;
  emulated::NoteNamesChanged();
  return true;
}

std::optional<Bytes> ReadWholeFile(const Text& path) {
  const auto host = ResolvePath(path);
  if (!host) return std::nullopt;
  return emulated::ReadHostFile(*host);
}

bool ReplaceWholeFile(const Text& path, std::string_view bytes) {
  const auto host = ResolvePath(path);
  return host && ReplaceHostFile(*host, bytes);
}

bool CreateNewFile(const Text& path, std::string_view bytes) {
  const auto host = ResolvePath(path);
  if (!host) return false;
  const int fd = emulated::InjectedFault()
                     ? -1
                     : ::open(host->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  emulated::NoteNamesChanged();
  bool ok = emulated::WriteAll(fd, bytes);
  ok = ok && !emulated::InjectedFault();  // the flush point (see ReplaceHostFile)
  ok = ::close(fd) == 0 && ok;
  // A file half-written is worse than none: the caller was told it failed.
  if (!ok) ::unlink(host->c_str());
  return ok;
}

bool CopyWholeFile(const Text& from, const Text& to) {
  const auto bytes = ReadWholeFile(from);
  return bytes && ReplaceWholeFile(to, *bytes);
}

bool AppendToFile(const Text& path, std::string_view bytes, bool* created) {
  if (created != nullptr) *created = false;
  const auto host = ResolvePath(path);
  if (!host) return false;
  if (emulated::InjectedFault()) return false;
  bool isNew = false;
  int fd = ::open(host->c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd >= 0) {
    isNew = true;
    emulated::NoteNamesChanged();
  } else {
    if (errno != EEXIST) return false;
    const auto st = StatHost(*host);
    if (!st || st->directory || st->readOnly) return false;
    fd = ::open(host->c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) return false;
  }
  // Opened without sharing: another appender waits until this one is done.
  ::flock(fd, LOCK_EX);
  bool ok = emulated::WriteAll(fd, bytes);
  ok = ::close(fd) == 0 && ok;
  if (created != nullptr) *created = isNew;
  return ok;
}

bool RemoveFile(const Text& path) {
  const auto host = ResolvePath(path);
  if (!host) return false;
  const auto st = StatHost(*host);
  if (!st || st->directory || st->readOnly) return false;
  if (::unlink(host->c_str()) != 0) return false;
  emulated::NoteNamesChanged();
  return true;
}

std::optional<std::string> HostPathOf(const Text& path) { return ResolvePath(path); }

}  // namespace qarix::platform
