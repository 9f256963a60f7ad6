/*
 * Forwards a message to the platform debugger output, cut to a bounded length.
 */
#include "diag/debug_message.h"

#include "base/text.h"

namespace qarix {

void DebugMessage(TextView message) { platform::DebugOutput(Bounded(message)); }

}  // namespace qarix
