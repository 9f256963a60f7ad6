/*
 * Checks how watermark style text is parsed into style bits and a writethru flag and then composed
 * back, how style bits are described for a report, and how colour text is parsed and composed.
 * Each composed string must parse back to the same value, so what is saved reads back unchanged.
 */
#include <gtest/gtest.h>

#include "delivery/watermark_settings.h"
#include "delivery/watermark_style.h"

namespace qarix {
namespace {

struct StyleCase {
  const char16_t* text;
  std::uint32_t style;
  std::int32_t writethru;
  const char16_t* composed;
};

// Parsing ignores case and accepts ';' between words, and unknown words give nothing. A tile or
// stretch word drops bold, tile-y wins over tile-x, and stretchedtofit drops bold. Font words
// compose with ", " and layout words with a trailing space. Writethru is appended with no
// separator after a layout word.
const StyleCase kStyles[] = {
    {u"", 0, 0, u""},
    {u"Bold;ITALIC", 0x3, 0, u"bold, italic, "},
    {u"bold, italic, underline, strikeout, ", 0xF, 0, u"bold, italic, underline, strikeout, "},
    {u"bold tile", 0x10, 0, u"tile "},
    {u"tile-x tile-y", 0x400, 0, u"tile-y "},
    {u"tile-x", 0x200, 0, u"tile-x "},
    {u"Tile-Y", 0x400, 0, u"tile-y "},
    {u"stretchedtowidth", 0x20, 0, u"stretchedtowidth "},
    {u"StretchedToHeight", 0x40, 0, u"stretchedtoheight "},
    {u"stretchedtofit bold", 0x80, 0, u"stretchedtofit "},
    {u"writethru", 0, 1, u"writethru"},
    {u"underline writethru", 0x4, 1, u"underline, writethru"},
    {u"tile writethru", 0x10, 1, u"tile writethru"},
    {u"nothing known", 0, 0, u""},
};

TEST(WatermarkStyle, ParsesAndComposes) {
  for (const auto& c : kStyles) {
    const WatermarkStyle parsed = ParseWatermarkStyle(c.text);
    SCOPED_TRACE(std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text)));
    EXPECT_EQ(parsed.style, c.style);
    EXPECT_EQ(parsed.writethru, c.writethru);
    EXPECT_EQ(ComposeWatermarkStyle(parsed), c.composed);
    // What is written reads back as the same style.
    const WatermarkStyle again = ParseWatermarkStyle(c.composed);
    EXPECT_EQ(again.style, c.style);
    EXPECT_EQ(again.writethru, c.writethru);
  }
}

// The report separates words with single spaces, where the composed style uses commas.
TEST(WatermarkStyle, ReportListsEverySetBit) {
  EXPECT_EQ(DescribeWatermarkStyle(0), u"");
  EXPECT_EQ(DescribeWatermarkStyle(0x3), u"bold italic ");
  EXPECT_EQ(DescribeWatermarkStyle(0x10), u"tile ");
  EXPECT_EQ(DescribeWatermarkStyle(0x200), u"tile-x ");
  EXPECT_EQ(DescribeWatermarkStyle(0x80), u"stretchedtofit ");
}

struct ColorCase {
  const char16_t* text;
  std::int32_t type;
  std::uint32_t color;
  const char16_t* composed;
};

// Red is the low byte, so "255, 0, 128" packs to 0x8000FF. A component over 255 becomes 0 (300
// gives 0), a minus sign is dropped, non-digits separate components, missing components are 0 and
// an overlong number becomes 0. Empty text gives black for type 0 and the auto colour for type 1,
// which composes as empty text. "auto" for type 0 is not taken as the auto colour.
const ColorCase kColors[] = {
    {u"", 0, 0, u"0, 0, 0"},
    {u"", 1, kWatermarkAutoColor, u""},
    {u"Auto", 1, kWatermarkAutoColor, u""},
    {u"auto", 0, 0, u"0, 0, 0"},
    {u"255, 0, 128", 0, 0x8000FF, u"255, 0, 128"},
    {u"300,20,10", 0, 0x0A1400, u"0, 20, 10"},
    {u"-5 7 9", 1, 0x090705, u"5, 7, 9"},
    {u"12", 0, 12, u"12, 0, 0"},
    {u"r=1 g=2 b=3 x=4", 0, 0x030201, u"1, 2, 3"},
    {u"99999999999999999999, 1, 2", 0, 0x020100, u"0, 1, 2"},
};

TEST(WatermarkColor, ParsesAndComposes) {
  for (const auto& c : kColors) {
    SCOPED_TRACE(std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text)));
    const std::uint32_t color = ParseWatermarkColor(c.text, c.type);
    EXPECT_EQ(color, c.color);
    EXPECT_EQ(ComposeWatermarkColor(color), c.composed);
    EXPECT_EQ(ParseWatermarkColor(c.composed, c.type), c.color);
  }
}

}  // namespace
}  // namespace qarix
