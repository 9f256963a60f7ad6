// Keyword handlers of the printer's default device modes (levels 8 and 9).
#pragma once

#include "cli/run.h"

namespace qarix {

bool HandlePrinter8PaperSize(Run& run, int index, const Text& value);
bool HandlePrinter9PaperSize(Run& run, int index, const Text& value);
bool HandlePrinter8PrintQuality(Run& run, int index, const Text& value);
bool HandlePrinter9PrintQuality(Run& run, int index, const Text& value);
bool HandlePrinter8Color(Run& run, int index, const Text& value);
bool HandlePrinter9Color(Run& run, int index, const Text& value);
bool HandlePrinter8Orientation(Run& run, int index, const Text& value);
bool HandlePrinter9Orientation(Run& run, int index, const Text& value);

}  // namespace qarix
