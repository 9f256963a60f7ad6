// event.ini and message.ini: what the product's components signal at the stages of a print
// job. Their keywords write the files key by key at once; the save never writes them.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace qarix {

// Each writes one key of the printer's file (created with FF FE when missing) and returns
// whether it was stored.
bool WriteEventString(const Text& printer, TextView key, TextView value);
bool WriteEventInt(const Text& printer, TextView key, std::int32_t value);
bool WriteMessageString(const Text& printer, TextView key, TextView value);
bool WriteMessageInt(const Text& printer, TextView key, std::int32_t value);

}  // namespace qarix
