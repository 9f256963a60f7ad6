// -listprinters and -setdefault: the spooler's side of the command line.
#pragma once

#include "cli/run.h"

namespace qarix {

// Prints the installed printers that are instances of the product.
void ListInstances();

// Makes run.printer the user's default printer; returns the exit code.
int SetDefaultPrinter(const Run& run);

}  // namespace qarix
