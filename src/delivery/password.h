// The form in which email.ini keeps the mail server's password: eight asterisks, then the
// Base64 of the password's UTF-16LE bytes, each byte combined by exclusive-or with the low
// eight bits of its position. It hides the password from a casual look, nothing more.
#pragma once

#include <cstddef>

#include "platform/platform.h"

namespace qarix {

// The longest password whose stored form (8 + 4 * ceil(2n / 3) characters) still fits the
// 259 characters that a read of email.ini delivers.
inline constexpr std::size_t kMaxEmailPasswordChars = 93;

// Empty for an empty password.
Text EncodeEmailPassword(TextView password);

// A value that does not begin with eight asterisks is a password kept in plain text and
// is returned as it stands; the result is at most 259 characters.
Text DecodeEmailPassword(TextView stored);

// True when the stored form of this password can be read back whole.
bool EmailPasswordFits(TextView password);

}  // namespace qarix
