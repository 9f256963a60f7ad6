#include "platform/emulated/host_files.h"

#include "platform/emulated/paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "platform/emulated/fault_injection.h"

namespace qarix::emulated {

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

namespace {

// A name no other writer in this folder uses: hidden, tagged with the process and a count.
std::string TemporaryBeside(const std::string& path) {
  static std::atomic<unsigned> counter{0};
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return folder + "/." + name + ".tmp." + std::to_string(::getpid()) + "." +
         std::to_string(counter++);
}

}  // namespace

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

std::optional<std::string> ReadHostFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  // Read straight into a buffer of the file's size (a GPD file is megabytes); a file that
  // grows meanwhile is read to its end all the same.
  std::string bytes(static_cast<std::size_t>(st.st_size) + 1, '\0');
  std::size_t used = 0;
  for (;;) {
    if (used == bytes.size()) bytes.resize(bytes.size() * 2);
    const ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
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

bool ReplaceHostFile(const std::string& path, std::string_view bytes) {
  mode_t mode = 0644;
  if (const auto existing = StatHost(path)) {
    if (existing->directory || existing->readOnly) return false;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) mode = st.st_mode & 07777;
  }
  const std::string temp = TemporaryBeside(path);
  const int fd =
      InjectedFault() ? -1 : ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  // Every byte is handed to the kernel and the file closed before the rename, so a reader
  // sees either the old file or the whole new one. Like git with its config, the emulated
  // machine leaves durability across a power cut to the host's file system (ext4 orders a
  // replacing rename after its data): a disk flush per file would make every run wait.
  bool ok = WriteAll(fd, bytes) && ::fchmod(fd, mode) == 0 && !InjectedFault();
  ok = ::close(fd) == 0 && ok;
  // The read-only check is repeated at the last moment: rename(2) would replace a file
  // without write permission, which the machine must refuse.
  if (ok) {
    if (const auto existing = StatHost(path); existing && (existing->readOnly || existing->directory)) {
      ok = false;
    }
  }
  ok = ok && !InjectedFault() && ::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  NoteNamesChanged();
  return true;
}

}  // namespace qarix::emulated
