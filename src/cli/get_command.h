// qarixcfg <printer> -get <keyword>: one setting's value, in the form its keyword accepts.
#pragma once

#include "platform/platform.h"

namespace qarix {

// 0 when printed; 2 for an unknown keyword, the password, or a value this printer's
// configuration cannot tell.
int RunGet(const Text& printer, const Text& keyword);

}  // namespace qarix
