// The Orientation feature block: portrait, landscape or both, and which is the default.
#pragma once

#include <optional>
#include <string>

#include "platform/platform.h"

namespace qarix::gpd {

struct OrientationChoice {
  bool portrait = true;
  bool landscape = true;
  bool defaultLandscape = false;
};
// "portrait" and/or "landscape" anywhere in the list; "all", "default", "defaults", "def"
// and "defs" count only as the whole list.
OrientationChoice ChooseOrientations(const std::optional<Text>& list,
                                     const std::optional<Text>& wanted);
void WriteOrientationFeature(std::string& out, const OrientationChoice& choice);

}  // namespace qarix::gpd
