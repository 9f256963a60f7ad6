// The print spooler of the emulated machine.
#include "platform/emulated/devmode_bytes.h"
#include "platform/emulated/name_case.h"
#include "platform/emulated/spooler_store.h"
#include "platform/platform.h"

namespace qarix::platform {

namespace {

using emulated::FindPrinter;
using emulated::LoadSpooler;
using emulated::SaveSpooler;
using emulated::SpoolerState;
using emulated::StoredPrinter;

std::optional<std::string>* DevModeSlot(StoredPrinter& printer, int level) {
  if (level == 8) return &printer.devMode8;
  if (level == 9) return &printer.devMode9;
  return nullptr;
}

}  // namespace

std::optional<std::vector<Text>> EnumeratePrinters() {
  std::vector<Text> names;
  for (const StoredPrinter& p : LoadSpooler().printers) names.push_back(p.name);
  return names;
}

std::optional<Text> GetPrinterDataFile(const Text& printer) {
  SpoolerState state = LoadSpooler();
  const StoredPrinter* p = FindPrinter(state, printer);
  if (p == nullptr) return std::nullopt;
  return p->dataFile;
}

std::optional<Bytes> GetPrinterDevMode(const Text& printer, int level) {
  SpoolerState state = LoadSpooler();
  StoredPrinter* p = FindPrinter(state, printer);
  if (p == nullptr) return std::nullopt;
  const auto* slot = DevModeSlot(*p, level);
  if (slot == nullptr) return std::nullopt;
  return *slot;
}

bool SetPrinterDevMode(const Text& printer, int level, const Bytes& devMode) {
  if (!emulated::IsValidDevMode(devMode)) return false;
  const auto lock = emulated::LockSpooler();
  SpoolerState state = LoadSpooler();
  StoredPrinter* p = FindPrinter(state, printer);
  if (p == nullptr) return false;
  auto* slot = DevModeSlot(*p, level);
  if (slot == nullptr) return false;
  *slot = devMode;
  return SaveSpooler(state);
}

bool AddPrinterForm(const Text& printer, const Form& form) {
  if (form.name.empty()) return false;
  const auto lock = emulated::LockSpooler();
  SpoolerState state = LoadSpooler();
  if (FindPrinter(state, printer) == nullptr) return false;
  for (const Form& f : state.forms) {
    if (emulated::SameName(f.name, form.name)) return false;
  }
  state.forms.push_back(form);
  return SaveSpooler(state);
}

bool DeletePrinterForm(const Text& printer, const Text& formName) {
  const auto lock = emulated::LockSpooler();
  SpoolerState state = LoadSpooler();
  if (FindPrinter(state, printer) == nullptr) return false;
  for (auto it = state.forms.begin(); it != state.forms.end(); ++it) {
    if (emulated::SameName(it->name, formName)) {
      state.forms.erase(it);
      return SaveSpooler(state);
    }
  }
  return false;
}

std::vector<Form> EnumerateUserForms() { return LoadSpooler().forms; }

bool SetDefaultPrinter(const Text& printer) {
  const auto lock = emulated::LockSpooler();
  SpoolerState state = LoadSpooler();
  const StoredPrinter* p = FindPrinter(state, printer);
  if (p == nullptr) return false;
  state.defaultPrinter = p->name;
  return SaveSpooler(state);
}

std::optional<Text> GetDefaultPrinter() { return LoadSpooler().defaultPrinter; }

bool AddPrinter(const Text& name, const Text& dataFile, bool userDevMode) {
  // "," separates the parts of a printer's full name; a backslash stays allowed, as the
  // names of printer connections hold them.
  if (name.empty() || dataFile.empty() || name.find(u',') != Text::npos) return false;
  const auto lock = emulated::LockSpooler();
  SpoolerState state = LoadSpooler();
  if (FindPrinter(state, name) != nullptr) return false;
  StoredPrinter p{name, dataFile, true, emulated::InitialDevMode(name), std::nullopt};
  if (userDevMode) p.devMode9 = p.devMode8;
  state.printers.push_back(std::move(p));
  return SaveSpooler(state);
}

bool RemovePrinter(const Text& name) {
  const auto lock = emulated::LockSpooler();
  SpoolerState state = LoadSpooler();
  for (auto it = state.printers.begin(); it != state.printers.end(); ++it) {
    if (!emulated::SameName(it->name, name)) continue;
    if (state.defaultPrinter && emulated::SameName(*state.defaultPrinter, it->name)) {
      state.defaultPrinter.reset();
    }
    state.printers.erase(it);
    return SaveSpooler(state);
  }
  return false;
}

}  // namespace qarix::platform
