// Keyword handlers that restrict what the printer's GPD file offers.
#pragma once

#include "cli/run.h"

namespace qarix {

bool HandleGpdPaperSize(Run& run, int index, const Text& value);
bool HandleGpdDpi(Run& run, int index, const Text& value);
bool HandleGpdColor(Run& run, int index, const Text& value);
bool HandleGpdOrientation(Run& run, int index, const Text& value);

}  // namespace qarix
