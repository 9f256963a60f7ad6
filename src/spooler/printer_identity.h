// Recognising the product's printers, and the default printer.
#pragma once

#include "platform/platform.h"

namespace qarix {

// True when the printer exists, its driver can be read and the file name of its driver's
// data file contains the product marker. With `dataFile`, the full data-file path is
// stored there (cut to 259 characters) whenever the driver was read.
bool IsProductPrinter(const Text& printer, Text* dataFile = nullptr);

// True when an installed printer (local or connection) has this name, case ignored.
bool PrinterExists(const Text& printer);

}  // namespace qarix
