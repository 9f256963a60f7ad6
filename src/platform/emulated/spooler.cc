// The print spooler of the emulated machine. A change that fails records why, in the words
// a Windows spooler's error would give.
#include <cerrno>

#include "platform/emulated/devmode_bytes.h"
#include "platform/emulated/name_case.h"
#include "platform/emulated/spooler_store.h"
#include "platform/emulated/system_error.h"
#include "platform/platform.h"

namespace qarix::platform {

namespace {

using emulated::LoadPrinter;
using emulated::StoredPrinter;

// Only levels 8 and 9 have stored device modes; any other level gives nullptr, which callers
// report.
std::optional<std::string>* DevModeSlot(StoredPrinter& printer, int level) {
  if (level == 8) return &printer.devMode8;
  if (level == 9) return &printer.devMode9;
  return nullptr;
}

// Records the failure of `operation` on `object`; false, for the caller to return.
bool Refuse(TextView operation, TextView object, TextView reason) {
  // Returns false so that callers can write `return Refuse(...)`.
  RecordFailure(operation, object, reason);
  return false;
}

// After a store write failed: the reason errno holds.
bool RefuseWithErrno(TextView operation, TextView object) {
  // A failed write that set no errno still records a reason, EIO.
  emulated::RecordErrno(operation, object, errno != 0 ? errno : EIO);
  return false;
}

// Takes the spooler's lock and finds the printer for a change; records why it cannot.
std::optional<StoredPrinter> PrinterForChange(const emulated::StoreLock& lock, TextView operation,
                                              const Text& printer) {
  // A lock not held records its own reason; the printer is then looked up under the lock, so a
  // removal by another process is seen.
  if (!lock.Held()) {
    lock.RecordFailure(operation, printer);
    return std::nullopt;
  }
  auto p = LoadPrinter(printer);
  // The recorded operation is "open printer", whatever change was asked for.
  if (!p) Refuse(u"open printer", printer, u"no such printer");
  return p;
}

}  // namespace

std::optional<std::vector<Text>> EnumeratePrinters() { return emulated::ListPrinterNames(); }

std::optional<std::vector<InstalledPrinter>> EnumeratePrintersWithDataFiles() {
  std::vector<InstalledPrinter> printers;
  // Names and data files are moved out of each loaded record; ListPrinters reads no device modes.
  for (StoredPrinter& p : emulated::ListPrinters()) {
    printers.push_back(InstalledPrinter{std::move(p.name), std::move(p.dataFile)});
  }
  return printers;
}

// A printer that is not there is what this question is for: no failure is recorded.
std::optional<Text> GetPrinterDataFile(const Text& printer) {
  auto p = LoadPrinter(printer);
  if (!p) return std::nullopt;
  return std::move(p->dataFile);
}

std::optional<Bytes> GetPrinterDevMode(const Text& printer, int level) {
  auto p = LoadPrinter(printer);
  if (!p) {
    Refuse(u"open printer", printer, u"no such printer");
    return std::nullopt;
  }
  const auto* slot = DevModeSlot(*p, level);
  // Null means a level other than 8 or 9; an empty optional means nothing was stored at that
  // level.
  if (slot == nullptr || !*slot) {
    Refuse(u"read the device mode of", printer, u"the printer has none at this level");
    return std::nullopt;
  }
  return *slot;
}

bool SetPrinterDevMode(const Text& printer, int level, const Bytes& devMode) {
  constexpr TextView kOperation = u"set the device mode of";
  // Checked before the lock, so bad input never waits on another process.
  if (!emulated::IsValidDevMode(devMode)) return Refuse(kOperation, printer, u"invalid device mode");
  const auto lock = emulated::LockSpooler();
  auto p = PrinterForChange(lock, kOperation, printer);
  if (!p) return false;
  auto* slot = DevModeSlot(*p, level);
  if (slot == nullptr) return Refuse(kOperation, printer, u"invalid level");
  *slot = devMode;
  // Cleared so RefuseWithErrno sees only what SavePrinter set; `||` reaches it only when the save
  // fails.
  errno = 0;
  return emulated::SavePrinter(*p) || RefuseWithErrno(kOperation, printer);
}

bool AddPrinterForm(const Text& printer, const Form& form) {
  constexpr TextView kOperation = u"add the form";
  if (form.name.empty()) return Refuse(kOperation, form.name, u"invalid form name");
  const auto lock = emulated::LockSpooler();
  // The printer must exist, though forms are kept in one list for the machine, not per printer.
  if (!PrinterForChange(lock, kOperation, printer)) return false;
  auto forms = emulated::LoadForms();
  for (const Form& f : forms) {
    // Names compare without regard to case: "Letter" and "LETTER" clash.
    if (emulated::SameName(f.name, form.name)) return Refuse(kOperation, form.name, u"already exists");
  }
  forms.push_back(form);
  errno = 0;
  return emulated::SaveForms(forms) || RefuseWithErrno(kOperation, form.name);
}

bool DeletePrinterForm(const Text& printer, const Text& formName) {
  constexpr TextView kOperation = u"delete the form";
  const auto lock = emulated::LockSpooler();
  if (!PrinterForChange(lock, kOperation, printer)) return false;
  auto forms = emulated::LoadForms();
  for (auto it = forms.begin(); it != forms.end(); ++it) {
    if (!emulated::SameName(it->name, formName)) continue;
    // Returns right after erase, so the iterator is not used again; only the first matching form
    // goes.
    forms.erase(it);
    errno = 0;
    return emulated::SaveForms(forms) || RefuseWithErrno(kOperation, formName);
  }
  return Refuse(kOperation, formName, u"not found");
}

std::vector<Form> EnumerateUserForms() { return emulated::LoadForms(); }

bool SetDefaultPrinter(const Text& printer) {
  constexpr TextView kOperation = u"set the default printer to";
  const auto lock = emulated::LockSpooler();
  const auto p = PrinterForChange(lock, kOperation, printer);
  if (!p) return false;
  errno = 0;
  // Stores the name as the printer was stored: asking for "office" when the printer is "Office"
  // stores "Office".
  return emulated::SaveDefaultPrinter(p->name) || RefuseWithErrno(kOperation, printer);
}

std::optional<Text> GetDefaultPrinter() { return emulated::LoadDefaultPrinter(); }

bool AddPrinter(const Text& name, const Text& dataFile, bool userDevMode) {
  constexpr TextView kOperation = u"add the printer";
  // "," separates the parts of a printer's full name; a backslash stays allowed, as the
  // names of printer connections hold them.
  if (name.empty() || dataFile.empty() || name.find(u',') != Text::npos) {
    return Refuse(kOperation, name, u"invalid printer name");
  }
  const auto lock = emulated::LockSpooler();
  if (!lock.Held()) {
    lock.RecordFailure(kOperation, name);
    return false;
  }
  // Level 8 starts from InitialDevMode; level 9 is a copy of it only when `userDevMode`.
  StoredPrinter p{name, dataFile, true, emulated::InitialDevMode(name), std::nullopt};
  if (userDevMode) p.devMode9 = p.devMode8;
  errno = 0;
  return emulated::AddPrinterRecord(p) || RefuseWithErrno(kOperation, name);
}

bool RemovePrinter(const Text& name) {
  constexpr TextView kOperation = u"remove the printer";
  const auto lock = emulated::LockSpooler();
  const auto p = PrinterForChange(lock, kOperation, name);
  if (!p) return false;
  errno = 0;
  // The record goes first; a failure here leaves the default printer untouched.
  if (!emulated::RemovePrinterRecord(p->name)) return RefuseWithErrno(kOperation, name);
  const auto byDefault = emulated::LoadDefaultPrinter();
  // The result of clearing the default is not checked: the printer is already gone, so the call
  // reports success.
  if (byDefault && emulated::SameName(*byDefault, p->name)) emulated::SaveDefaultPrinter(std::nullopt);
  return true;
}

}  // namespace qarix::platform
