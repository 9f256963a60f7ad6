// A most-recent-first list of texts, as the printer's dialogs keep the save folder and the
// base file name: new values go to the front, only the first entry is ever saved or shown.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/platform.h"

namespace qarix {

struct RecentList {
  // Entries, most recent first; together with their terminators and the list's final
  // terminator they fit the list's capacity.
  std::vector<Text> entries;

  Text First() const { return entries.empty() ? Text() : entries.front(); }
  // Two lists hold the same setting when their first entries agree: older entries are
  // never saved.
  bool operator==(const RecentList& other) const { return First() == other.First(); }
};

// Makes the list hold only `value` (cut to capacity - 1 characters).
void SetRecentString(RecentList& list, std::size_t capacity, TextView value);

// Puts `value`, without leading and trailing blanks, at the front. Nothing changes for an
// empty value or one equal to the first entry without regard to case (the stored text keeps
// its own case). A value found further down moves to the front; entries that no longer
// fit the capacity are dropped from the end.
void PushRecentString(RecentList& list, std::size_t capacity, TextView value);

}  // namespace qarix
