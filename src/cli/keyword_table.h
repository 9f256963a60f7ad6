// The keyword table: every setting the tool can change, with its value handler.
#pragma once

#include <span>

#include "cli/printer_config.h"
#include "cli/run.h"

namespace qarix {

// One row per keyword: how a keyword run changes the setting, and how a whole configuration
// held in memory reads it and is changed (-get, -export, -import).
// What a secret value shows as, in every line the tool prints.
inline constexpr TextView kSecretShown = u"********";

struct KeywordRow {
  const char16_t* keyword;  // "section.key"; may hold one %d (a template row for N = 1 to 10)
  const char16_t* alias;    // a second keyword selecting the same row, or empty
  KeywordHandler handler;
  SettingStager stage;
  SettingReader read;
  const char16_t* twinOf = nullptr;  // the keyword of an earlier row that sets the same setting
  bool secret = false;      // the value is never echoed (a password)
};

std::span<const KeywordRow> KeywordTable();

// The first row matching `keyword` (case ignored), or nullptr. `index` receives N - 1 for a
// template row matched with N, the row's position otherwise.
const KeywordRow* FindKeyword(TextView keyword, int* index);

// The keyword a row stands for with slot `index` (N - 1 of a template row).
Text KeywordOf(const KeywordRow& row, int index);
bool IsTemplateRow(const KeywordRow& row);
inline constexpr int kTemplateSlots = 10;

}  // namespace qarix
