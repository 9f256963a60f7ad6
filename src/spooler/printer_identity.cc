#include "spooler/printer_identity.h"

#include "base/paths.h"
#include "base/text.h"
#include "settings/locations.h"

namespace qarix {

namespace {

// The product's driver names its data file (the GPD file) after the product; a printer of
// any other driver has a data file without this text in its name.
constexpr char16_t kProductMarker[] = u"dexel";

}  // namespace

bool IsProductPrinter(const Text& printer, Text* dataFile) {
  if (printer.empty()) return false;
  const auto path = platform::GetPrinterDataFile(printer);
  if (!path) return false;
  // The full path, never a shortened one: the GPD generator rewrites the file it names.
  if (dataFile) *dataFile = *path;
  return IsProductDataFile(*path);
}

bool IsProductDataFile(const Text& dataFile) {
  return ContainsNoCase(LastPathComponent(dataFile), kProductMarker);
}

bool PrinterExists(const Text& printer) {
  return FindInstalledPrinter(printer).has_value();
}

std::optional<Text> FindInstalledPrinter(const Text& printer) {
  if (printer.empty()) return std::nullopt;
  const auto printers = platform::EnumeratePrinters();
  if (!printers) return std::nullopt;
  for (const Text& name : *printers) {
    if (EqualsNoCase(name, printer)) return name;
  }
  return std::nullopt;
}

bool IsUsableProductPrinter(const Text& printer) {
  return IsSafePrinterFolderName(printer) && IsProductPrinter(printer);
}

}  // namespace qarix
