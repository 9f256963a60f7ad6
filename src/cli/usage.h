// The usage and examples texts of -help and -examples.
#pragma once

namespace qarix {

void PrintUsage();
// Waits for a key between the two halves (never when input is not a terminal).
void PrintExamples();

}  // namespace qarix
