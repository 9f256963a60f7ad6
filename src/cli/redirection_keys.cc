// printerredirection.enable writes the master switch at once; the other keywords load the
// record, change one value and write it back.
#include "cli/redirection_keys.h"

#include "base/text.h"
#include "delivery/redirection_settings.h"
#include "settings/printer_settings.h"

namespace qarix {

namespace {

// Loads the printer's redirection record, lets the caller change it in memory and saves it back.
// It returns false without saving when the load fails, and passes on the save's result. Each
// keyword handled this way does its own load and save.
template <typename Change>
bool ChangeRedirection(const Run& run, Change change) {
  auto settings = LoadRedirectionSettings(run.printer);
  if (!settings) return false;
  change(*settings);
  return SaveRedirectionSettings(run.printer, *settings);
}

// An index outside 0 to kRedirectionCount - 1 is refused before anything is loaded, so an index of
// -1 or kRedirectionCount reads and writes nothing.
template <typename Change>
bool ChangeEntry(const Run& run, int index, Change change) {
  if (index < 0 || index >= kRedirectionCount) return false;
  return ChangeRedirection(run, [&](RedirectionSettings& s) { change(s.printers[index]); });
}

}  // namespace

// The master switch lives in the printer settings record, not the redirection record, and is
// written at once. The cast wraps a negative value modulo 2^32, so "-1" is stored as 4294967295,
// and the report shows it as -1 again.
bool HandleRedirectionEnable(Run& run, int, const Text& value) {
  if (!run.settings) return false;
  run.settings->redirectionEnable = static_cast<std::uint32_t>(ParseInt(value));
  return WriteRedirectionEnable(run.printer, *run.settings);
}

// Copies and fit are section-wide: the save takes them from the first entry.
bool HandleRedirectionFit(Run& run, int, const Text& value) {
  // The index is ignored here.
  return ChangeRedirection(run, [&](RedirectionSettings& s) { s.printers[0].fit = ParseInt(value); });
}

bool HandleRedirectionCopies(Run& run, int, const Text& value) {
  return ChangeRedirection(run, [&](RedirectionSettings& s) {
    s.printers[0].copies = static_cast<std::uint32_t>(ParseInt(value));
  });
}

// The index is checked by ChangeEntry, and the value is taken as an integer.
bool HandleRedirectionPrinterEnable(Run& run, int index, const Text& value) {
  return ChangeEntry(run, index, [&](RedirectionPrinter& p) { p.enable = ParseInt(value); });
}

bool HandleRedirectionPrinterName(Run& run, int index, const Text& value) {
  // The name is passed through Bounded before it is stored.
  return ChangeEntry(run, index, [&](RedirectionPrinter& p) { p.name = Bounded(value); });
}

}  // namespace qarix

namespace qarix {

namespace {

// Narrows the value to 32 bits before "%d", so a stored 4294967295 reads back as "-1", the same
// text the report prints.
Text Number(std::int64_t value) { return Format(u"%d", {static_cast<std::int32_t>(value)}); }

// The same range ChangeEntry enforces: 0 to kRedirectionCount - 1.
bool ValidEntry(int index) { return index >= 0 && index < kRedirectionCount; }

}  // namespace

// Reads come from the configuration in memory; the master switch is taken from its settings
// record.
std::optional<Text> ReadRedirectionEnable(const PrinterConfig& config, int) {
  return Number(config.settings.redirectionEnable);
}
// Staging only changes the configuration in memory, and nothing is written here. Keys without an
// index always return true.
bool StageRedirectionEnable(PrinterConfig& config, int, const Text& value) {
  config.settings.redirectionEnable = static_cast<std::uint32_t>(ParseInt(value));
  return true;
}

std::optional<Text> ReadRedirectionFit(const PrinterConfig& config, int) {
  // Fit is read from the first entry only, as the handlers store it.
  return Number(config.redirection.printers[0].fit);
}
bool StageRedirectionFit(PrinterConfig& config, int, const Text& value) {
  config.redirection.printers[0].fit = ParseInt(value);
  return true;
}

std::optional<Text> ReadRedirectionCopies(const PrinterConfig& config, int) {
  return Number(config.redirection.printers[0].copies);
}
bool StageRedirectionCopies(PrinterConfig& config, int, const Text& value) {
  config.redirection.printers[0].copies = static_cast<std::uint32_t>(ParseInt(value));
  return true;
}

std::optional<Text> ReadRedirectionPrinterEnable(const PrinterConfig& config, int index) {
  return Number(config.redirection.printers[index].enable);
}
// The per-entry stage functions refuse an out-of-range index and leave the configuration
// unchanged.
bool StageRedirectionPrinterEnable(PrinterConfig& config, int index, const Text& value) {
  if (!ValidEntry(index)) return false;
  config.redirection.printers[index].enable = ParseInt(value);
  return true;
}

std::optional<Text> ReadRedirectionPrinterName(const PrinterConfig& config, int index) {
  // The name is returned as stored, without Number's conversion.
  return config.redirection.printers[index].name;
}
bool StageRedirectionPrinterName(PrinterConfig& config, int index, const Text& value) {
  if (!ValidEntry(index)) return false;
  config.redirection.printers[index].name = Bounded(value);
  return true;
}

}  // namespace qarix
