// qarixcfg <printer> -import <file>|- [-check] [-silent]: many settings in one run, all or
// nothing; with -check, only whether the printer already holds them.
#pragma once

#include "platform/platform.h"

namespace qarix {

// Import: 0 when applied (or nothing needed changing), 2 for an invalid file or a failed
// change (then nothing is changed). Check: 0 when nothing differs, 3 when something does,
// 2 for an invalid file.
int RunImport(const Text& printer, const Text& source, bool check, bool silent);

}  // namespace qarix
