// The print spooler: printers, their driver data file, device modes, forms and the
// default printer.
#include <cstddef>
#include <cstring>
#include <vector>

#include <map>

#include "platform/win32/printer_handle.h"
#include "platform/win32/system_error.h"
#include "platform/win32/win.h"

namespace qarix::platform {

using namespace qarix::win;

namespace {

// The spooler's two-call pattern: ask for the size, then fill a buffer of that size.
// `call(buffer, size, &needed)` is one query; a result that grew between the calls is
// asked for again.
template <typename Call>
std::optional<std::vector<BYTE>> QueryBuffer(Call call) {
  DWORD needed = 0;
  if (call(nullptr, 0, &needed)) return std::vector<BYTE>();
  for (int attempt = 0; attempt < 4; ++attempt) {
    if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || needed == 0) return std::nullopt;
    std::vector<BYTE> buffer(needed, 0);
    if (call(buffer.data(), needed, &needed)) return buffer;
  }
  return std::nullopt;
}

std::size_t DevModeLength(const DEVMODEW& devMode) {
  return static_cast<std::size_t>(devMode.dmSize) + devMode.dmDriverExtra;
}

// Records the failure of `operation` on `object` with the error the system gave.
bool Refuse(TextView operation, TextView object, DWORD error) {
  RecordWin32Error(operation, object, error);
  return false;
}

// A printer a change needs; records why it cannot be opened.
bool Opened(const PrinterHandle& handle, const Text& printer) {
  return handle.Valid() || Refuse(u"open printer", printer, handle.error);
}

struct PrinterList {
  std::vector<BYTE> buffer;  // owns the strings the entries point to
  const PRINTER_INFO_2W* entries = nullptr;
  DWORD count = 0;
};

// Level 2 (local printers and connections): it names each printer's driver as well.
std::optional<PrinterList> ListPrinters() {
  const DWORD flags = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
  PrinterList list;
  auto buffer = QueryBuffer([&](BYTE* data, DWORD size, DWORD* needed) {
    return EnumPrintersW(flags, nullptr, 2, data, size, needed, &list.count);
  });
  if (!buffer) {
    Refuse(u"list", u"the printers", GetLastError());
    return std::nullopt;
  }
  list.buffer = std::move(*buffer);
  if (list.buffer.empty()) list.count = 0;
  list.entries = reinterpret_cast<const PRINTER_INFO_2W*>(list.buffer.data());
  return list;
}

// The data file of the printer's driver (level 3); nullopt with the reason recorded.
std::optional<Text> DriverDataFile(const Text& printer) {
  PrinterHandle handle(printer, false);
  if (!handle.Valid()) return std::nullopt;
  const auto buffer = QueryBuffer([&](BYTE* data, DWORD size, DWORD* needed) {
    return GetPrinterDriverW(handle.handle, nullptr, 3, data, size, needed);
  });
  if (!buffer || buffer->empty()) {
    Refuse(u"read the driver of", printer, GetLastError());
    return std::nullopt;
  }
  const auto* driver = reinterpret_cast<const DRIVER_INFO_3W*>(buffer->data());
  if (!driver->pDataFile) return std::nullopt;
  return FromW(driver->pDataFile);
}

}  // namespace

std::optional<std::vector<Text>> EnumeratePrinters() {
  const auto list = ListPrinters();
  if (!list) return std::nullopt;
  std::vector<Text> names;
  for (DWORD i = 0; i < list->count; ++i) names.push_back(FromW(list->entries[i].pPrinterName));
  return names;
}

std::optional<std::vector<InstalledPrinter>> EnumeratePrintersWithDataFiles() {
  const auto list = ListPrinters();
  if (!list) return std::nullopt;
  // Printers of one driver share its data file: the spooler is asked once per driver.
  std::map<Text, std::optional<Text>> dataFileOfDriver;
  std::vector<InstalledPrinter> printers;
  for (DWORD i = 0; i < list->count; ++i) {
    const PRINTER_INFO_2W& entry = list->entries[i];
    InstalledPrinter p{FromW(entry.pPrinterName), std::nullopt};
    const Text driver = FromW(entry.pDriverName);
    const auto known = dataFileOfDriver.find(driver);
    if (known != dataFileOfDriver.end()) {
      p.dataFile = known->second;
    } else {
      p.dataFile = DriverDataFile(p.name);
      if (!driver.empty()) dataFileOfDriver.emplace(driver, p.dataFile);
    }
    printers.push_back(std::move(p));
  }
  return printers;
}

// A printer that is not there is what this question is for: only a driver that cannot be
// read is recorded as a failure.
std::optional<Text> GetPrinterDataFile(const Text& printer) {
  if (printer.empty()) return std::nullopt;
  return DriverDataFile(printer);
}

