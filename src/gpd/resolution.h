// The resolutions a GPD file may offer, and the Resolution feature block.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gpd/restriction.h"

namespace qarix::gpd {

struct DpiPair {
  int x = 0;
  int y = 0;
  bool operator==(const DpiPair&) const = default;
};

struct ResolutionSelection {
  std::vector<DpiPair> pairs;   // in the order offered
  std::size_t defaultIndex = 0;
  MasterUnits units;            // least common multiples of the x and of the y values
};

// From the caller's list ("200,200x100", "group2", "default", ...) and wanted default.
ResolutionSelection SelectResolutions(TextView list, TextView wantedDefault);

// The two numbers of the template's first "*MasterUnits:" line; (1200, 1200) when there is
// none or it does not hold two positive numbers.
MasterUnits ScanMasterUnits(std::string_view templateBytes);

void WriteResolutionFeature(std::string& out, const ResolutionSelection& selection);

}  // namespace qarix::gpd
