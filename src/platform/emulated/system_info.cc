// The version the emulated system reports, kept in the root; and the local time.
#include <ctime>

#include "platform/emulated/machine_root.h"
#include "platform/emulated/store_lines.h"
#include "platform/platform.h"

namespace qarix::platform {

namespace {

struct SystemVersion {
  OsVersion os;
  std::uint32_t architecture = 9;
  bool r2 = false;
};

std::string VersionFile() { return emulated::MachineStoreFile("version.txt"); }

SystemVersion ReadVersion() {
  SystemVersion v;
  v.os = OsVersion{true, 6, 1, 7601, 1, 0x100, 1};
  for (const auto& r : emulated::ReadStore(VersionFile())) {
    if (r.size() != 8) continue;
    std::uint32_t n[8];
    bool ok = true;
    for (int i = 0; i < 8 && ok; ++i) {
      try {
        n[i] = static_cast<std::uint32_t>(std::stoul(r[i]));
      } catch (...) {
        ok = false;
      }
    }
    if (!ok) continue;
    v.os = OsVersion{true, n[0], n[1], n[2], n[3], n[5], n[4]};
    v.architecture = n[6];
    v.r2 = n[7] != 0;
  }
  return v;
}

// Windows 7 SP1 x64 workstation unless qarixenv set-os said otherwise. Read once a run:
// the report asks for each of its parts.
const SystemVersion& LoadVersion() {
  static const SystemVersion version = ReadVersion();
  return version;
}

}  // namespace

std::optional<OsVersion> GetOsVersion() { return LoadVersion().os; }
std::uint32_t GetProcessorArchitecture() { return LoadVersion().architecture; }
bool IsServerR2() { return LoadVersion().r2; }

bool SetOsVersion(const OsVersion& version, std::uint32_t architecture, bool r2) {
  emulated::Record r;
  for (std::uint32_t n : {version.major, version.minor, version.build, version.servicePackMajor,
                          version.productType, version.suiteMask, architecture,
                          static_cast<std::uint32_t>(r2 ? 1 : 0)}) {
    r.push_back(std::to_string(n));
  }
  return emulated::WriteStore(VersionFile(), {r});
}

LocalTime GetLocalTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return LocalTime{local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace qarix::platform
