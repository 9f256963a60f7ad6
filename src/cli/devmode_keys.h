// Keyword handlers of the printer's default device modes (levels 8 and 9).
#pragma once

#include <optional>

#include "cli/printer_config.h"
#include "cli/run.h"
#include "spooler/devmode.h"

namespace qarix {

// What a value asks of the device mode; nullopt when the value is refused.
std::optional<DevModeChange> ParsePaperSizeValue(TextView value);     // 1 to 118
std::optional<DevModeChange> ParsePrintQualityValue(TextView value);  // a supported "XxY"
std::optional<DevModeChange> ParseColorValue(TextView value);         // 1 mono, 2 colour
std::optional<DevModeChange> ParseOrientationValue(TextView value);   // 1 portrait, 2 landscape

bool HandlePrinter8PaperSize(Run& run, int index, const Text& value);
bool HandlePrinter9PaperSize(Run& run, int index, const Text& value);
bool HandlePrinter8PrintQuality(Run& run, int index, const Text& value);
bool HandlePrinter9PrintQuality(Run& run, int index, const Text& value);
bool HandlePrinter8Color(Run& run, int index, const Text& value);
bool HandlePrinter9Color(Run& run, int index, const Text& value);
bool HandlePrinter8Orientation(Run& run, int index, const Text& value);
bool HandlePrinter9Orientation(Run& run, int index, const Text& value);

// The same keys read from and staged into a configuration; nothing to read, and every value
// refused, when the spooler keeps no device mode of that level for the printer.
using DevModeParser = std::optional<DevModeChange> (*)(TextView value);
template <int Level, DevModeParser Parse>
bool StageDevModeKey(PrinterConfig& config, int, const Text& value) {
  auto& devMode = DevModeOf(config, Level);
  const auto change = Parse(value);
  if (!devMode || !change) return false;
  ApplyDevModeChange(*devMode, *change);
  return true;
}
std::optional<Text> ReadDevModeField(const PrinterConfig& config, int level, std::size_t offset);
template <int Level, std::size_t Offset>
std::optional<Text> ReadDevModeKey(const PrinterConfig& config, int) {
  return ReadDevModeField(config, Level, Offset);
}
// "XxY": the print quality and the y resolution.
template <int Level>
std::optional<Text> ReadPrintQualityKey(const PrinterConfig& config, int) {
  const auto x = ReadDevModeField(config, Level, kDmPrintQualityOffset);
  const auto y = ReadDevModeField(config, Level, kDmYResolutionOffset);
  if (!x || !y) return std::nullopt;
  return *x + u"x" + *y;
}

}  // namespace qarix
