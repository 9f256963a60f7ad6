// The emulated spooler's state, kept in the machine root: one small file per printer, so
// that opening a printer reads one file whatever the number of printers, and an index that
// lists them in the order they were added (the layout is described in spooler_store.cc).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/emulated/store_lines.h"
#include "platform/platform.h"

namespace qarix::emulated {

struct StoredPrinter {
  Text name;
  Text dataFile;
  bool local = true;
  std::optional<std::string> devMode8;  // DEVMODEW bytes, exactly as last stored
  std::optional<std::string> devMode9;
};

// Taken by every change, around its load and save; readers never take it.
StoreLock LockSpooler();

// Every printer in the order they were added, from the index alone: name, data file and
// kind, without device modes.
std::vector<StoredPrinter> ListPrinters();
// Only their names, for the many runs that need no more (a -show, a -setdefault).
std::vector<Text> ListPrinterNames();

// The printer of that name without regard to case, read from its own file; nullopt when
// there is none.
std::optional<StoredPrinter> LoadPrinter(const Text& name);

// Under the lock: stores a printer's changed device modes; adds a printer whose name no
// other has; removes one (false when there is none of that name).
bool SavePrinter(const StoredPrinter& printer);
bool AddPrinterRecord(const StoredPrinter& printer);
bool RemovePrinterRecord(const Text& name);

std::vector<platform::Form> LoadForms();
bool SaveForms(const std::vector<platform::Form>& forms);

std::optional<Text> LoadDefaultPrinter();
bool SaveDefaultPrinter(const std::optional<Text>& name);

// The name of a printer's record file: a hash of its name folded to one case, and for the
// rare names whose hash another took first, "-N" for the Nth further slot.
std::string PrinterRecordName(const Text& name, int slot);

}  // namespace qarix::emulated
