// Every setting of a printer as -get, -export and -import see it: one per keyword of the
// table (template rows once per entry, rows that restate an earlier row's setting not at
// all), in table order, each read in the form its keyword accepts.
#pragma once

#include <optional>
#include <vector>

#include "cli/keyword_table.h"

namespace qarix {

struct Setting {
  const KeywordRow* row = nullptr;
  int index = 0;  // N - 1 of a template row, else 0
  Text Keyword() const { return KeywordOf(*row, index); }
  std::optional<Text> Read(const PrinterConfig& config) const { return row->read(config, index); }
  bool operator==(const Setting& other) const {
    return row == other.row && index == other.index;
  }
};

std::vector<Setting> EverySetting();

// The setting a keyword names (an alias or a twin row names its canonical one); nullopt for
// an unknown keyword.
std::optional<Setting> FindSetting(TextView keyword);

// Whether the two configurations hold different values for the setting (for the password,
// which is never read, its plain text is compared).
bool SettingDiffers(const Setting& setting, const PrinterConfig& a, const PrinterConfig& b);

}  // namespace qarix
