/*
 * Keeps RecentList entries within a character capacity. Set leaves one bounded value. Push trims
 * the value, drops a duplicate without regard to case, puts the value first and drops whatever no
 * longer fits.
 */
#include "settings/recent_list.h"

#include "base/text.h"

namespace qarix {

void SetRecentString(RecentList& list, std::size_t capacity, TextView value) {
  list.entries.assign(1, Bounded(value, capacity));
}

void PushRecentString(RecentList& list, std::size_t capacity, TextView value) {
  const Text entry = Bounded(TrimBlanks(value), capacity);
  if (entry.empty()) return;
  for (std::size_t i = 0; i < list.entries.size(); ++i) {
    if (!EqualsNoCase(list.entries[i], entry)) continue;
    if (i == 0) return;
    list.entries.erase(list.entries.begin() + static_cast<std::ptrdiff_t>(i));
    break;
  }
  list.entries.insert(list.entries.begin(), entry);
  // Each entry takes its characters and a terminator; what passes the capacity is lost.
  std::size_t used = 0;
  std::size_t kept = 0;
  // Entries are counted from the front. With capacity 10 and "abc", "defg", "hi", the first two
  // use 4 and then 9 characters; "hi" would reach 12, so two stay.
  while (kept < list.entries.size() && used + list.entries[kept].size() + 1 <= capacity) {
    used += list.entries[kept].size() + 1;
    ++kept;
  }
  list.entries.resize(kept);
}

}  // namespace qarix
