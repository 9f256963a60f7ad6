#include <sys/stat.h>

#include "platform/platform.h"

namespace qarix::platform {

// The owner's write bit is the read-only attribute here: it is kept as it is.
bool RestrictToOwner(const Text& path) {
  const auto host = HostPathOf(path);
  if (!host) return false;
  struct stat st;
  if (::stat(host->c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  return ::chmod(host->c_str(), S_IRUSR | (st.st_mode & S_IWUSR)) == 0;
}

}  // namespace qarix::platform
