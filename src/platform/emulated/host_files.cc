#include "platform/emulated/host_files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/emulated/fault_injection.h"
#include "platform/emulated/paths.h"
#include "platform/emulated/system_error.h"
#include "platform/emulated/temporary_files.h"
#include "platform/unicode.h"

namespace qarix::emulated {
namespace {

Text Shown(TextView object, const std::string& host) {
  return object.empty() ? Utf8ToUtf16(host) : Text(object);
}

// What Windows gives a file it creates (never read-only), within what the umask allows.
mode_t NewFileMode() {
  static const mode_t mask = [] {
    const mode_t m = ::umask(0);
    ::umask(m);
    return m;
  }();
  return (0666 & ~mask) | S_IWUSR;
}

bool RefusedTarget(const std::string& path, TextView operation, TextView object) {
  const auto existing = StatHost(path);
  if (!existing) return false;
  if (existing->directory) {
    RecordErrno(operation, Shown(object, path), EISDIR);
  } else if (existing->readOnly) {
    platform::RecordFailure(operation, Shown(object, path), u"access denied (read-only)");
  } else {
    return false;
  }
  return true;
}

// Fills a new temporary beside `path` with the bytes and gives it `mode`; the temporary's
// name, or nothing (and no temporary) on failure.
std::optional<std::string> WriteTemporary(const std::string& path, std::string_view bytes,
                                          mode_t mode, TextView operation, TextView object) {
  std::string temp;
  const int fd = CreateTemporaryBeside(path, temp);
  if (fd < 0) {
    RecordErrno(operation, Shown(object, path), errno);
    return std::nullopt;
  }
  // Every byte is handed to the kernel and the file closed before the rename, so a reader
  // sees either the old file or the whole new one. Like git with its config, the emulated
  // machine leaves durability across a power cut to the host's file system (ext4 orders a
  // replacing rename after its data): a disk flush per file would make every run wait.
  bool ok = WriteAll(fd, bytes) && !InjectedFault() && ::fchmod(fd, mode) == 0;
  const int error = errno;
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    RecordErrno(operation, Shown(object, path), error);
    ::unlink(temp.c_str());
    return std::nullopt;
  }
  return temp;
}

}  // namespace

bool WriteAll(int fd, std::string_view bytes) {
  if (InjectedFault()) return false;
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

std::optional<HostStat> StatHost(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  HostStat out;
  out.directory = S_ISDIR(st.st_mode);
  out.readOnly = (st.st_mode & S_IWUSR) == 0;
  out.size = static_cast<unsigned long long>(st.st_size);
  out.modifiedSeconds = static_cast<long long>(st.st_mtim.tv_sec);
  out.modifiedNanoseconds = static_cast<long>(st.st_mtim.tv_nsec);
  out.device = static_cast<unsigned long long>(st.st_dev);
  out.inode = static_cast<unsigned long long>(st.st_ino);
  return out;
}

std::optional<std::string> ReadHostFile(const std::string& path, TextView object,
                                        std::size_t limit) {
  // Without O_NONBLOCK, opening a FIFO would wait for a writer that never comes.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT && errno != ENOTDIR) RecordErrno(u"read", Shown(object, path), errno);
    return std::nullopt;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    if (!S_ISDIR(st.st_mode)) platform::RecordFailure(u"read", Shown(object, path), u"not a file");
    ::close(fd);
    return std::nullopt;
  }
  // Read straight into a buffer of the file's size (a GPD file is megabytes); a file that
  // grows meanwhile is read to its end (or the limit) all the same.
  std::string bytes(std::min(static_cast<std::size_t>(st.st_size) + 1, limit), '\0');
  std::size_t used = 0;
  for (;;) {
    if (used == bytes.size()) {
      if (used >= limit) break;
      bytes.resize(std::min(bytes.size() * 2, limit));
    }
    const ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      RecordErrno(u"read", Shown(object, path), errno);
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    used += static_cast<std::size_t>(n);
  }
  ::close(fd);
  bytes.resize(used);
  return bytes;
}

bool ReplaceRefused(const std::string& path, TextView object) {
  return RefusedTarget(path, u"replace", object);
}

bool ReplaceHostFile(const std::string& path, std::string_view bytes, TextView object) {
  if (RefusedTarget(path, u"replace", object)) return false;
  // The mode of the file replaced, not of what a symbolic link in its place points to.
  struct stat old {};
  const bool replacing = ::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  const mode_t mode = replacing ? old.st_mode & 07777 : NewFileMode();
  const auto temp = WriteTemporary(path, bytes, mode, u"replace", object);
  if (!temp) return false;
  // The read-only check is repeated at the last moment: rename(2) would replace a file
  // without write permission, which the machine must refuse.
  bool ok = !RefusedTarget(path, u"replace", object);
  if (ok && (InjectedFault() || ::rename(temp->c_str(), path.c_str()) != 0)) {
    RecordErrno(u"replace", Shown(object, path), errno);
    ok = false;
  }
  if (!ok) {
    ::unlink(temp->c_str());
    return false;
  }
  NoteNamesChanged();
  return true;
}

bool CreateHostFile(const std::string& path, std::string_view bytes, TextView object) {
  const auto temp = WriteTemporary(path, bytes, NewFileMode(), u"create", object);
  if (!temp) return false;
  // Renamed into place only while the name is free, so that a file another run created
  // meanwhile is never replaced; a file system without that rename gets a hard link.
  int result = InjectedFault() ? -1 : ::renameat2(AT_FDCWD, temp->c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE);
  if (result != 0 && (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP)) {
    result = ::link(temp->c_str(), path.c_str());
    const int error = errno;
    ::unlink(temp->c_str());
    errno = error;
  }
  if (result != 0) {
    RecordErrno(u"create", Shown(object, path), errno);
    ::unlink(temp->c_str());
    return false;
  }
  NoteNamesChanged();
  return true;
}

bool ChangeHostMode(const std::string& path, TextView object, unsigned (*newMode)(unsigned)) {
  // Opened, not named, so that the mode changed is that of the file checked: a symbolic
  // link put in its place (pointing anywhere) is refused, never followed.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    RecordErrno(u"change attributes of", Shown(object, path), errno);
    return false;
  }
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0;
  if (ok && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
    platform::RecordFailure(u"change attributes of", Shown(object, path), u"not a file");
    ok = false;
  } else if (!ok || ::fchmod(fd, newMode(st.st_mode & 07777) & 07777) != 0) {
    RecordErrno(u"change attributes of", Shown(object, path), errno);
    ok = false;
  }
  ::close(fd);
  return ok;
}

}  // namespace qarix::emulated
