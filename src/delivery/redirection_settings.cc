/*
 * Loads and saves the redirection record in printerredirection.ini. Per-entry enable and name live
 * in sections printer_1 to printer_10, while copies and fit come from the shared section and are
 * copied into every entry on load. Loading clears targets that are printers of this product or are
 * not installed, so the next save writes them back empty. Saving goes through RedirectionBatch,
 * which collects every write for a single CommitIni.
 */
#include "delivery/redirection_settings.h"

#include "base/paths.h"
#include "base/text.h"
#include "diag/debug_message.h"
#include "settings/ini.h"
#include "settings/locations.h"
#include "spooler/printer_identity.h"

namespace qarix {

namespace {

constexpr TextView kIniFile = u"printerredirection.ini";
constexpr TextView kSection = u"printerredirection";

// Entry index 0 maps to section printer_1, and index 9 to printer_10.
Text SectionOf(int entry) { return Format(u"printer_%d", {entry + 1}); }

RedirectionPrinter ReadEntry(const Text& file, const Text& section) {
  RedirectionPrinter p;
  p.enable = ReadIniInt(file, section, u"enable", 0);
  // Copies and fit are read from the shared section for every entry, so all ten entries hold the
  // same values after a load.
  p.fit = ReadIniInt(file, kSection, u"fit", 1);
  p.copies = BoundRedirectionCopies(ReadIniUnsigned(file, kSection, u"copies", 1));
  p.name = ReadIniTrimmed(file, section, u"name");
  // Redirecting to another instance of this product could pass a document round in circles.
  if (!p.name.empty() && IsProductPrinter(p.name)) ClearRedirectionPrinter(p);
  return p;
}

}  // namespace

std::uint32_t BoundRedirectionCopies(std::uint32_t copies) {
  if (copies >= 50) return 50;
  if (copies == 0) return 1;
  return copies;
}

void ClearRedirectionPrinter(RedirectionPrinter& printer) {
  printer.name.clear();
  printer.enable = 0;
}

void ClearUninstalledTargets(RedirectionSettings& settings, const std::vector<Text>& installed) {
  for (RedirectionPrinter& p : settings.printers) {
    if (p.name.empty()) continue;
    bool found = false;
    // Once found is true, the short-circuit skips the remaining comparisons.
    for (const Text& name : installed) found = found || EqualsNoCase(name, p.name);
    if (!found) ClearRedirectionPrinter(p);
  }
}

std::optional<RedirectionSettings> LoadRedirectionSettings(const Text& printer) {
  const Text file = GetConfigFilePath(printer, Text(kIniFile));
  if (file.empty()) return std::nullopt;
  RedirectionSettings settings;
  // A missing file returns the defaults without asking the spooler which printers are installed.
  if (!FileExists(file)) return settings;
  for (int i = 0; i < kRedirectionCount; ++i) settings.printers[i] = ReadEntry(file, SectionOf(i));
  const auto installed = platform::EnumeratePrinters();
  // When the printer list cannot be read, every target is kept rather than cleared, since none
  // could be checked.
  if (!installed) {
    DebugMessage(u"printercfg: bRet = 0");
    return settings;
  }
  ClearUninstalledTargets(settings, *installed);
  return settings;
}

bool SaveRedirectionSettings(const Text& printer, const RedirectionSettings& settings) {
  return CommitIni(RedirectionBatch(printer, settings));
}

IniBatch RedirectionBatch(const Text& printer, const RedirectionSettings& settings) {
  IniBatch batch{GetConfigFilePath(printer, Text(kIniFile)),
                 platform::NewFileEncoding::Utf16Le, {}};
  const RedirectionPrinter& first = settings.printers[0];
  WriteIniInt(batch, kSection, u"copies", static_cast<std::int32_t>(first.copies));
  WriteIniInt(batch, kSection, u"fit", first.fit);
  for (int i = 0; i < kRedirectionCount; ++i) {
    const Text section = SectionOf(i);
    WriteIniInt(batch, section, u"enable", settings.printers[i].enable);
    WriteIniString(batch, section, u"name", settings.printers[i].name);
  }
  return batch;
}

}  // namespace qarix
