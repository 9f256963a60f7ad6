// Running one keyword=value pair: its handler, the save of the record, the outcome line.
#pragma once

#include "cli/run.h"

namespace qarix {

enum class DispatchOutcome {
  Stored,   // the change asked for was stored
  Failed,   // the handler or the save of the change failed
  Unknown,  // no keyword of the table matched; nothing was run or saved
};

// Needs run.settings loaded. Prints exactly one outcome line (unless run.quiet), after
// everything was stored, and on standard error the reason of each failure.
DispatchOutcome DispatchKeyword(Run& run, const Text& keyword, const Text& value);

// Reports a change that could not be begun as failed, with the platform's last failure as
// the reason (an unknown keyword as unknown), running and saving nothing.
DispatchOutcome RefuseKeyword(const Run& run, const Text& keyword, const Text& value);

// Whether the line may hold the mail server's password: the keyword begins with
// "email.pass", or the part taken for the printer holds it (a password with a blank and a
// dot moves the keyword's start into the password). Such a pair is never shown whole.
bool LineMayHoldPassword(TextView printerPart, TextView keyword);

}  // namespace qarix
