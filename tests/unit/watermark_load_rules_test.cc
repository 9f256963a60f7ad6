/*
 * Checks that ApplyWatermarkLoadRules brings each field of a loaded watermark entry into range.
 * Each row gives the input fields and then the expected ones, and style is an input only, since it
 * can change the angle but is not checked itself.
 */
#include <gtest/gtest.h>

#include "delivery/watermark_settings.h"
#include "delivery/watermark_style.h"

namespace qarix {
namespace {

struct RuleCase {
  const char* what;
  std::int32_t type;
  std::uint32_t opacity, position, size, angle, style;
  // expected
  std::int32_t outType;
  std::uint32_t outOpacity, outPosition, outSize, outAngle;
};

// Type 7 becomes 0. Opacity over 100, including 0xFFFFFFFF, becomes 100, and position 11 becomes
// 10. Size below 8 becomes 8, while above 400 or a wrapped negative becomes 400. Angle 361 or
// wrapped -90 becomes 360. A picture (type 1) that is tiled or stretched to fit gets angle 0, but
// tile-x and text keep the angle. A type 7 entry keeps its angle, so the type is corrected before
// the picture rule is applied.
const RuleCase kRules[] = {
    {"in bounds", 1, 50, 3, 12, 45, 0, 1, 50, 3, 12, 45},
    {"type 7", 7, 100, 0, 10, 0, 0, 0, 100, 0, 10, 0},
    {"opacity 101", 0, 101, 0, 10, 0, 0, 0, 100, 0, 10, 0},
    {"opacity -1", 0, 0xFFFFFFFF, 0, 10, 0, 0, 0, 100, 0, 10, 0},
    {"position 11", 0, 100, 11, 10, 0, 0, 0, 100, 10, 10, 0},
    {"size 2", 0, 100, 0, 2, 0, 0, 0, 100, 0, 8, 0},
    {"size 401", 0, 100, 0, 401, 0, 0, 0, 100, 0, 400, 0},
    {"size -5", 0, 100, 0, 0xFFFFFFFB, 0, 0, 0, 100, 0, 400, 0},
    {"angle 361", 0, 100, 0, 10, 361, 0, 0, 100, 0, 10, 360},
    {"angle -90", 0, 100, 0, 10, 0xFFFFFFA6, 0, 0, 100, 0, 10, 360},
    {"tiled picture", 1, 100, 0, 10, 45, kWatermarkTile, 1, 100, 0, 10, 0},
    {"stretched picture", 1, 100, 0, 10, 45, kWatermarkStretchedToFit, 1, 100, 0, 10, 0},
    {"tile-x picture", 1, 100, 0, 10, 45, kWatermarkTileX, 1, 100, 0, 10, 45},
    {"tiled text", 0, 100, 0, 10, 45, kWatermarkTile, 0, 100, 0, 10, 45},
    {"tiled picture of type 7", 7, 100, 0, 10, 45, kWatermarkTile, 0, 100, 0, 10, 45},
};

TEST(WatermarkLoadRules, BoundEachEntry) {
  for (const auto& c : kRules) {
    SCOPED_TRACE(c.what);
    WatermarkEntry e;
    e.type = c.type;
    e.opacity = c.opacity;
    e.position = c.position;
    e.size = c.size;
    e.angle = c.angle;
    e.style = c.style;
    ApplyWatermarkLoadRules(e);
    EXPECT_EQ(e.type, c.outType);
    EXPECT_EQ(e.opacity, c.outOpacity);
    EXPECT_EQ(e.position, c.outPosition);
    EXPECT_EQ(e.size, c.outSize);
    EXPECT_EQ(e.angle, c.outAngle);
  }
}

}  // namespace
}  // namespace qarix
