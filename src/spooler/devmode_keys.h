// Keyword handlers of the printer's default device modes (levels 8 and 9).
#pragma once

#include <optional>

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

}  // namespace qarix
