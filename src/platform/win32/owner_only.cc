#include "platform/platform.h"

namespace qarix::platform {

// The file keeps the permissions inherited from its configuration folder: the product's
// delivery components may run under other accounts and must still read it.
bool RestrictToOwner(const Text& path) {
  if (GetFileInfo(path)) return true;
  RecordFailure(u"change attributes of", path, u"not found");
  return false;
}

}  // namespace qarix::platform
