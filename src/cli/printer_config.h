// A printer's whole configuration held in memory: every setting a keyword can read or change,
// loaded once, changed in memory and stored in one go. -get, -export and -import work on it;
// a keyword run keeps its own path (handler, then save).
#pragma once

#include <array>
#include <optional>

#include "delivery/email_settings.h"
#include "delivery/redirection_settings.h"
#include "delivery/watermark_settings.h"
#include "gpd/restriction.h"
#include "settings/printer_settings.h"

namespace qarix {

class UndoLog;

struct PrinterConfig {
  Text printer;
  PrinterSettings settings;
  EmailSettings email;
  Text emailBody;                        // empty when emailbody.txt is missing or empty
  Text sentinelTemplate;                 // likewise for sentineltemplate.txt
  WatermarkSettings watermarks;
  RedirectionSettings redirection;
  std::array<std::optional<Bytes>, 2> devModes;  // levels 8 and 9; nullopt: the spooler has none
  Text gpdPath;                          // empty when the printer's description is not known
  std::optional<Bytes> gpd;              // the description as it would be stored
  std::optional<Bytes> gpdAsRead;        // ... and as it was read
  GpdRestriction gpdChange;              // the restrictions staged so far, all at once
};

// How a keyword reads its setting from a configuration: the value in the form the keyword
// accepts, nullopt when this printer's configuration cannot tell it.
using SettingReader = std::optional<Text> (*)(const PrinterConfig& config, int index);
// How a keyword changes a configuration in memory; false when the value is refused.
using SettingStager = bool (*)(PrinterConfig& config, int index, const Text& value);

// The device mode of level 8 or 9 in the configuration.
inline std::optional<Bytes>& DevModeOf(PrinterConfig& config, int level) {
  return config.devModes[level == 9 ? 1 : 0];
}
inline const std::optional<Bytes>& DevModeOf(const PrinterConfig& config, int level) {
  return config.devModes[level == 9 ? 1 : 0];
}

// Loads everything -show loads, and the device modes and the printer's description. Writes
// nothing but what loading the settings record restores from the factory defaults.
PrinterConfig LoadPrinterConfig(const Text& printer);

// Brings the staged record into the bounds a save would (so that what is read back from the
// configuration is what the files will hold).
void SettleStagedConfig(PrinterConfig& config);

// Writes every file, the description and each device mode that differs between `before`
// (as loaded) and `after`, each at most once, naming each in `undo` before its first write.
// False at the first write that fails; the caller then puts back what `undo` holds.
bool StorePrinterConfig(const PrinterConfig& before, const PrinterConfig& after, UndoLog& undo);

}  // namespace qarix
