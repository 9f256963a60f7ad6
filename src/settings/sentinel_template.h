// sentineltemplate.txt: the text from which the product's components write the sentinel
// file named by [general] sentinelfile.
#pragma once

#include <optional>

#include "platform/platform.h"

namespace qarix {

// Replaces the printer's template with `text`, keeping the encoding the file has (ANSI when
// it is new). False when the file could not be written.
bool WriteSentinelTemplate(const Text& printer, TextView text);

// The template's text; nullopt when the file is missing, empty or unreadable.
std::optional<Text> ReadSentinelTemplate(const Text& printer);

}  // namespace qarix
