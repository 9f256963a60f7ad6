// An open printer that closes itself. Included only by src/platform/win32/*.cc.
#pragma once

#include "platform/win32/win.h"  // before winspool.h, which needs the base types

#include <winspool.h>

// The platform's own functions of these names are not the spooler's A/W macros.
#undef AddPrinter
#undef SetDefaultPrinter
#undef GetDefaultPrinter

namespace qarix::win {

struct PrinterHandle {
  HANDLE handle = nullptr;
  DWORD error = 0;  // GetLastError() of a failed open
  // Without defaults (what reading the driver needs), or with PRINTER_ALL_ACCESS (what
  // the device modes and deleting the printer need).
  PrinterHandle(const Text& name, bool allAccess) {
    PRINTER_DEFAULTSW defaults{nullptr, nullptr, PRINTER_ALL_ACCESS};
    if (name.empty()) {
      error = ERROR_INVALID_PRINTER_NAME;
    } else if (!OpenPrinterW(MutableW(name), &handle, allAccess ? &defaults : nullptr)) {
      error = GetLastError();
      handle = nullptr;
    }
  }
  PrinterHandle(const PrinterHandle&) = delete;
  PrinterHandle& operator=(const PrinterHandle&) = delete;
  ~PrinterHandle() {
    if (handle) ClosePrinter(handle);
  }
  bool Valid() const { return handle != nullptr; }
};

}  // namespace qarix::win
