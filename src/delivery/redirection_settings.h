// Printer redirection: the real printers a printed document is passed on to, kept in
// printerredirection.ini (section-wide copies and fit, sections printer_1 to printer_10).
// Each operation loads the record, changes what it needs and writes it back at once.
// The master switch ([printerredirection] enable) belongs to the printer's settings record.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/platform.h"
#include "settings/ini.h"

namespace qarix {

inline constexpr int kRedirectionCount = 10;

struct RedirectionPrinter {
  Text name;                 // the target as the spooler knows it
  std::uint32_t copies = 1;  // section-wide, 1 to 50
  std::int32_t fit = 1;      // section-wide
  std::int32_t enable = 0;
  bool operator==(const RedirectionPrinter&) const = default;
};

struct RedirectionSettings {
  std::array<RedirectionPrinter, kRedirectionCount> printers;  // entry N at N - 1
  bool operator==(const RedirectionSettings&) const = default;
};

// Copies of 0 become 1, and 50 or more (a negative number counts as huge) become 50.
std::uint32_t BoundRedirectionCopies(std::uint32_t copies);

// Drops the target, keeping the section-wide copies and fit.
void ClearRedirectionPrinter(RedirectionPrinter& printer);

// Clears every named entry that no installed printer bears (case ignored).
void ClearUninstalledTargets(RedirectionSettings& settings, const std::vector<Text>& installed);

// The printer's redirection record (the defaults when the file is missing). Targets that
// are themselves printers of this product, or are not installed, are cleared, so that the
// next save drops them. nullopt when the printer has no usable configuration folder.
std::optional<RedirectionSettings> LoadRedirectionSettings(const Text& printer);

// Writes copies and fit (from entry 1) and the ten sections in one atomic replace (a new
// file begins with FF FE); the master switch is left as it is. False when the file could
// not be written.
bool SaveRedirectionSettings(const Text& printer, const RedirectionSettings& settings);
// The writes of that save, for a caller that adds keys of its own to the same replace.
IniBatch RedirectionBatch(const Text& printer, const RedirectionSettings& settings);

}  // namespace qarix
