// The usage and examples texts of -help and -examples.
#pragma once

namespace qarix {

void PrintUsage();
// The usage of the forms for scripts, on standard error (a command line they refuse).
void PrintScriptUsage();
// Waits for a key between the two halves (never when input is not a terminal).
void PrintExamples();

}  // namespace qarix
