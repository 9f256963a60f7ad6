// The last failure's reason, shared by both backends.
#include "platform/platform.h"

namespace qarix::platform {
namespace {

// The tool is single-threaded; the record is still kept per thread, as the system's is.
thread_local std::optional<Failure> last;

}  // namespace

const std::optional<Failure>& LastFailure() { return last; }

void RecordFailure(TextView operation, TextView object, TextView reason) {
  last = Failure{Text(operation), Text(object), Text(reason)};
}

void ClearLastFailure() { last.reset(); }

}  // namespace qarix::platform
