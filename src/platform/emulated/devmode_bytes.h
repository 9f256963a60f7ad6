// The DEVMODEW block the emulated spooler keeps: 220 bytes of public fields, no driver
// extra.
#pragma once

#include <string>

#include "platform/platform.h"

namespace qarix::emulated {

inline constexpr std::size_t kDevModeSize = 220;

// What a new printer's default device modes hold: portrait, letter, 300 x 300 dpi,
// monochrome, and the printer's name (its first 31 characters).
std::string InitialDevMode(const Text& printerName);

// A block the spooler accepts: at least the public fields, and dmSize + dmDriverExtra
// within it.
bool IsValidDevMode(std::string_view block);

}  // namespace qarix::emulated
