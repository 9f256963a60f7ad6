// Keyword handlers of the printer redirection settings (printerredirection.ini).
#pragma once

#include "cli/run.h"

namespace qarix {

bool HandleRedirectionEnable(Run& run, int index, const Text& value);
bool HandleRedirectionFit(Run& run, int index, const Text& value);
bool HandleRedirectionCopies(Run& run, int index, const Text& value);
bool HandleRedirectionPrinterEnable(Run& run, int index, const Text& value);
bool HandleRedirectionPrinterName(Run& run, int index, const Text& value);

}  // namespace qarix
