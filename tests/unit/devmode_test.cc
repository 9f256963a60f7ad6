// Device-mode values: which are accepted, and what they change in a DEVMODEW.
#include <gtest/gtest.h>

#include "cli/devmode_keys.h"
#include "spooler/devmode.h"

namespace qarix {
namespace {

using Parser = std::optional<DevModeChange> (*)(TextView);

// Read-back of a device mode: the dmFields mask and the five 16-bit fields the parsers write. The
// defaulted == lets optional<Written> results compare in EXPECT_EQ.
struct Written {
  std::uint32_t fields;
  std::int16_t orientation, paper, quality, color, yResolution;
  bool operator==(const Written&) const = default;
};

// A device mode as a spooler might return it: fields set, some driver data after them.
Bytes SampleDevMode() {
  // Filling with 0x5A makes any stray write visible; the 16 bytes past 220 stand for the driver
  // data.
  Bytes devMode(220 + 16, '\x5A');
  ApplyDevModeChange(devMode, {{{kDmOrientationOffset, 1}, {kDmPaperSizeOffset, 1},
                                {kDmPrintQualityOffset, 300}, {kDmColorOffset, 1},
                                {kDmYResolutionOffset, 300}},
                               0});
  // dmFields becomes the little-endian bytes 03 2C 00 00, read back as 0x2C03. These are the
  // standard orientation, paper size, print quality, colour and y-resolution bits, so every
  // accepted case below still reads 0x2C03.
  devMode.replace(kDmFieldsOffset, 4, std::string("\x03\x2C\x00\x00", 4));
  return devMode;
}

std::optional<Written> Apply(Parser parse, const char16_t* value) {
  const auto change = parse(value);
  if (!change) return std::nullopt;
  Bytes devMode = SampleDevMode();
  const Bytes before = devMode;
  ApplyDevModeChange(devMode, *change);
  // Nothing outside the changed fields and dmFields moves.
  for (std::size_t i = 0; i < devMode.size(); ++i) {
    // Only the four dmFields bytes and both bytes of each written field may change; any other
    // differing byte fails, which catches a write at a wrong offset or width.
    bool touched = i >= kDmFieldsOffset && i < kDmFieldsOffset + 4;
    for (const auto& w : change->writes) touched = touched || i == w.offset || i == w.offset + 1;
    if (!touched) {
      EXPECT_EQ(devMode[i], before[i]) << "byte " << i;
    }
  }
  return Written{GetDevModeU32(devMode, kDmFieldsOffset),
                 GetDevModeI16(devMode, kDmOrientationOffset),
                 GetDevModeI16(devMode, kDmPaperSizeOffset),
                 GetDevModeI16(devMode, kDmPrintQualityOffset),
                 GetDevModeI16(devMode, kDmColorOffset),
                 GetDevModeI16(devMode, kDmYResolutionOffset)};
}

TEST(DevMode, Values) {
  struct Case {
    Parser parse;
    const char16_t* value;
    std::optional<Written> expected;  // nullopt: refused
  };
  // Paper sizes run 1 to 118, with leading blanks, a plus sign and trailing text allowed;
  // 4294967305 is 2^32 + 9. Print quality needs two numbers split by x, blank or comma, drops
  // minus signs, and writes the second number as the y resolution.
  const Case cases[] = {
      {ParsePaperSizeValue, u"0", std::nullopt},
      {ParsePaperSizeValue, u"1", Written{0x2C03, 1, 1, 300, 1, 300}},
      {ParsePaperSizeValue, u" +118", Written{0x2C03, 1, 118, 300, 1, 300}},
      {ParsePaperSizeValue, u"119", std::nullopt},
      {ParsePaperSizeValue, u"-1", std::nullopt},
      {ParsePaperSizeValue, u"abc", std::nullopt},
      {ParsePaperSizeValue, u"", std::nullopt},
      {ParsePaperSizeValue, u"9x", Written{0x2C03, 1, 9, 300, 1, 300}},
      {ParsePaperSizeValue, u"4294967305", std::nullopt},  // never wraps around to 9
      {ParsePrintQualityValue, u"200x100", Written{0x2C03, 1, 1, 200, 1, 100}},
      {ParsePrintQualityValue, u"200 100", Written{0x2C03, 1, 1, 200, 1, 100}},
      {ParsePrintQualityValue, u"200,100", Written{0x2C03, 1, 1, 200, 1, 100}},
      {ParsePrintQualityValue, u"-600x-600", Written{0x2C03, 1, 1, 600, 1, 600}},
      {ParsePrintQualityValue, u"600", std::nullopt},
      {ParsePrintQualityValue, u"100x200", std::nullopt},
      {ParsePrintQualityValue, u"2400x2400", std::nullopt},
      {ParsePrintQualityValue, u"x", std::nullopt},
      {ParseColorValue, u"2", Written{0x2C03, 1, 1, 300, 2, 300}},
      {ParseColorValue, u"1", Written{0x2C03, 1, 1, 300, 1, 300}},
      {ParseColorValue, u"3", std::nullopt},
      {ParseColorValue, u"0", std::nullopt},
      {ParseOrientationValue, u"2", Written{0x2C03, 2, 1, 300, 1, 300}},
      {ParseOrientationValue, u"landscape", std::nullopt},
      {ParseOrientationValue, u"-2", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.value, c.value + std::char_traits<char16_t>::length(c.value)));
    EXPECT_EQ(Apply(c.parse, c.value), c.expected);
  }
}

// Starting from zeros, each change adds only its own bit. Print quality sets 0x400 even though it
// also writes the y resolution, and colour, orientation and paper size add 0x800, 0x1 and 0x2,
// making 0xC03.
TEST(DevMode, EachChangeSetsOnlyItsOwnFieldBit) {
  Bytes devMode(220, '\0');
  ApplyDevModeChange(devMode, *ParsePrintQualityValue(u"150x150"));
  EXPECT_EQ(GetDevModeU32(devMode, kDmFieldsOffset), 0x400u);  // not the y-resolution bit
  ApplyDevModeChange(devMode, *ParseColorValue(u"2"));
  ApplyDevModeChange(devMode, *ParseOrientationValue(u"1"));
  ApplyDevModeChange(devMode, *ParsePaperSizeValue(u"9"));
  EXPECT_EQ(GetDevModeU32(devMode, kDmFieldsOffset), 0xC03u);
  EXPECT_EQ(devMode.size(), 220u);
}

}  // namespace
}  // namespace qarix
