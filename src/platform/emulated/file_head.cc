// The first bytes of a file: enough to tell a text file's encoding, or to read a text only
// as far as it is used, whatever the file's size.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/emulated/paths.h"
#include "platform/emulated/system_error.h"
#include "platform/platform.h"

namespace qarix::platform {

std::optional<Bytes> ReadFileHead(const Text& path, std::size_t count) {
  const auto host = emulated::ResolvePath(path);
  if (!host) return std::nullopt;
  // Not blocking: a FIFO in the file's place must not stop the run.
  const int fd = ::open(host->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno != ENOENT && errno != ENOTDIR) emulated::RecordErrno(u"read", path, errno);
    return std::nullopt;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  Bytes bytes(std::min<std::size_t>(count, static_cast<std::size_t>(st.st_size)), '\0');
  std::size_t used = 0;
  while (used < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      emulated::RecordErrno(u"read", path, errno);
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;  // the file shrank meanwhile
    used += static_cast<std::size_t>(n);
  }
  ::close(fd);
  bytes.resize(used);
  return bytes;
}

}  // namespace qarix::platform
