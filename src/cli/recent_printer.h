// The most recently used printer, remembered in qarixcfg.ini ([configure] printername).
#pragma once

#include "platform/platform.h"

namespace qarix {

// Empty when the file or the key is missing.
Text ReadRecentPrinter();
// False when the file could not be written.
bool WriteRecentPrinter(const Text& printer);

}  // namespace qarix
