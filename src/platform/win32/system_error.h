// Win32 failures recorded as the platform's last failure.
#pragma once

#include "platform/win32/win.h"

namespace qarix::win {

// The system's message for an error code, without its line end; a few common codes in the
// same short words as the emulated machine uses.
Text Win32Reason(DWORD error);

// Records the failure of `operation` on `object` with `error` (GetLastError()).
void RecordWin32Error(TextView operation, TextView object, DWORD error);

}  // namespace qarix::win
