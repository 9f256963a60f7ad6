// The ColorMode feature block: monochrome, 24-bit colour or both, and which is the default.
#pragma once

#include <optional>
#include <string>

#include "platform/platform.h"

namespace qarix::gpd {

struct ColorChoice {
  bool mono = true;
  bool color24 = true;
  bool defaultColor24 = false;
};
// "mono", "bw" or "black" and/or "color" or "24bpp", found anywhere in the list; an
// absent or empty list, "all" or "def..." allows both. The default is monochrome unless
// the wanted default asks for colour only.
ColorChoice ChooseColorModes(const std::optional<Text>& list, const std::optional<Text>& wanted);
void WriteColorModeFeature(std::string& out, const ColorChoice& choice);

}  // namespace qarix::gpd
