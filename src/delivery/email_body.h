// emailbody.txt: the text of the e-mail that carries a printed document, beside email.ini.
#pragma once

#include "platform/platform.h"

namespace qarix {

// Replaces emailbody.txt atomically with FF FE and the text in UTF-16LE.
bool WriteEmailBody(const Text& printer, TextView body);

// Results of ReadEmailBody.
inline constexpr int kEmailBodyRead = 1;
inline constexpr int kEmailBodyMissing = -1;
inline constexpr int kEmailBodyNoMemory = -2;
inline constexpr int kEmailBodyEmpty = -3;

// The body text (at most 259 characters) in any of the four encodings a body file may
// have; one of the results above.
int ReadEmailBody(const Text& printer, Text& body);

}  // namespace qarix
