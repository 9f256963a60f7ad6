// printerredirection.enable writes the master switch at once; the other keywords load the
// record, change one value and write it back.
#include "delivery/redirection_keys.h"

#include "delivery/redirection_settings.h"
#include "settings/printer_settings.h"
#include "settings/text.h"

namespace qarix {

namespace {

template <typename Change>
bool ChangeRedirection(const Run& run, Change change) {
  auto settings = LoadRedirectionSettings(run.printer);
  if (!settings) return false;
  change(*settings);
  return SaveRedirectionSettings(run.printer, *settings);
}

template <typename Change>
bool ChangeEntry(const Run& run, int index, Change change) {
  if (index < 0 || index >= kRedirectionCount) return false;
  return ChangeRedirection(run, [&](RedirectionSettings& s) { change(s.printers[index]); });
}

}  // namespace

bool HandleRedirectionEnable(Run& run, int, const Text& value) {
  if (!run.settings) return false;
  run.settings->redirectionEnable = static_cast<std::uint32_t>(ParseInt(value));
  return WriteRedirectionEnable(run.printer, *run.settings);
}

// Copies and fit are section-wide: the save takes them from the first entry.
bool HandleRedirectionFit(Run& run, int, const Text& value) {
  return ChangeRedirection(run, [&](RedirectionSettings& s) { s.printers[0].fit = ParseInt(value); });
}

bool HandleRedirectionCopies(Run& run, int, const Text& value) {
  return ChangeRedirection(run, [&](RedirectionSettings& s) {
    s.printers[0].copies = static_cast<std::uint32_t>(ParseInt(value));
  });
}

bool HandleRedirectionPrinterEnable(Run& run, int index, const Text& value) {
  return ChangeEntry(run, index, [&](RedirectionPrinter& p) { p.enable = ParseInt(value); });
}

bool HandleRedirectionPrinterName(Run& run, int index, const Text& value) {
  return ChangeEntry(run, index, [&](RedirectionPrinter& p) { p.name = Bounded(value); });
}

}  // namespace qarix