std::optional<Bytes> GetPrinterDevMode(const Text& printer, int level) {
  constexpr TextView kOperation = u"read the device mode of";
  if (level != 8 && level != 9) {
    Refuse(kOperation, printer, ERROR_INVALID_LEVEL);
    return std::nullopt;
  }
  PrinterHandle handle(printer, true);
  if (!Opened(handle, printer)) return std::nullopt;
  const auto buffer = QueryBuffer([&](BYTE* data, DWORD size, DWORD* needed) {
    return GetPrinterW(handle.handle, static_cast<DWORD>(level), data, size, needed);
  });
  if (!buffer) {
    Refuse(kOperation, printer, GetLastError());
    return std::nullopt;
  }
  const auto none = [&] {
    RecordFailure(kOperation, printer, u"the printer has none at this level");
    return std::nullopt;
  };
  if (buffer->size() < sizeof(PRINTER_INFO_8W)) return none();
  // Levels 8 and 9 are both one pointer to the device mode inside the same buffer.
  const DEVMODEW* devMode = reinterpret_cast<const PRINTER_INFO_8W*>(buffer->data())->pDevMode;
  if (!devMode) return none();
  // The pointer is the spooler's; it must point into the buffer, and so must the whole
  // device mode it describes.
  const auto* first = reinterpret_cast<const BYTE*>(devMode);
  const BYTE* begin = buffer->data();
  const BYTE* end = begin + buffer->size();
  const std::size_t header = offsetof(DEVMODEW, dmFields) + sizeof(DWORD);
  if (first < begin || first > end || static_cast<std::size_t>(end - first) < header) {
    return none();
  }
  const std::size_t length = DevModeLength(*devMode);
  if (length < header || length > static_cast<std::size_t>(end - first)) return none();
  return Bytes(reinterpret_cast<const char*>(first), length);
}

bool SetPrinterDevMode(const Text& printer, int level, const Bytes& devMode) {
  constexpr TextView kOperation = u"set the device mode of";
  if (level != 8 && level != 9) return Refuse(kOperation, printer, ERROR_INVALID_LEVEL);
  if (devMode.size() < offsetof(DEVMODEW, dmFields) + sizeof(DWORD)) {
    return Refuse(kOperation, printer, ERROR_INVALID_PARAMETER);
  }
  // A copy, aligned for the structure, of exactly the bytes given.
  std::vector<DEVMODEW> copy(devMode.size() / sizeof(DEVMODEW) + 1);
  std::memcpy(copy.data(), devMode.data(), devMode.size());
  if (DevModeLength(copy[0]) > devMode.size()) {
    return Refuse(kOperation, printer, ERROR_INVALID_PARAMETER);
  }
  PrinterHandle handle(printer, true);
  if (!Opened(handle, printer)) return false;
  // PRINTER_INFO_8W and PRINTER_INFO_9W are both a single device-mode pointer.
  PRINTER_INFO_8W info{copy.data()};
  return SetPrinterW(handle.handle, static_cast<DWORD>(level), reinterpret_cast<BYTE*>(&info),
                     0) != FALSE ||
         Refuse(kOperation, printer, GetLastError());
}

bool AddPrinterForm(const Text& printer, const Form& form) {
  PrinterHandle handle(printer, false);
  if (!Opened(handle, printer)) return false;
  FORM_INFO_1W info{};
  info.Flags = FORM_USER;
  info.pName = MutableW(form.name);
  info.Size = SIZEL{form.width, form.height};
  info.ImageableArea = RECTL{form.left, form.top, form.right, form.bottom};
  return AddFormW(handle.handle, 1, reinterpret_cast<BYTE*>(&info)) != FALSE ||
         Refuse(u"add the form", form.name, GetLastError());
}

bool DeletePrinterForm(const Text& printer, const Text& formName) {
  PrinterHandle handle(printer, false);
  if (!Opened(handle, printer)) return false;
  return DeleteFormW(handle.handle, MutableW(formName)) != FALSE ||
         Refuse(u"delete the form", formName, GetLastError());
}

std::vector<Form> EnumerateUserForms() {
  // Forms belong to the print server; any printer's handle, or the server's own (no
  // name), lists them.
  HANDLE server = nullptr;
  if (!OpenPrinterW(nullptr, &server, nullptr) || !server) return {};
  DWORD count = 0;
  const auto buffer = QueryBuffer([&](BYTE* data, DWORD size, DWORD* needed) {
    return EnumFormsW(server, 1, data, size, needed, &count);
  });
  ClosePrinter(server);
  std::vector<Form> forms;
  if (!buffer || buffer->empty()) return forms;
  const auto* infos = reinterpret_cast<const FORM_INFO_1W*>(buffer->data());
  for (DWORD i = 0; i < count; ++i) {
    const FORM_INFO_1W& info = infos[i];
    if (info.Flags != FORM_USER) continue;
    forms.push_back(Form{FromW(info.pName), info.Size.cx, info.Size.cy, info.ImageableArea.left,
                         info.ImageableArea.top, info.ImageableArea.right,
                         info.ImageableArea.bottom});
  }
  return forms;
}

Text GetPrinterDriverFolder(const Text& environment) {
  // 520 bytes: the 260 characters the tool's buffers hold.
  wchar_t buffer[MAX_PATH] = {};
  DWORD needed = 0;
  if (!GetPrinterDriverDirectoryW(nullptr, environment.empty() ? nullptr : MutableW(environment),
                                  1, reinterpret_cast<BYTE*>(buffer), sizeof buffer, &needed)) {
    return {};
  }
  buffer[MAX_PATH - 1] = L'\0';
  return FromW(buffer);
}

bool SetDefaultPrinter(const Text& printer) {
  return SetDefaultPrinterW(W(printer)) != FALSE ||
         Refuse(u"set the default printer to", printer, GetLastError());
}

std::optional<Text> GetDefaultPrinter() {
  DWORD size = 0;
  GetDefaultPrinterW(nullptr, &size);
  if (size == 0) return std::nullopt;
  std::vector<wchar_t> buffer(size + 1, L'\0');
  if (!GetDefaultPrinterW(buffer.data(), &size)) return std::nullopt;
  return FromW(buffer.data());
}

}  // namespace qarix::platform
