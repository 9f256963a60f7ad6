// Recognising the product's printers, and the default printer.
#pragma once

#include <optional>

#include "platform/platform.h"

namespace qarix {

// True when the printer exists, its driver can be read and the file name of its driver's
// data file contains the product marker. With `dataFile`, the full data-file path is
// stored there (whole, never cut) whenever the driver was read.
bool IsProductPrinter(const Text& printer, Text* dataFile = nullptr);

// A printer this run may work on: one of the product's, whose name keeps its files inside
// the product folder.
bool IsUsableProductPrinter(const Text& printer);

// The same test on a data file already read: true when its file name holds the marker.
bool IsProductDataFile(const Text& dataFile);

// True when an installed printer (local or connection) has this name, case ignored.
bool PrinterExists(const Text& printer);
// The installed printer's name as the spooler spells it; nullopt when there is none.
std::optional<Text> FindInstalledPrinter(const Text& printer);

}  // namespace qarix
