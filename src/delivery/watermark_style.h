// The style and colour of a watermark as words: what the keywords and watermark.ini hold,
// and the bits and the colour value the renderer reads.
#pragma once

#include <cstdint>

#include "platform/platform.h"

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

}  // namespace qarix
