// What the system says about itself: version, processor, local time.
#include "platform/win32/win.h"

namespace qarix::platform {

namespace {

// The deprecated call is the point: the report shows what the system tells this program.
#if defined(_MSC_VER)
#pragma warning(push)
#pragma warning(disable : 4996)
#elif defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#endif
bool VersionEx(OSVERSIONINFOW* info) { return GetVersionExW(info) != FALSE; }
#if defined(_MSC_VER)
#pragma warning(pop)
#elif defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

}  // namespace

std::optional<OsVersion> GetOsVersion() {
  OsVersion version;
  OSVERSIONINFOEXW extended{};
  extended.dwOSVersionInfoSize = sizeof extended;
  if (VersionEx(reinterpret_cast<OSVERSIONINFOW*>(&extended))) {
    version.extended = true;
    version.major = extended.dwMajorVersion;
    version.minor = extended.dwMinorVersion;
    version.build = extended.dwBuildNumber;
    version.servicePackMajor = extended.wServicePackMajor;
    version.suiteMask = extended.wSuiteMask;
    version.productType = extended.wProductType;
    return version;
  }
  OSVERSIONINFOW basic{};
  basic.dwOSVersionInfoSize = sizeof basic;
  if (!VersionEx(&basic)) return std::nullopt;
  version.major = basic.dwMajorVersion;
  version.minor = basic.dwMinorVersion;
  version.build = basic.dwBuildNumber;
  return version;
}

std::uint32_t GetProcessorArchitecture() {
  // GetNativeSystemInfo tells the truth to a 32-bit program on a 64-bit system; systems
  // older than XP lack it.
  using NativeInfo = void(WINAPI*)(LPSYSTEM_INFO);
  SYSTEM_INFO info{};
  const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
  const auto native = kernel ? reinterpret_cast<NativeInfo>(reinterpret_cast<void*>(
                                   GetProcAddress(kernel, "GetNativeSystemInfo")))
                             : nullptr;
  if (native) {
    native(&info);
  } else {
    GetSystemInfo(&info);
  }
  return info.wProcessorArchitecture;
}

bool IsServerR2() { return GetSystemMetrics(SM_SERVERR2) != 0; }

LocalTime GetLocalTime() {
  SYSTEMTIME now{};
  ::GetLocalTime(&now);
  return LocalTime{now.wHour, now.wMinute, now.wSecond};
}

bool SetOsVersion(const OsVersion&, std::uint32_t, bool) { return false; }

std::optional<std::string> HostPathOf(const Text&) { return std::nullopt; }

}  // namespace qarix::platform
