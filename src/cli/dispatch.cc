#include "cli/dispatch.h"

#include "cli/keyword_table.h"
#include "settings/printer_settings.h"
#include "settings/text.h"

namespace qarix {

namespace {

// Finds the keyword's row, or says that there is none.
const KeywordRow* FindRow(const Run& run, const Text& keyword, const Text& value, int* index) {
  const KeywordRow* row = FindKeyword(keyword, index);
  if (!row && !run.quiet)
    PrintLine(Format(u"Unknown key-value pair: key=%s, value=%s", {keyword, value}));
  return row;
}

DispatchOutcome Report(const Run& run, const KeywordRow& row, const Text& keyword,
                       const Text& value, bool stored) {
  if (!run.quiet) {
    // A password must not end up on the screen or in a script's log.
    const Text shown = row.secret ? Text(8, u'*') : value;
    PrintLine(Format(stored ? u"Succeed: key=%s, value=%s" : u"Failed: key=%s, value=%s",
                     {keyword, shown}));
  }
  return stored ? DispatchOutcome::Stored : DispatchOutcome::Failed;
}

}  // namespace

DispatchOutcome DispatchKeyword(Run& run, const Text& keyword, const Text& value) {
  int index = 0;
  const KeywordRow* row = FindRow(run, keyword, value, &index);
  if (!row) return DispatchOutcome::Unknown;
  const bool handled = row->handler(run, index, value);
  // Every known keyword saves the record, whatever its handler returned, as the product
  // always has: the save also writes back what the load normalised.
  const bool saved = SavePrinterSettings(run.printer, *run.settings);
  return Report(run, *row, keyword, value, handled && saved);
}

DispatchOutcome RefuseKeyword(const Run& run, const Text& keyword, const Text& value) {
  int index = 0;
  const KeywordRow* row = FindRow(run, keyword, value, &index);
  return row ? Report(run, *row, keyword, value, false) : DispatchOutcome::Unknown;
}

}  // namespace qarix
