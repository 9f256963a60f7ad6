#include "cli/printer_lock.h"

#include "settings/locations.h"

namespace qarix {

// The product's other components never read this file; only changing runs take it, so a
// run that only reads (and the driver printing meanwhile) never waits.
constexpr char16_t kLockFile[] = u"qarixcfg.lock";

platform::HeldLock LockPrinterSettings(const Text& printer) {
  const Text path = GetConfigFilePath(printer, kLockFile);
  if (path.empty()) return nullptr;
  return platform::LockFileExclusive(path);
}

}  // namespace qarix
