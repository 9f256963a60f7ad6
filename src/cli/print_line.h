// The tool's console output: one line on standard output, through the console service.
#pragma once

#include "platform/platform.h"

namespace qarix {

void PrintLine(TextView text);

}  // namespace qarix
