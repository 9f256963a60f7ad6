// Keyword handlers of the watermark settings (watermark.ini); entry N is index N - 1.
#pragma once

#include <type_traits>

#include "base/member_of.h"
#include "base/text.h"
#include "cli/printer_config.h"
#include "cli/run.h"
#include "delivery/watermark_settings.h"
#include "delivery/watermark_style.h"

namespace qarix {

// Writes the master switch from run.settings. Each of the other Handle functions loads the whole
// watermark set, changes one field of one entry and saves the set.
bool HandleWatermarkEnable(Run& run, int index, const Text& value);
bool HandleWatermarkType(Run& run, int index, const Text& value);
bool HandleWatermarkEntryEnable(Run& run, int index, const Text& value);
bool HandleWatermarkDisplayName(Run& run, int index, const Text& value);
bool HandleWatermarkText(Run& run, int index, const Text& value);
bool HandleWatermarkFont(Run& run, int index, const Text& value);
bool HandleWatermarkPageRange(Run& run, int index, const Text& value);
bool HandleWatermarkSize(Run& run, int index, const Text& value);
bool HandleWatermarkOpacity(Run& run, int index, const Text& value);
bool HandleWatermarkAngle(Run& run, int index, const Text& value);
bool HandleWatermarkPosition(Run& run, int index, const Text& value);
bool HandleWatermarkOffsetX(Run& run, int index, const Text& value);
bool HandleWatermarkOffsetY(Run& run, int index, const Text& value);
bool HandleWatermarkColor(Run& run, int index, const Text& value);
bool HandleWatermarkStyle(Run& run, int index, const Text& value);

// The same keys read from and staged into a configuration.
std::optional<Text> ReadWatermarkEnable(const PrinterConfig& config, int index);
bool StageWatermarkEnable(PrinterConfig& config, int index, const Text& value);
// Text fields are returned as stored. Any other field is printed as a signed 32-bit number, so an
// unsigned value such as 4294967295 reads as -1 and is staged back unchanged.
template <auto Field>
std::optional<Text> ReadWatermarkKey(const PrinterConfig& config, int index) {
  const WatermarkEntry& e = config.watermarks.entries[index];
  if constexpr (std::is_same_v<MemberTypeOf<Field>, Text>) {
    return e.*Field;
  } else {
    return Format(u"%d", {static_cast<std::int32_t>(e.*Field)});
  }
}
// The staging side of ReadWatermarkKey. Text is cut by Bounded, and any other field takes
// ParseInt's number cast to its own type. An index outside 0 to kWatermarkCount - 1 returns false
// and changes nothing.
template <auto Field>
bool StageWatermarkKey(PrinterConfig& config, int index, const Text& value) {
  if (index < 0 || index >= kWatermarkCount) return false;
  WatermarkEntry& e = config.watermarks.entries[index];
  if constexpr (std::is_same_v<MemberTypeOf<Field>, Text>) {
    e.*Field = Bounded(value);
  } else {
    e.*Field = static_cast<MemberTypeOf<Field>>(ParseInt(value));
  }
  return true;
}
// Colour and style have their own pair of functions: one value becomes either a computed colour or
// two fields.
std::optional<Text> ReadWatermarkColor(const PrinterConfig& config, int index);
bool StageWatermarkColor(PrinterConfig& config, int index, const Text& value);
std::optional<Text> ReadWatermarkStyle(const PrinterConfig& config, int index);
bool StageWatermarkStyle(PrinterConfig& config, int index, const Text& value);

}  // namespace qarix
