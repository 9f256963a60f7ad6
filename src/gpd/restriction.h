// What a caller asks the GPD generator to restrict, and the units sizes are written in.
#pragma once

#include <optional>
#include <vector>

#include "platform/platform.h"

namespace qarix {

// An absent list leaves its feature as the file has it; a present list, even empty,
// regenerates the feature (an empty list means the feature's default set).
struct GpdRestriction {
  Text gpdPath;
  std::optional<Text> paperList;
  std::optional<Text> paperDefault;
  std::optional<Text> dpiList;
  std::optional<Text> dpiDefault;
  std::optional<Text> orientationList;
  std::optional<Text> orientationDefault;
  std::optional<Text> colorList;
  std::optional<Text> colorDefault;
  Text printerName;  // whose spooler forms follow the paper list; empty: none
};

namespace gpd {

// GPD master units: units per inch in which sizes are written.
struct MasterUnits {
  long long x = 1200;
  long long y = 1200;
  bool operator==(const MasterUnits&) const = default;
};

// A spooler form to add (with its sizes) or delete (by name).
struct FormChange {
  bool add = false;
  platform::Form form;
};

}  // namespace gpd
}  // namespace qarix
