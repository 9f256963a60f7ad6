// The emulated machine's ANSI code page is Windows-1252.
#include "platform/emulated/codepage_1252.h"
#include "platform/platform.h"

namespace qarix::platform {

std::string ToAnsi(TextView text) { return emulated::TextToCp1252(text); }
Text FromAnsi(std::string_view bytes) { return emulated::Cp1252ToText(bytes); }

}  // namespace qarix::platform
