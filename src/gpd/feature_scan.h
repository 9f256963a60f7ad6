// What a printer's GPD file offers today: the options of one feature block and its default,
// found the way the generator finds the block it replaces.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qarix::gpd {

struct OfferedOption {
  std::string name;
  std::string dpi;  // the "*DPI:" value inside the option ("PAIR(200, 100)"), or empty
};

struct OfferedFeature {
  std::vector<OfferedOption> options;  // in file order
  std::string defaultOption;           // empty when the block names none
};

// The first "*Feature:" block whose line holds `feature` (without case); nullopt when the
// file has none.
std::optional<OfferedFeature> ScanFeature(std::string_view gpdBytes, std::string_view feature);

}  // namespace qarix::gpd
