/*
 * Lists every setting from the keyword table, finds the setting a keyword names, and compares one
 * setting across two configurations. Twin rows are skipped when listing and, when looked up, lead
 * to the row they restate.
 */
#include "cli/setting_values.h"

#include "base/text.h"

namespace qarix {

std::vector<Setting> EverySetting() {
  std::vector<Setting> settings;
  for (const KeywordRow& row : KeywordTable()) {
    if (row.twinOf) continue;
    // A template row gives kTemplateSlots settings, with indexes 0 to kTemplateSlots - 1; any
    // other row gives one setting with index 0.
    const int slots = IsTemplateRow(row) ? kTemplateSlots : 1;
    for (int i = 0; i < slots; ++i) settings.push_back({&row, i});
  }
  return settings;
}

std::optional<Setting> FindSetting(TextView keyword) {
  int index = 0;
  const KeywordRow* row = FindKeyword(keyword, &index);
  if (!row) return std::nullopt;
  if (row->twinOf) row = FindKeyword(row->twinOf, &index);
  return Setting{row, IsTemplateRow(*row) ? index : 0};
}

bool SettingDiffers(const Setting& setting, const PrinterConfig& a, const PrinterConfig& b) {
  if (setting.row->secret) return a.email.password != b.email.password;
  return setting.Read(a) != setting.Read(b);
}

}  // namespace qarix
