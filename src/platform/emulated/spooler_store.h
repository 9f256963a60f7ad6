// The emulated spooler's state, kept in the machine root and rewritten whole on each change.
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

struct SpoolerState {
  std::vector<StoredPrinter> printers;  // in the order they were added
  std::vector<platform::Form> forms;     // the user forms
  std::optional<Text> defaultPrinter;
};

// Taken by every change, around its load and save.
StoreLock LockSpooler();
SpoolerState LoadSpooler();
bool SaveSpooler(const SpoolerState& state);

// The printer of that name without regard to case; nullptr when none.
StoredPrinter* FindPrinter(SpoolerState& state, const Text& name);

}  // namespace qarix::emulated
