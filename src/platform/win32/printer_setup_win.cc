// Installing and removing a printer (qarixenv): a driver of its own whose data file is
// the one given, a printer on it, and its starting device modes.
#include "platform/win32/printer_handle.h"
#include "platform/win32/win.h"

namespace qarix::platform {

using namespace qarix::win;

namespace {

// Each printer gets a driver of its own, so that each has its own data file.
Text DriverNameOf(const Text& printer) { return printer + u" Driver"; }

DEVMODEW StartingDevMode(const Text& printer) {
  DEVMODEW devMode{};
  lstrcpynW(devMode.dmDeviceName, W(printer), CCHDEVICENAME);
  devMode.dmSpecVersion = DM_SPECVERSION;
  devMode.dmSize = sizeof devMode;
  devMode.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PRINTQUALITY | DM_COLOR | DM_YRESOLUTION;
  devMode.dmOrientation = DMORIENT_PORTRAIT;
  devMode.dmPaperSize = DMPAPER_LETTER;
  devMode.dmPrintQuality = 300;
  devMode.dmYResolution = 300;
  devMode.dmColor = DMCOLOR_MONOCHROME;
  return devMode;
}

bool SetDevMode(HANDLE printer, DWORD level, DEVMODEW& devMode) {
  PRINTER_INFO_8W info{&devMode};  // level 9 has the same single pointer
  return SetPrinterW(printer, level, reinterpret_cast<BYTE*>(&info), 0) != FALSE;
}

}  // namespace

bool AddPrinter(const Text& name, const Text& dataFile, bool userDevMode) {
  // Windows refuses these names itself; Wine would store a name with a backslash as
  // nested registry keys, and a second printer of a taken name over the first one.
  if (name.empty() || dataFile.empty() || name.find_first_of(u"\\,") != Text::npos) return false;
  if (PrinterHandle(name, false).Valid()) return false;
  const Text driverName = DriverNameOf(name);
  const Text data = SystemPath(dataFile);
  static const Text kDriver = u"UNIDRV.DLL";
  static const Text kConfig = u"UNIDRVUI.DLL";
  static const Text kRaw = u"RAW";
  DRIVER_INFO_3W driver{};
  driver.cVersion = 3;
  driver.pName = MutableW(driverName);
  driver.pDriverPath = MutableW(kDriver);
  driver.pDataFile = MutableW(data);
  driver.pConfigFile = MutableW(kConfig);
  driver.pDefaultDataType = MutableW(kRaw);
  if (!AddPrinterDriverW(nullptr, 3, reinterpret_cast<BYTE*>(&driver))) return false;

  static const Text kPort = u"FILE:";
  static const Text kProcessor = u"WinPrint";
  DEVMODEW devMode = StartingDevMode(name);
  PRINTER_INFO_2W info{};
  info.pPrinterName = MutableW(name);
  info.pPortName = MutableW(kPort);
  info.pDriverName = MutableW(driverName);
  info.pDevMode = &devMode;
  info.pPrintProcessor = MutableW(kProcessor);
  info.pDatatype = MutableW(kRaw);
  info.Attributes = PRINTER_ATTRIBUTE_LOCAL;
  const HANDLE added = AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&info));
  if (!added) {
    DeletePrinterDriverW(nullptr, nullptr, MutableW(driverName));
    return false;
  }
  ClosePrinter(added);

  PrinterHandle printer(name, true);
  bool ok = printer.Valid() && SetDevMode(printer.handle, 8, devMode);
  if (ok && userDevMode) ok = SetDevMode(printer.handle, 9, devMode);
  return ok;
}

bool RemovePrinter(const Text& name) {
  Text driverName;
  {
    PrinterHandle printer(name, true);
    if (!printer.Valid()) return false;
    DWORD needed = 0;
    GetPrinterW(printer.handle, 2, nullptr, 0, &needed);
    if (needed > 0) {
      std::string buffer(needed, '\0');
      if (GetPrinterW(printer.handle, 2, reinterpret_cast<BYTE*>(buffer.data()), needed, &needed)) {
        driverName = FromW(reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data())->pDriverName);
      }
    }
    if (!DeletePrinter(printer.handle)) return false;
  }
  // Only the driver add-printer made for this printer goes with it.
  if (driverName == DriverNameOf(name)) {
    DeletePrinterDriverW(nullptr, nullptr, MutableW(driverName));
  }
  return true;
}

}  // namespace qarix::platform
