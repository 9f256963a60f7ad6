/*
 * Builds the one-line failure message and writes messages to standard error behind "qarixcfg: ";
 * ReportFailure does both unless the run is quiet.
 */
#include "cli/failure_report.h"

namespace qarix {

Text DescribeFailure(const std::optional<platform::Failure>& failure, TextView fallback) {
  if (!failure) return Text(fallback);
  // Operation "write", object "a.ini" and reason "access denied" give "cannot write a.ini: access
  // denied".
  return u"cannot " + failure->operation + u" " + failure->object + u": " + failure->reason;
}

Text FailureReason(TextView fallback) { return DescribeFailure(platform::LastFailure(), fallback); }

void PrintError(TextView text) { platform::WriteStderr(u"qarixcfg: " + Text(text) + u"\n"); }

void ReportFailure(const Run& run, const std::optional<platform::Failure>& failure,
                   TextView fallback) {
  if (!run.quiet) PrintError(DescribeFailure(failure, fallback));
}

}  // namespace qarix
