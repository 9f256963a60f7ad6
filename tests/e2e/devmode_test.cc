// The printer.8. and printer.9. keys against the spooler's device modes.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "harness.h"

namespace {

using e2e::Machine;
using e2e::Result;

// What qarixenv add-printer gives both levels.
const std::string kInitial =
    "dmFields=0x2C03\ndmOrientation=1\ndmPaperSize=1\ndmPrintQuality=300\n"
    "dmYResolution=300\ndmColor=1\n";

// Replaces the value of one field in a device-mode text and returns the result; the field must be
// present. From the "field=" it finds up to the next newline, so With(kInitial, "dmColor", "2")
// turns "dmColor=1\n" into "dmColor=2\n" and leaves the other lines as they are.
std::string With(std::string devMode, const std::string& field, const std::string& value) {
  const auto at = devMode.find(field + "=");
  const auto end = devMode.find('\n', at);
  return devMode.replace(at, end - at, field + "=" + value);
}

class DevModeKeys : public ::testing::Test {
 protected:
  void SetUp() override { m.AddProductPrinter("P"); }
  // The output of qarixenv devmode for printer P at the given level, which is the text the
  // expectations compare against.
  std::string Level(const char* level) { return m.Env({"devmode", "P", level}).out; }

  Machine m;
};

TEST_F(DevModeKeys, GlobalDefaultsChangeOneFieldEach) {
  struct Case {
    const char* pair;
    std::string expected;
  };
  // The changes pile up on one printer, so each case's expectation is the previous one with one
  // more edit. The assignments inside the braced list below run in order, so every case copies the
  // expected text as it stands at that point.
  std::string expected = kInitial;
  expected = With(expected, "dmPaperSize", "9");
  // A pair "AxB" sets dmPrintQuality to A and dmYResolution to B: "200x100" gives 200 and 100, and
  // "-600x-600" is expected to read back as 600 and 600.
  const Case cases[] = {
      {"printer.8.dmPaperSize=9", expected},
      {"printer.8.dmPrintQuality=200x100",
       expected = With(With(expected, "dmPrintQuality", "200"), "dmYResolution", "100")},
      {"printer.8.dmColor=2", expected = With(expected, "dmColor", "2")},
      {"printer.8.dmOrientation=2", expected = With(expected, "dmOrientation", "2")},
      {"printer.8.dmPrintQuality=-600x-600",
       expected = With(With(expected, "dmPrintQuality", "600"), "dmYResolution", "600")},
  };
  for (const Case& c : cases) {
    const Result r = m.Cfg({"P", c.pair});
    EXPECT_EQ(r.exitCode, 0) << c.pair;
    EXPECT_EQ(Level("8"), c.expected) << c.pair;
  }
  // Under Wine both levels share one device mode, so level 9 would show the level 8 changes as
  // well.
  if (!m.Wine()) {
    EXPECT_EQ(Level("9"), kInitial);  // the user's own default is separate
  }
}

TEST_F(DevModeKeys, UserDefaultsLeaveTheGlobalOnesAlone) {
  if (m.Wine()) GTEST_SKIP() << "Wine keeps one device mode for both levels";
  // A blank may separate the two resolutions as well as an "x": "150 150" gives 150 for both
  // fields. Paper size 118 is accepted here, while 119 is refused in the test below.
  for (const char* pair : {"printer.9.dmPaperSize=118", "printer.9.dmPrintQuality=150 150",
                           "printer.9.dmColor=2", "printer.9.dmOrientation=2"})
    EXPECT_EQ(m.Cfg({"P", pair}).exitCode, 0) << pair;
  EXPECT_EQ(Level("9"), "dmFields=0x2C03\ndmOrientation=2\ndmPaperSize=118\ndmPrintQuality=150\n"
                        "dmYResolution=150\ndmColor=2\n");
  EXPECT_EQ(Level("8"), kInitial);
}

TEST_F(DevModeKeys, RefusedValuesFailAndChangeNothing) {
  // Every value here is expected to print the Failed line and exit with 2. Paper size 0, 119 and
  // "abc" are refused, as is a print quality without its second resolution. Both levels must still
  // read as kInitial afterwards.
  const std::pair<std::string, std::string> refused[] = {
      {"printer.8.dmColor", "3"},          {"printer.8.dmPaperSize", "0"},
      {"printer.8.dmPaperSize", "119"},    {"printer.8.dmPaperSize", "abc"},
      {"printer.8.dmPrintQuality", "600"}, {"printer.8.dmOrientation", "landscape"},
      {"printer.9.dmPaperSize", "0"},      {"printer.9.dmPaperSize", "-1"},
  };
  for (const auto& [key, value] : refused) {
    const Result r = m.Cfg({"P", key + "=" + value});
    EXPECT_EQ(r.out, "Failed: key=" + key + ", value=" + value + "\n");
    EXPECT_EQ(r.exitCode, 2);
  }
  EXPECT_EQ(Level("8"), kInitial);
  EXPECT_EQ(Level("9"), kInitial);
}

TEST_F(DevModeKeys, PrinterWithoutAUserDeviceModeFails) {
  if (m.Wine()) GTEST_SKIP() << "Wine keeps one device mode for both levels";
  // P is removed so that Q, added without a user device mode, is the only printer on the machine.
  m.Env({"remove-printer", "P"});
  m.Env({"add-printer", "Q", "--data-file", "C:\\drivers\\qdexel_q.gpd", "--no-user-devmode"});
  const Result r = m.Cfg({"Q", "printer.9.dmColor=2"});
  EXPECT_EQ(r.out, "Failed: key=printer.9.dmColor, value=2\n");
  EXPECT_EQ(r.exitCode, 2);
  // With no user device mode, reading level 9 exits with 1, while level 8 still holds the initial
  // fields.
  EXPECT_EQ(m.Env({"devmode", "Q", "9"}).exitCode, 1);
  EXPECT_EQ(m.Env({"devmode", "Q", "8"}).out, kInitial);
}

}  // namespace
