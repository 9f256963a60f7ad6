// The parameter report of -show.
#pragma once

#include "cli/run.h"

namespace qarix {

// Prints the system description and every setting of run.printer (settings loaded).
void PrintReport(const Run& run);

}  // namespace qarix
