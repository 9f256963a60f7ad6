// The keyword table: every setting the tool can change, with its value handler.
#pragma once

#include <span>

#include "cli/run.h"

namespace qarix {

struct KeywordRow {
  const char16_t* keyword;  // "section.key"; may hold one %d (a template row for N = 1 to 10)
  const char16_t* alias;    // a second keyword selecting the same row, or empty
  KeywordHandler handler;
  bool secret = false;      // the value is never echoed (a password)
};

std::span<const KeywordRow> KeywordTable();

// The first row matching `keyword` (case ignored), or nullptr. `index` receives N - 1 for a
// template row matched with N, the row's position otherwise.
const KeywordRow* FindKeyword(TextView keyword, int* index);

}  // namespace qarix
