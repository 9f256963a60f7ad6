// The operating system's name and version as the -show report prints them.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace qarix {

inline constexpr std::uint32_t kArchitectureX64 = 9;

struct OsDescription {
  Text name;     // product name and edition, each part ending with a blank
  Text version;  // "6.01.7601  Service Pack 1"
};

// The description of a given system; pure.
OsDescription DescribeOperatingSystem(const platform::OsVersion& os, std::uint32_t architecture,
                                      bool serverR2);

// The description of this system; false, with both texts empty, when its version cannot
// be read.
bool DescribeOperatingSystem(Text& name, Text& version);

}  // namespace qarix
