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

inline constexpr std::uint32_t kWatermarkBold = 0x1;
inline constexpr std::uint32_t kWatermarkItalic = 0x2;
inline constexpr std::uint32_t kWatermarkUnderline = 0x4;
inline constexpr std::uint32_t kWatermarkStrikeout = 0x8;
inline constexpr std::uint32_t kWatermarkTile = 0x10;
inline constexpr std::uint32_t kWatermarkStretchedToWidth = 0x20;
inline constexpr std::uint32_t kWatermarkStretchedToHeight = 0x40;
inline constexpr std::uint32_t kWatermarkStretchedToFit = 0x80;
inline constexpr std::uint32_t kWatermarkTileX = 0x200;
inline constexpr std::uint32_t kWatermarkTileY = 0x400;

// Red in bits 0-7, green 8-15, blue 16-23; this value lets the renderer choose.
inline constexpr std::uint32_t kWatermarkAutoColor = 0x1FFFFFF;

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

struct WatermarkStyle {
  std::uint32_t style = 0;
  std::int32_t writethru = 0;
};

// Words found anywhere in the text, case ignored; a placement word replaces the font bits
// and any placement word tested before it.
WatermarkStyle ParseWatermarkStyle(TextView text);
// Font words each followed by ", ", or one placement word followed by a blank, then
// "writethru" when set.
Text ComposeWatermarkStyle(const WatermarkStyle& style);
// The style words a report shows: every set bit, each word followed by one blank.
Text DescribeWatermarkStyle(std::uint32_t style);

// "auto" or an empty text is automatic for a picture (type 1) and black for a text;
// otherwise up to three numbers red, green, blue (any other character separates them,
// a component outside 0-255 counts as 0).
std::uint32_t ParseWatermarkColor(TextView text, std::int32_t type);
// Empty for the automatic colour, otherwise "R, G, B".
Text ComposeWatermarkColor(std::uint32_t color);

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
