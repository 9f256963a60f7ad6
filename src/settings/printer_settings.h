// PrinterSettings: every per-printer setting the tool keeps in one record, with its load,
// normalisation and save.
#pragma once

#include "platform/platform.h"

namespace qarix {

struct PrinterSettings {
  // (fields are added by the settings store)
  std::uint32_t watermarkEnable = 0;    // watermark.ini [watermark] enable
  std::uint32_t emailEnable = 0;        // email.ini [email] enable
  std::uint32_t redirectionEnable = 0;  // printerredirection.ini [printerredirection] enable
};

// Fills the record from the printer's fourteen files and normalises it.
void LoadPrinterSettings(const Text& printer, PrinterSettings& settings);
// Normalises the record and writes each file whose contents would change (orientation.ini
// always). False when a file that had to be written could not be.
bool SavePrinterSettings(const Text& printer, PrinterSettings& settings);

}  // namespace qarix
