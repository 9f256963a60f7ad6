// The paper sizes a GPD file may offer.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "gpd/restriction.h"

namespace qarix::gpd {

enum class PaperUnit { Inch, Millimetre };

struct PaperRow {
  std::string_view name;  // also the GPD option name
  double width;
  double height;
  PaperUnit unit;
  bool form;  // no built-in paper of that size: offered through a user form instead
};

// 86 rows in their fixed order; the last one is the custom size option.
std::span<const PaperRow> PaperTable();
inline constexpr std::size_t kPaperRows = 86;
inline constexpr std::size_t kCustomSizeRow = kPaperRows - 1;

// The rows a "default" paper list leaves out.
bool IsExcludedByDefault(std::string_view name);

// A size in master units, truncated toward zero; each step in double precision.
long long ToMasterUnits(double value, PaperUnit unit, long long units);

}  // namespace qarix::gpd
