/*
 * Tests NormalizeSettings, which clamps or resets fields that are out of range and makes image
 * format, colour and compression agree. It also tests the two functions that map stored and
 * internal image format codes. RangeAndConsistencyRules runs the kRules table: each row starts
 * from a default record, sets one field or a combination, normalizes, and reads one value back.
 * Other tests check that a default record passes through unchanged, that text fields are cut to
 * 255 characters, that an output file name ending in a backslash gets a name appended within that
 * limit, and that unknown format codes map to 1 in both directions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "settings/image_format.h"
#include "settings/printer_settings.h"

namespace qarix {
namespace {

// One row of the rule table. Setter and getter are captureless lambdas, which convert to these
// plain function pointers.
struct RuleCase {
  // Printed with a failed expectation so the failing row can be found.
  const char* name;
  // Changes only what the row tests; every other field keeps its default.
  void (*set)(PrinterSettings&);
  // Returns double so that signed, unsigned and float fields compare against one expected type.
  // The filenameindex getters cast to int32 first, so 0xFFFFFFF0 reads as -16.
  double (*get)(const PrinterSettings&);
  double expected;
};

// One field set out of range (or into a combination), what the rules make of it.
const RuleCase kRules[] = {
    {"opacity below 30", [](PrinterSettings& s) { s.general.opacity = 10; },
     [](const PrinterSettings& s) -> double { return s.general.opacity; }, 30},
    {"opacity above 100", [](PrinterSettings& s) { s.general.opacity = 150; },
     [](const PrinterSettings& s) -> double { return s.general.opacity; }, 100},
    {"opacity 44 kept", [](PrinterSettings& s) { s.general.opacity = 44; },
     [](const PrinterSettings& s) -> double { return s.general.opacity; }, 44},
    {"startdlgindex", [](PrinterSettings& s) { s.general.startdlgindex = 4; },
     [](const PrinterSettings& s) -> double { return s.general.startdlgindex; }, 3},
    {"startsubdlgindex", [](PrinterSettings& s) { s.general.startsubdlgindex = 8; },
     [](const PrinterSettings& s) -> double { return s.general.startsubdlgindex; }, 7},
    {"popupdialog", [](PrinterSettings& s) { s.save.popupdialog = -1; },
     [](const PrinterSettings& s) -> double { return s.save.popupdialog; }, 1},
    {"filexistact", [](PrinterSettings& s) { s.save.filexistact = 3; },
     [](const PrinterSettings& s) -> double { return s.save.filexistact; }, 0},
    {"filenameindex -1 becomes -16", [](PrinterSettings& s) { s.save.filenameindex = 0xFFFFFFFF; },
     [](const PrinterSettings& s) -> double { return static_cast<std::int32_t>(s.save.filenameindex); },
     -16},
    {"filenameindex -16 kept", [](PrinterSettings& s) { s.save.filenameindex = 0xFFFFFFF0; },
     [](const PrinterSettings& s) -> double { return static_cast<std::int32_t>(s.save.filenameindex); },
     -16},
    {"pagetype", [](PrinterSettings& s) { s.image.pagetype = 3; },
     [](const PrinterSettings& s) -> double { return s.image.pagetype; }, 0},
    {"rowsperstrip", [](PrinterSettings& s) { s.image.rowsperstrip = 200; },
     [](const PrinterSettings& s) -> double { return s.image.rowsperstrip; }, 0},
    {"compression 7", [](PrinterSettings& s) { s.image.compression = 7; },
     [](const PrinterSettings& s) -> double { return s.image.compression; }, 0},
    {"compression 20 on monochrome BMP kept",
     [](PrinterSettings& s) { s.image.fileformat = 0; s.image.compression = 20; },
     [](const PrinterSettings& s) -> double { return s.image.compression; }, 20},
    {"qfactor 255", [](PrinterSettings& s) { s.image.qfactor = 255; },
     [](const PrinterSettings& s) -> double { return s.image.qfactor; }, 100},
    {"fileformat 9", [](PrinterSettings& s) { s.image.fileformat = 9; },
     [](const PrinterSettings& s) -> double { return s.image.fileformat; }, 1},
    {"imagecolor 4", [](PrinterSettings& s) { s.image.imagecolor = 4; },
     [](const PrinterSettings& s) -> double { return s.image.imagecolor; }, 3},
    {"JPEG monochrome becomes true colour",
     [](PrinterSettings& s) { s.image.fileformat = 5; s.image.imagecolor = 0; },
     [](const PrinterSettings& s) -> double { return s.image.imagecolor; }, 3},
    {"internal 6 greyscale kept",
     [](PrinterSettings& s) { s.image.fileformat = 6; s.image.imagecolor = 2; },
     [](const PrinterSettings& s) -> double { return s.image.imagecolor; }, 2},
    {"internal 2 true colour becomes greyscale",
     [](PrinterSettings& s) { s.image.fileformat = 2; s.image.imagecolor = 3; },
     [](const PrinterSettings& s) -> double { return s.image.imagecolor; }, 2},
    {"TIFF monochrome JPEG compression becomes G4",
     [](PrinterSettings& s) { s.image.fileformat = 1; s.image.imagecolor = 0; s.image.compression = 5; },
     [](const PrinterSettings& s) -> double { return s.image.compression; }, 2},
    {"TIFF greyscale G4 becomes Packbits",
     [](PrinterSettings& s) { s.image.fileformat = 1; s.image.imagecolor = 2; s.image.compression = 2; },
     [](const PrinterSettings& s) -> double { return s.image.compression; }, 3},
    {"TIFF true colour JPEG compression kept",
     [](PrinterSettings& s) { s.image.fileformat = 1; s.image.imagecolor = 3; s.image.compression = 5; },
     [](const PrinterSettings& s) -> double { return s.image.compression; }, 5},
    {"TIFF true colour RLE8 becomes Packbits",
     [](PrinterSettings& s) { s.image.fileformat = 1; s.image.imagecolor = 3; s.image.compression = 20; },
     [](const PrinterSettings& s) -> double { return s.image.compression; }, 3},
    {"BMP 256 colours LZW becomes RLE8",
     [](PrinterSettings& s) { s.image.fileformat = 0; s.image.imagecolor = 1; s.image.compression = 6; },
     [](const PrinterSettings& s) -> double { return s.image.compression; }, 20},
    {"BMP 256 colours none kept",
     [](PrinterSettings& s) { s.image.fileformat = 0; s.image.imagecolor = 1; s.image.compression = 0; },
     [](const PrinterSettings& s) -> double { return s.image.compression; }, 0},
    {"out-of-range format is TIFF before the compression rule",
     [](PrinterSettings& s) { s.image.fileformat = 42; s.image.imagecolor = 0; s.image.compression = 20; },
     [](const PrinterSettings& s) -> double { return s.image.compression; }, 2},
    {"scale below 1 with type 1", [](PrinterSettings& s) { s.scale.horizontal = 0.5f; },
     [](const PrinterSettings& s) -> double { return s.scale.horizontal; }, 1.0},
    {"scale above 3 with type 1", [](PrinterSettings& s) { s.scale.vertical = 4.25f; },
     [](const PrinterSettings& s) -> double { return s.scale.vertical; }, 3.0},
    {"scale below 1 with type 0 kept",
     [](PrinterSettings& s) { s.scale.type = 0; s.scale.horizontal = 0.5f; },
     [](const PrinterSettings& s) -> double { return s.scale.horizontal; }, 0.5},
    {"scale not a number with type 1",
     [](PrinterSettings& s) { s.scale.horizontal = std::numeric_limits<float>::quiet_NaN(); },
     [](const PrinterSettings& s) -> double { return s.scale.horizontal; }, 1.0},
    {"apptimeoutinterval 7200", [](PrinterSettings& s) { s.application.apptimeoutinterval = 7200; },
     [](const PrinterSettings& s) -> double { return s.application.apptimeoutinterval; }, 3600},
    {"apptimeoutinterval -1", [](PrinterSettings& s) { s.application.apptimeoutinterval = 0xFFFFFFFF; },
     [](const PrinterSettings& s) -> double { return s.application.apptimeoutinterval; }, 3600},
    {"text encoding", [](PrinterSettings& s) { s.text.encoding = 9; },
     [](const PrinterSettings& s) -> double { return s.text.encoding; }, 3},
    {"text linebreaks", [](PrinterSettings& s) { s.text.linebreaks = 5; },
     [](const PrinterSettings& s) -> double { return s.text.linebreaks; }, 0},
    {"paper unit", [](PrinterSettings& s) { s.paper.unit = 3; },
     [](const PrinterSettings& s) -> double { return s.paper.unit; }, 2},
    {"faxdpi", [](PrinterSettings& s) { s.tiffFax.faxdpi = 2; },
     [](const PrinterSettings& s) -> double { return s.tiffFax.faxdpi; }, 0},
    {"fillorder", [](PrinterSettings& s) { s.tiffFax.fillorder = 0; },
     [](const PrinterSettings& s) -> double { return s.tiffFax.fillorder; }, 2},
    {"faxmode", [](PrinterSettings& s) { s.tiffFax.faxmode = 5; },
     [](const PrinterSettings& s) -> double { return s.tiffFax.faxmode; }, 1},
    {"rotate angle 45", [](PrinterSettings& s) { s.rotate.angle = 45; },
     [](const PrinterSettings& s) -> double { return s.rotate.angle; }, 0},
    {"rotate angle 270 kept", [](PrinterSettings& s) { s.rotate.angle = 270; },
     [](const PrinterSettings& s) -> double { return s.rotate.angle; }, 270},
    {"flip type", [](PrinterSettings& s) { s.flip.type = 7; },
     [](const PrinterSettings& s) -> double { return s.flip.type; }, 1},
    {"jpgsubsampling", [](PrinterSettings& s) { s.image.jpgsubsampling = 3; },
     [](const PrinterSettings& s) -> double { return s.image.jpgsubsampling; }, 1},
};

// Some rules clamp to a bound: opacity to 30..100, and the scale to 1..3 when its type is 1, where
// NaN becomes 1.0. Others reset to a fixed value: filexistact 3 becomes 0, and rotate angle 45
// becomes 0. Rows that set several fields show rule order: fileformat 42 first becomes TIFF (1),
// and then monochrome with compression 20 becomes 2.
TEST(SettingsNormalize, RangeAndConsistencyRules) {
  for (const RuleCase& c : kRules) {
    PrinterSettings s;
    c.set(s);
    // Normalizing works in place on the record it is given.
    NormalizeSettings(s);
    // Every expected value, including 0.5, 3.0 and 4.25, is exact as a float, so exact equality is
    // used rather than a tolerance.
    EXPECT_EQ(c.get(s), c.expected) << c.name;
  }
}

// Normalizing a default record must leave the image, general, rotate and scale groups equal to a
// fresh default. This means the defaults already satisfy every rule in the table.
TEST(SettingsNormalize, DefaultsAreLeftAlone) {
  PrinterSettings defaults;
  PrinterSettings s;
  NormalizeSettings(s);
  EXPECT_EQ(s.image, defaults.image);
  EXPECT_EQ(s.general, defaults.general);
  EXPECT_EQ(s.rotate, defaults.rotate);
  EXPECT_EQ(s.scale, defaults.scale);
}

// A text.file ending in a backslash gets document appended, but only as many characters as fit in
// 255. For example, 250 a's plus the backslash leave four places, giving docu. A leading blank, an
// existing name or an empty value is left as is.
TEST(SettingsNormalize, TextLimitsAndOutputNameCompletion) {
  struct {
    std::u16string file;
    std::u16string expected;
  } const cases[] = {
      {u"D:\\Out\\", u"D:\\Out\\document"},
      {u" D:\\Out\\", u" D:\\Out\\"},
      {u"D:\\Out\\name", u"D:\\Out\\name"},
      {u"", u""},
      // Completion stays within the 255 characters the field holds.
      {std::u16string(250, u'a') + u"\\", std::u16string(250, u'a') + u"\\docu"},
  };
  // Each case uses a fresh default record with only text.file set.
  for (const auto& c : cases) {
    PrinterSettings s;
    s.text.file = c.file;
    NormalizeSettings(s);
    EXPECT_EQ(s.text.file, c.expected);
  }

  // Length alone decides the cut: 300 and 256 characters both end at 255.
  PrinterSettings s;
  s.application.name = std::u16string(300, u'n');
  s.application.parameters = std::u16string(256, u'p');
  NormalizeSettings(s);
  EXPECT_EQ(s.application.name.size(), 255u);
  EXPECT_EQ(s.application.parameters.size(), 255u);
}

// Stored and internal codes are the same except that 2 and 5 swap. Each direction is checked for
// all seven codes, and values outside 0..6 map to 1 both ways.
TEST(SettingsNormalize, FileFormatCodesMapBothWays) {
  const int stored[] = {0, 1, 2, 3, 4, 5, 6};
  const int internal[] = {0, 1, 5, 3, 4, 2, 6};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(StoredToInternalFormat(stored[i]), internal[i]);
    EXPECT_EQ(InternalToStoredFormat(internal[i]), stored[i]);
  }
  for (int unknown : {-1, 7, 9, 1000}) {
    EXPECT_EQ(StoredToInternalFormat(unknown), 1);
    EXPECT_EQ(InternalToStoredFormat(unknown), 1);
  }
}

}  // namespace
}  // namespace qarix
