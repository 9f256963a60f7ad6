#include <sys/stat.h>

#include "platform/emulated/host_files.h"
#include "platform/emulated/paths.h"
#include "platform/platform.h"

namespace qarix::platform {
namespace {

// The owner's write bit is the read-only attribute here: it is kept as it is.
unsigned OwnerOnly(unsigned mode) { return S_IRUSR | (mode & S_IWUSR); }

}  // namespace

bool RestrictToOwner(const Text& path) {
  const auto host = emulated::ResolvePath(path);
  return host && emulated::ChangeHostMode(*host, path, OwnerOnly);
}

}  // namespace qarix::platform
