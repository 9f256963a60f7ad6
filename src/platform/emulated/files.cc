// Files and folders of the emulated machine.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/emulated/fault_injection.h"
#include "platform/emulated/file_lock.h"
#include "platform/emulated/host_files.h"
#include "platform/emulated/paths.h"
#include "platform/emulated/system_error.h"
#include "platform/platform.h"

namespace qarix::platform {

using emulated::RecordErrno;
using emulated::ResolvePath;
using emulated::StatHost;

namespace {

// A path the machine refuses (no drive, ".." above it, a character Windows does not
// allow) fails as a name that cannot be found, as on Windows.
std::optional<std::string> Resolved(TextView operation, const Text& path) {
  auto host = ResolvePath(path);
  if (!host) RecordFailure(operation, path, u"invalid name");
  return host;
}

unsigned WithoutWrite(unsigned mode) { return mode & ~(S_IWUSR | S_IWGRP | S_IWOTH); }
unsigned WithWrite(unsigned mode) { return mode | S_IWUSR; }

// Another run may be creating the same folder in another letter case at this moment;
// under the parent's lock, a name found now in any case is the one all runs use.
bool MakeFolderLocked(int parent, const Text& path, const std::string& host) {
  if (!emulated::WaitForLock(parent, u"create", path)) return false;
  emulated::NoteNamesChanged();  // listings read before the lock may be out of date
  if (StatHost(ResolvePath(path).value_or(host))) return false;  // there in some letter case
  if (::mkdir(host.c_str(), 0777) != 0) {
    if (errno != EEXIST) RecordErrno(u"create", path, errno);
    return false;
  }
  emulated::NoteNamesChanged();
  return true;
}

bool CreateHostFolder(const Text& path, const std::string& host) {
  const int parent =
      ::open(host.substr(0, host.rfind('/')).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (parent < 0) {
    RecordErrno(u"create", path, errno);
    return false;
  }
  const bool created = MakeFolderLocked(parent, path, host);
  ::close(parent);  // releases the lock
  return created;
}

}  // namespace

std::optional<FileInfo> GetFileInfo(const Text& path) {
  const auto host = ResolvePath(path);
  if (!host) return std::nullopt;
  const auto st = StatHost(*host);
  if (!st) return std::nullopt;
  return FileInfo{st->directory, st->readOnly, st->directory ? 0 : st->size};
}

bool SetReadOnly(const Text& path, bool readOnly) {
  const auto host = Resolved(u"change attributes of", path);
  return host && emulated::ChangeHostMode(*host, path, readOnly ? WithoutWrite : WithWrite);
}

bool CreateFolder(const Text& path) {
  const auto host = Resolved(u"create", path);
  return host && CreateHostFolder(path, *host);
}

std::optional<Bytes> ReadWholeFile(const Text& path) {
  const auto host = ResolvePath(path);
  if (!host) return std::nullopt;
  return emulated::ReadHostFile(*host, path);
}

std::optional<Bytes> ReadFileHead(const Text& path, std::size_t count) {
  const auto host = ResolvePath(path);
  if (!host) return std::nullopt;
  return emulated::ReadHostFile(*host, path, count);
}

bool ReplaceWholeFile(const Text& path, std::string_view bytes) {
  const auto host = Resolved(u"replace", path);
  return host && emulated::ReplaceHostFile(*host, bytes, path);
}

bool CreateNewFile(const Text& path, std::string_view bytes) {
  const auto host = Resolved(u"create", path);
  return host && emulated::CreateHostFile(*host, bytes, path);
}

bool CopyWholeFile(const Text& from, const Text& to) {
  const auto bytes = ReadWholeFile(from);
  return bytes && ReplaceWholeFile(to, *bytes);
}

bool AppendToFile(const Text& path, std::string_view bytes, bool* created) {
  if (created != nullptr) *created = false;
  const auto host = Resolved(u"write", path);
  if (!host) return false;
  if (emulated::InjectedFault()) {
    RecordErrno(u"write", path, errno);
    return false;
  }
  // Never through a symbolic link, and never waiting on a FIFO for a reader.
  constexpr int kOpen = O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  bool isNew = false;
  int fd = ::open(host->c_str(), kOpen | O_CREAT | O_EXCL, 0666);
  if (fd >= 0) {
    isNew = true;
    emulated::NoteNamesChanged();
  } else {
    if (errno != EEXIST) {
      RecordErrno(u"write", path, errno);
      return false;
    }
    const auto st = StatHost(*host);
    if (st && st->readOnly && !st->directory) {
      RecordFailure(u"write", path, u"access denied (read-only)");
      return false;
    }
    fd = ::open(host->c_str(), kOpen);
    if (fd < 0) {
      RecordErrno(u"write", path, errno);
      return false;
    }
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    RecordFailure(u"write", path, u"not a file");
    ::close(fd);
    return false;
  }
  // Opened without sharing: another appender waits until this one is done.
  if (!emulated::WaitForLock(fd, u"write", path)) {
    ::close(fd);
    return false;
  }
  bool ok = emulated::WriteAll(fd, bytes);
  const int error = errno;
  ok = ::close(fd) == 0 && ok;
  if (!ok) RecordErrno(u"write", path, error);
  if (created != nullptr) *created = isNew;
  return ok;
}

bool RemoveFile(const Text& path) {
  const auto host = Resolved(u"remove", path);
  if (!host) return false;
  const auto st = StatHost(*host);
  if (!st) {
    RecordErrno(u"remove", path, ENOENT);
    return false;
  }
  if (st->directory || st->readOnly) {
    if (st->directory) RecordErrno(u"remove", path, EISDIR);
    else RecordFailure(u"remove", path, u"access denied (read-only)");
    return false;
  }
  if (::unlink(host->c_str()) != 0) {
    RecordErrno(u"remove", path, errno);
    return false;
  }
  emulated::NoteNamesChanged();
  return true;
}

std::optional<std::string> HostPathOf(const Text& path) { return ResolvePath(path); }

}  // namespace qarix::platform
