// Keyword handlers that restrict what the printer's GPD file offers.
#pragma once

#include "cli/printer_config.h"
#include "cli/run.h"

namespace qarix {

bool HandleGpdPaperSize(Run& run, int index, const Text& value);
bool HandleGpdDpi(Run& run, int index, const Text& value);
bool HandleGpdColor(Run& run, int index, const Text& value);
bool HandleGpdOrientation(Run& run, int index, const Text& value);

// The same keys read from a configuration's description (the options it offers, in the
// words the keywords take, and ":default" when it names one) and staged into it: all
// restrictions staged are applied to the description as read, in one generation.
std::optional<Text> ReadGpdPaperSize(const PrinterConfig& config, int index);
std::optional<Text> ReadGpdDpi(const PrinterConfig& config, int index);
std::optional<Text> ReadGpdColor(const PrinterConfig& config, int index);
std::optional<Text> ReadGpdOrientation(const PrinterConfig& config, int index);
bool StageGpdPaperSize(PrinterConfig& config, int index, const Text& value);
bool StageGpdDpi(PrinterConfig& config, int index, const Text& value);
bool StageGpdColor(PrinterConfig& config, int index, const Text& value);
bool StageGpdOrientation(PrinterConfig& config, int index, const Text& value);

}  // namespace qarix
