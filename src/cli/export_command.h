// qarixcfg <printer> -export <file>|- [-json]: every setting, as an import takes it back.
#pragma once

#include "platform/platform.h"

namespace qarix {

// 0 when written; 2 when the file could not be written.
int RunExport(const Text& printer, const Text& target, bool json);

}  // namespace qarix
