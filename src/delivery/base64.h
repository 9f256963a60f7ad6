// Base64 with the standard alphabet (A-Z, a-z, 0-9, "+", "/") and "=" padding.
#pragma once

#include <string>
#include <string_view>

namespace qarix {

std::string Base64Encode(std::string_view bytes);

// Lenient decoding: characters outside the alphabet are skipped, and decoding stops at the
// first "=" or at the end; a trailing group of fewer than two characters gives no byte.
std::string Base64Decode(std::string_view text);

}  // namespace qarix
