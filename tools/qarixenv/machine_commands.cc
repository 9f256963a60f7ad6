// The product's installation, the system version, and the machine's folders and paths.
#include <cstdint>

#include "commands.h"
#include "platform/unicode.h"

namespace qarixenv {

namespace {

using qarix::Text;
namespace platform = qarix::platform;

// Both product commands use this uninstall key: InstallProduct writes its UninstallString value,
// and UninstallProduct deletes the whole key.
constexpr char16_t kUninstallKey[] =
    u"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\corvaprinter50";

// Decimal, or hexadecimal after "0x"; nothing else, and nothing beyond 32 bits.
std::optional<std::uint32_t> ParseNumber(const Text& text) {
  unsigned base = 10;
  std::size_t at = 0;
  // The size check above 2 means a bare "0x" stays in base 10 and is then rejected at the 'x';
  // "0x1F" parses as 31.
  if (text.size() > 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X')) {
    base = 16;
    at = 2;
  }
  // An empty string, or "0x" with no digits after it, gives no number rather than zero.
  if (at >= text.size()) return std::nullopt;
  std::uint64_t value = 0;
  for (; at < text.size(); ++at) {
    const char16_t c = text[at];
    unsigned digit;
    if (c >= u'0' && c <= u'9') {
      digit = c - u'0';
    } else if (base == 16 && c >= u'a' && c <= u'f') {
      digit = c - u'a' + 10;
    } else if (base == 16 && c >= u'A' && c <= u'F') {
      digit = c - u'A' + 10;
    } else {
      return std::nullopt;
    }
    if (digit >= base) return std::nullopt;
    value = value * base + digit;
    // The check runs after every digit, so the 64-bit accumulator can't overflow; "4294967296" is
    // rejected and "0xFFFFFFFF" is accepted.
    if (value > 0xFFFFFFFFu) return std::nullopt;
  }
  return static_cast<std::uint32_t>(value);
}

}  // namespace

// WINDIR [--uninstall-string TEXT]: the value is stored exactly as given, so that a machine
// can hold what any installer writes (quotes, switches).
int InstallProduct(const Args& args) {
  // The option is only recognised in the exact form WINDIR --uninstall-string TEXT; any other two
  // or three arguments give the usage.
  const bool withValue = args.size() == 3 && args[1] == u"--uninstall-string";
  if (args.size() != 1 && !withValue) return Usage();
  Text folder = args[0];
  // Trailing separators are stripped, but never below three characters, so a root such as "C:\"
  // keeps its backslash, while "C:\Prog\\" becomes "C:\Prog".
  while (folder.size() > 3 && (folder.back() == u'\\' || folder.back() == u'/')) {
    folder.pop_back();
  }
  if (!CreateFolders(folder)) return Fail(u"cannot create " + folder);
  const Text value = withValue ? args[2] : folder + u"\\uninstall.exe";
  if (!platform::WriteMachineRegistryString(kUninstallKey, u"UninstallString", value)) {
    return Fail(u"cannot write the registry");
  }
  return 0;
}

int UninstallProduct(const Args& args) {
  if (!args.empty()) return Usage();
  // A failed delete is only an error when the value can still be read, so removing a product that
  // is not installed still returns 0.
  if (!platform::DeleteMachineRegistryKey(kUninstallKey) &&
      platform::ReadMachineRegistryString(kUninstallKey, u"UninstallString")) {
    return Fail(u"cannot delete the registry key");
  }
  return 0;
}

int SetOs(const Args& args) {
  if (args.size() != 7 && args.size() != 8) return Usage();
  // Zero-initialised, so a command without R2 leaves n[7] at 0 and the check below passes.
  std::uint32_t n[8] = {};
  for (std::size_t i = 0; i < args.size(); ++i) {
    const auto value = ParseNumber(args[i]);
    if (!value) return Usage();
    n[i] = *value;
  }
  // R2 is a flag and must be 0 or 1; the other numbers are only limited to 32 bits by ParseNumber.
  if (n[7] > 1) return Usage();
  platform::OsVersion version;
  version.extended = true;
  version.major = n[0];
  version.minor = n[1];
  version.build = n[2];
  version.servicePackMajor = n[3];
  version.productType = n[4];
  version.suiteMask = n[5];
  // ARCH (n[6]) and the R2 flag go to SetOsVersion as separate arguments, not as fields of the
  // version.
  if (!platform::SetOsVersion(version, n[6], n[7] == 1)) {
    return Fail(u"cannot set the system version (only an emulated machine keeps one)");
  }
  return 0;
}

int Path(const Args& args) {
  if (args.size() != 1) return Usage();
  const auto host = platform::HostPathOf(args[0]);
  if (!host) return Fail(u"no host path for " + args[0]);
  // Host paths are UTF-8 bytes; the console service writes text.
  Line(qarix::Utf8ToUtf16(*host));
  return 0;
}

int Folder(const Args& args) {
  if (args.size() != 1) return Usage();
  const Text& name = args[0];
  // An unknown name is a usage error (2), while a known name the system cannot resolve is a
  // failure (1).
  std::optional<Text> folder;
  if (name == u"documents") {
    folder = platform::GetKnownFolder(platform::KnownFolder::Documents);
  } else if (name == u"appdata") {
    folder = platform::GetKnownFolder(platform::KnownFolder::UserAppData);
  } else if (name == u"commonappdata") {
    folder = platform::GetKnownFolder(platform::KnownFolder::CommonAppData);
  } else if (name == u"programfiles") {
    folder = platform::GetKnownFolder(platform::KnownFolder::ProgramFiles);
  } else if (name == u"windows") {
    folder = platform::GetWindowsFolder();
  } else if (name == u"system") {
    folder = platform::GetSystemFolder();
  } else {
    return Usage();
  }
  if (!folder) return Fail(u"the system does not name the folder " + name);
  Line(*folder);
  return 0;
}

}  // namespace qarixenv
