#include "cli/dispatch.h"

#include "base/text.h"
#include "cli/failure_report.h"
#include "cli/keyword_table.h"
#include "cli/print_line.h"
#include "diag/debug_message.h"
#include "settings/printer_settings.h"

namespace qarix {

namespace {

constexpr TextView kPasswordKeys = u"email.pass";
constexpr TextView kNotStored = u"the change could not be stored";

bool BeginsWithPasswordKey(TextView keyword) {
  return keyword.size() >= kPasswordKeys.size() &&
         EqualsNoCase(keyword.substr(0, kPasswordKeys.size()), kPasswordKeys);
}

// The pair as the tool may print it. The pair is split at the last "=", so a password that
// holds one leaves its start in the keyword: such a keyword is shown up to its first "=".
// A keyword that may be a piece of the password itself is not shown at all.
struct ShownPair {
  Text keyword;
  Text value;
};

ShownPair Shown(const Run& run, const KeywordRow* row, const Text& keyword, const Text& value) {
  if (BeginsWithPasswordKey(keyword)) return {keyword.substr(0, keyword.find(u'=')), Text(kSecretShown)};
  if (run.secret) return {Text(kSecretShown), Text(kSecretShown)};
  if (row && row->secret) return {keyword, Text(kSecretShown)};
  return {keyword, value};
}

// Finds the keyword's row, or says that there is none.
const KeywordRow* FindRow(const Run& run, const Text& keyword, const Text& value, int* index) {
  const KeywordRow* row = FindKeyword(keyword, index);
  if (!row && !run.quiet) {
    const ShownPair shown = Shown(run, nullptr, keyword, value);
    PrintLine(Format(u"Unknown key-value pair: key=%s, value=%s", {shown.keyword, shown.value}));
  }
  return row;
}

DispatchOutcome Report(const Run& run, const KeywordRow& row, const Text& keyword,
                       const Text& value, bool stored) {
  if (!run.quiet) {
    const ShownPair shown = Shown(run, &row, keyword, value);
    PrintLine(Format(stored ? u"Succeed: key=%s, value=%s" : u"Failed: key=%s, value=%s",
                     {shown.keyword, shown.value}));
  }
  return stored ? DispatchOutcome::Stored : DispatchOutcome::Failed;
}

}  // namespace

bool LineMayHoldPassword(TextView printerPart, TextView keyword) {
  return BeginsWithPasswordKey(keyword) || ContainsNoCase(printerPart, kPasswordKeys);
}

DispatchOutcome DispatchKeyword(Run& run, const Text& keyword, const Text& value) {
  int index = 0;
  const KeywordRow* row = FindRow(run, keyword, value, &index);
  if (!row) return DispatchOutcome::Unknown;
  // Only what this change meets may be given as its reason.
  platform::ClearLastFailure();
  const PrinterSettings before = *run.settings;
  const bool handled = row->handler(run, index, value);
  const auto handlerFailure = platform::LastFailure();
  // Every known keyword saves the record, whatever its handler returned, as the product
  // always has: the save also writes back what the load corrected. Only the files the
  // change touched decide its outcome.
  const SaveOutcome saved = SavePrinterChange(run.printer, *run.settings, before);
  const DispatchOutcome outcome = Report(run, *row, keyword, value, handled && saved.changeStored);
  if (!handled) {
    ReportFailure(run, handlerFailure, kNotStored);
  } else if (!saved.changeStored) {
    ReportFailure(run, platform::LastFailure(), kNotStored);
  }
  for (const auto& file : saved.notWritten) {
    DebugMessage(u"qarixcfg: " + file.path + u" not written");
    ReportFailure(run, file.failure, kNotStored);
  }
  return outcome;
}

DispatchOutcome RefuseKeyword(const Run& run, const Text& keyword, const Text& value) {
  int index = 0;
  const KeywordRow* row = FindRow(run, keyword, value, &index);
  if (!row) return DispatchOutcome::Unknown;
  Report(run, *row, keyword, value, false);
  ReportFailure(run, platform::LastFailure(), kNotStored);
  return DispatchOutcome::Failed;
}

}  // namespace qarix
