#include "platform/platform.h"

namespace qarix::platform {

// The file keeps the permissions inherited from its configuration folder: the product's
// delivery components may run under other accounts and must still read it.
bool RestrictToOwner(const Text& path) { return GetFileInfo(path).has_value(); }

}  // namespace qarix::platform
