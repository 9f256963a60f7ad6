// Keyword handlers of the printer redirection settings (printerredirection.ini).
#pragma once

#include "cli/printer_config.h"
#include "cli/run.h"

namespace qarix {

// These handlers act on the printer's files at once. Each returns false when its load or write
// fails. The index matters only to the two per-printer handlers.
bool HandleRedirectionEnable(Run& run, int index, const Text& value);
bool HandleRedirectionFit(Run& run, int index, const Text& value);
bool HandleRedirectionCopies(Run& run, int index, const Text& value);
bool HandleRedirectionPrinterEnable(Run& run, int index, const Text& value);
bool HandleRedirectionPrinterName(Run& run, int index, const Text& value);

// The same keys read from and staged into a configuration.
std::optional<Text> ReadRedirectionEnable(const PrinterConfig& config, int index);
// Staging changes only the configuration in memory. The per-printer stage functions return false
// for an out-of-range index, and the others always return true.
bool StageRedirectionEnable(PrinterConfig& config, int index, const Text& value);
// Numbers are read back as signed 32-bit decimals, the form the report prints.
std::optional<Text> ReadRedirectionFit(const PrinterConfig& config, int index);
bool StageRedirectionFit(PrinterConfig& config, int index, const Text& value);
std::optional<Text> ReadRedirectionCopies(const PrinterConfig& config, int index);
bool StageRedirectionCopies(PrinterConfig& config, int index, const Text& value);
std::optional<Text> ReadRedirectionPrinterEnable(const PrinterConfig& config, int index);
bool StageRedirectionPrinterEnable(PrinterConfig& config, int index, const Text& value);
std::optional<Text> ReadRedirectionPrinterName(const PrinterConfig& config, int index);
bool StageRedirectionPrinterName(PrinterConfig& config, int index, const Text& value);

}  // namespace qarix
