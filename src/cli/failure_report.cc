#include "cli/failure_report.h"

namespace qarix {

void ReportFailure(const Run& run, const std::optional<platform::Failure>& failure,
                   TextView fallback) {
  if (run.quiet) return;
  Text line = u"qarixcfg: ";
  if (failure) {
    line += u"cannot " + failure->operation + u" " + failure->object + u": " + failure->reason;
  } else {
    line += fallback;
  }
  line += u'\n';
  platform::WriteStderr(line);
}

}  // namespace qarix
