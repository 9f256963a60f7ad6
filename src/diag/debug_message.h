// Messages for the system debugger output, never for the console.
#pragma once

#include "platform/platform.h"

namespace qarix {

// Sends at most 259 characters of `message` to the debugger output.
void DebugMessage(TextView message);

}  // namespace qarix
