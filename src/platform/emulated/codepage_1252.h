// Windows-1252, the emulated machine's ANSI code page.
#pragma once

#include <string>
#include <string_view>

namespace qarix::emulated {

std::u16string Cp1252ToText(std::string_view bytes);
// A character Windows-1252 cannot hold becomes '?'.
std::string TextToCp1252(std::u16string_view text);

}  // namespace qarix::emulated
