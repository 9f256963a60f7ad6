// UTF-8 and UTF-16 conversions. Pure functions: both backends and the core use them.
#pragma once

#include <string>
#include <string_view>

namespace qarix {

// Invalid sequences become U+FFFD; the result is never shorter than needed.
std::u16string Utf8ToUtf16(std::string_view utf8);
// Unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);

// UTF-16LE bytes (no byte-order mark) to text and back; an odd last byte forms a
// character with a zero high byte.
std::u16string Utf16LeBytesToText(std::string_view bytes);
std::string TextToUtf16LeBytes(std::u16string_view text);

}  // namespace qarix
