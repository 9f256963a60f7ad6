// HKEY_LOCAL_MACHINE: the product's Uninstall key, read by the tool, written by qarixenv.
#include "platform/win32/win.h"

namespace qarix::platform {

using namespace qarix::win;

namespace {

// The 64-bit view first: a 64-bit installer writes there, and a 32-bit build of the tool
// would otherwise be redirected to WOW6432Node. Systems without the views ignore the flag
// or refuse it, hence the plain open as a last resort.
HKEY OpenMachineKey(const Text& keyPath, REGSAM access) {
  HKEY key = nullptr;
  for (REGSAM view : {static_cast<REGSAM>(KEY_WOW64_64KEY), static_cast<REGSAM>(0)}) {
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, W(keyPath), 0, access | view, &key) == ERROR_SUCCESS) {
      return key;
    }
  }
  return nullptr;
}

}  // namespace

std::optional<Text> ReadMachineRegistryString(const Text& keyPath, const Text& valueName) {
  HKEY key = OpenMachineKey(keyPath, KEY_READ);
  if (!key) return std::nullopt;
  std::optional<Text> result;
  DWORD type = 0, size = 0;
  if (RegQueryValueExW(key, W(valueName), nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
      (type == REG_SZ || type == REG_EXPAND_SZ)) {
    // Room for a terminator the stored value may lack.
    std::wstring buffer(size / sizeof(wchar_t) + 1, L'\0');
    DWORD bytes = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
    if (RegQueryValueExW(key, W(valueName), nullptr, &type,
                         reinterpret_cast<BYTE*>(buffer.data()), &bytes) == ERROR_SUCCESS) {
      result = FromW(buffer.c_str());
    }
  }
  RegCloseKey(key);
  return result;
}

bool WriteMachineRegistryString(const Text& keyPath, const Text& valueName, const Text& value) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, W(keyPath), 0, nullptr, REG_OPTION_NON_VOLATILE,
                      KEY_SET_VALUE | KEY_WOW64_64KEY, nullptr, &key, nullptr) != ERROR_SUCCESS) {
    return false;
  }
  const DWORD bytes = static_cast<DWORD>((value.size() + 1) * sizeof(char16_t));
  const bool ok = RegSetValueExW(key, W(valueName), 0, REG_SZ,
                                 reinterpret_cast<const BYTE*>(value.c_str()), bytes) == ERROR_SUCCESS;
  RegCloseKey(key);
  return ok;
}

bool DeleteMachineRegistryKey(const Text& keyPath) {
  // RegDeleteKeyExW exists from XP x64 on; the key has no subkeys, so RegDeleteKeyW would do.
  const LSTATUS status = RegDeleteKeyExW(HKEY_LOCAL_MACHINE, W(keyPath), KEY_WOW64_64KEY, 0);
  return status == ERROR_SUCCESS;
}

}  // namespace qarix::platform
