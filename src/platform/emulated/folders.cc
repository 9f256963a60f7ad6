// Shell folders and system folders of the emulated machine.
#include "platform/emulated/machine_root.h"
#include "platform/platform.h"
#include "platform/unicode.h"

namespace qarix::platform {

std::optional<Text> GetKnownFolder(KnownFolder folder) {
  const Text user = u"C:\\users\\" + Utf8ToUtf16(emulated::LoginName());
  switch (folder) {
    case KnownFolder::Documents: return user + u"\\Documents";
    case KnownFolder::UserAppData: return user + u"\\AppData\\Roaming";
    case KnownFolder::CommonAppData: return Text(u"C:\\ProgramData");
    case KnownFolder::ProgramFiles: return Text(u"C:\\Program Files");
  }
  // Reached only for a KnownFolder value outside the four cases, such as one cast from an integer.
  return std::nullopt;
}

Text GetWindowsFolder() { return u"C:\\windows"; }
Text GetSystemFolder() { return u"C:\\windows\\system32"; }

Text GetPrinterDriverFolder(const Text& environment) {
  // Only this exact, case-sensitive string selects w32x86; any other environment gets x64.
  const bool x86 = environment == u"Windows NT x86";
  return GetSystemFolder() + (x86 ? u"\\spool\\drivers\\w32x86" : u"\\spool\\drivers\\x64");
}

}  // namespace qarix::platform
