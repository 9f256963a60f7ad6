// The ten watermarks of a printer: sections watermark_1 to watermark_10 of watermark.ini.
// Each operation loads all ten, changes what it needs and writes all ten back at once.
// The master switch ([watermark] enable) belongs to the printer's settings record.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/platform.h"
#include "settings/ini.h"

namespace qarix {

inline constexpr int kWatermarkCount = 10;

struct WatermarkEntry {
  Text displayname;
  Text font;
  Text watermark;  // the text, or the picture file of a picture watermark
  Text pagerange;
  std::int32_t type = 0;  // 0 text, 1 picture
  std::int32_t enable = 0;
  std::uint32_t style = 0;
  std::uint32_t color = 0;
  std::uint32_t size = 10;
  std::uint32_t opacity = 100;
  std::uint32_t position = 6;
  std::int32_t offsetx = 0;
  std::int32_t offsety = 0;
  std::uint32_t angle = 0;
  std::int32_t writethru = 0;
  bool operator==(const WatermarkEntry&) const = default;
};

struct WatermarkSettings {
  std::array<WatermarkEntry, kWatermarkCount> entries;  // entry N at N - 1
  bool operator==(const WatermarkSettings&) const = default;
};

// The bounds applied to an entry read from an existing watermark.ini.
void ApplyWatermarkLoadRules(WatermarkEntry& entry);

// The printer's ten watermarks (the defaults when watermark.ini is missing);
// nullopt when the printer has no usable configuration folder.
std::optional<WatermarkSettings> LoadWatermarkSettings(const Text& printer);
// Writes the ten sections in one atomic replace (a new file begins with FF FE); section
// "watermark" is left as it is. False when the file could not be written.
bool SaveWatermarkSettings(const Text& printer, const WatermarkSettings& settings);
// The writes of that save, for a caller that adds keys of its own to the same replace.
IniBatch WatermarkBatch(const Text& printer, const WatermarkSettings& settings);

}  // namespace qarix
