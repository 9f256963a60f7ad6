// qarixenv as the tests and a person setting up a machine use it.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"

namespace {

using e2e::Machine;
using e2e::Result;
using Lines = std::vector<std::string>;

// The trailing backslash lets a file name be appended directly.
const std::string kDrivers = "C:\\windows\\system32\\spool\\drivers\\x64\\3\\";

// The six lines qarixenv devmode prints for a newly added printer, at level 8 and at level 9.
std::string InitialDevMode() {
  return "dmFields=0x2C03\ndmOrientation=1\ndmPaperSize=1\ndmPrintQuality=300\n"
         "dmYResolution=300\ndmColor=1\n";
}

TEST(Qarixenv, AFreshMachineHasNoPrinterFormOrDefault) {
  Machine m;
  for (const char* command : {"printers", "forms", "default"}) {
    const Result r = m.Env({command});
    EXPECT_EQ(r.exitCode, 0) << command;
    EXPECT_EQ(r.out, "") << command;
  }
}

TEST(Qarixenv, PrintersListInTheOrderAddedAndRemoveIgnoresCase) {
  Machine m;
  // AddProductPrinter returns the printer's data file path, which the listing shows after a tab.
  const std::string first = m.AddProductPrinter("Zeta Image");
  m.AddOtherPrinter("Alpha Laser");
  const std::string third = m.AddProductPrinter("Mid Image");
  // Wine's spooler lists its printers sorted by name.
  const auto listed = [&] {
    std::vector<std::string> lines;
    std::istringstream out(m.Env({"printers"}).out);
    for (std::string line; std::getline(out, line);) lines.push_back(line);
    if (m.Wine()) std::sort(lines.begin(), lines.end());
    return lines;
  };
  // AddOtherPrinter's data file is other_1.gpd in the drivers folder.
  const std::string zeta = "Zeta Image\t" + first, alpha = "Alpha Laser\t" + kDrivers + "other_1.gpd",
                    mid = "Mid Image\t" + third;
  // The emulated spooler keeps the order added; under Wine both sides are sorted.
  EXPECT_EQ(listed(), (m.Wine() ? Lines{alpha, mid, zeta} : Lines{zeta, alpha, mid}));

  // The name matches regardless of case.
  EXPECT_EQ(m.Env({"remove-printer", "ALPHA LASER"}).exitCode, 0);
  EXPECT_EQ(listed(), (m.Wine() ? Lines{mid, zeta} : Lines{zeta, mid}));

  // The printer is already gone, so this must exit 1 and give a reason on standard error.
  const Result again = m.Env({"remove-printer", "Alpha Laser"});
  EXPECT_EQ(again.exitCode, 1);
  EXPECT_NE(again.err, "");
}

TEST(Qarixenv, AddPrinterCopiesTheGpdAndRefusesATakenName) {
  Machine m;
  const std::string dataFile = m.AddProductPrinter("Image One");
  // The data file holds exactly the bytes of sample.gpd.
  EXPECT_EQ(m.Read(dataFile), e2e::DataFile("sample.gpd"));

  // A name already taken in another case is refused, and the listing keeps only the first printer.
  const Result taken =
      m.Env({"add-printer", "IMAGE ONE", "--data-file", kDrivers + "qdexel_other.gpd"});
  EXPECT_EQ(taken.exitCode, 1);
  EXPECT_NE(taken.err, "");
  EXPECT_EQ(m.Env({"printers"}).out, "Image One\t" + dataFile + "\n");
}

TEST(Qarixenv, PrinterNamesKeepEveryCharacterAndOpenWithoutRegardToCase) {
  Machine m;
  // The bytes are UTF-8 and "%25" is meant literally; the listing must give back the same bytes.
  const std::string name = "\xC3\x84rger 100%25 \xE2\x9C\x93";  // "Ärger 100%25 ✓"
  const std::string dataFile = m.AddProductPrinter(name);
  EXPECT_EQ(m.Env({"printers"}).out, name + "\t" + dataFile + "\n");
  // C3 A4 is the lower-case form of C3 84, so the lookup must ignore case beyond ASCII.
  const Result r = m.Env({"devmode", "\xC3\xA4RGER 100%25 \xE2\x9C\x93", "8"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
}

TEST(Qarixenv, UsageErrorsExitWithTwo) {
  Machine m;
  // Each is a usage error: no command, an unknown command, a missing --data-file, a missing name,
  // level 7, too few set-os arguments, a letter O in the hex field, an unknown folder name.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {},
           {"no-such-command"},
           {"add-printer", "P"},
           {"add-printer", "--data-file", kDrivers + "x.gpd"},
           {"devmode", "P", "7"},
           {"set-os", "6", "1"},
           {"set-os", "6", "1", "7601", "1", "1", "0x1O0", "9"},
           {"folder", "music"},
       }) {
    const Result r = m.Env(args);
    EXPECT_EQ(r.exitCode, 2) << testing::PrintToString(args);
    EXPECT_NE(r.err, "");
    EXPECT_EQ(r.out, "");
  }
}

TEST(Qarixenv, DevModesStartPortraitLetter300DpiMonochrome) {
  Machine m;
  m.AddProductPrinter("P");
  for (const char* level : {"8", "9"}) {
    // The lower-case "p" opens P.
    const Result r = m.Env({"devmode", "p", level});
    EXPECT_EQ(r.exitCode, 0) << level;
    EXPECT_EQ(r.out, InitialDevMode()) << level;
  }
  // An unknown printer exits 1, not 2: it is not a usage error.
  EXPECT_EQ(m.Env({"devmode", "Missing", "8"}).exitCode, 1);
}

TEST(Qarixenv, WithoutAUserDevModeLevelNineHasNone) {
  Machine m;
  if (m.Wine()) GTEST_SKIP() << "Wine keeps one device mode for both levels";
  ASSERT_EQ(m.Env({"add-printer", "P", "--data-file", kDrivers + "qdexel_p.gpd",
                   "--no-user-devmode"})
                .exitCode,
            0);
  EXPECT_EQ(m.Env({"devmode", "P", "8"}).out, InitialDevMode());
  const Result r = m.Env({"devmode", "P", "9"});
  // Level 9 has no device mode, so the run exits 1 and prints nothing, while level 8 keeps the
  // initial one.
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "");
}

TEST(Qarixenv, DefaultFollowsTheSpoolerAndForgetsARemovedPrinter) {
  Machine m;
  m.AddProductPrinter("Image One");
  // Set with the name in lower case, the default printer is still listed with the case it was
  // added with.
  ASSERT_EQ(m.Cfg({"image one", "-setdefault"}).exitCode, 0);
  EXPECT_EQ(m.Env({"default"}).out, "Image One\n");
  ASSERT_EQ(m.Env({"remove-printer", "Image One"}).exitCode, 0);
  // Removing the default printer leaves no default.
  EXPECT_EQ(m.Env({"default"}).out, "");
}

TEST(Qarixenv, InstallProductCreatesTheFolderAndUninstallMayRepeat) {
  Machine m;
  const std::string folder = m.ProgramFiles() + "\\corvaprinter50\\deep\\install";
  // install-product creates every missing folder down to the nested one.
  ASSERT_EQ(m.Env({"install-product", folder}).exitCode, 0);
  EXPECT_TRUE(m.Exists(folder));
  EXPECT_EQ(m.Env({"uninstall-product"}).exitCode, 0);
  // A second uninstall-product also exits 0.
  EXPECT_EQ(m.Env({"uninstall-product"}).exitCode, 0);
}

TEST(Qarixenv, FolderNamesTheKnownFolders) {
  Machine m;
  const struct {
    const char* name;
    std::string expected;
  } cases[] = {
      {"documents", m.Documents()},
      {"appdata", m.AppData()},
      {"commonappdata", m.CommonAppData()},
      {"programfiles", m.ProgramFiles()},
  };
  // qarixenv must print the same path the harness reports for each known folder.
  for (const auto& c : cases) EXPECT_EQ(m.Env({"folder", c.name}).out, c.expected + "\n");
  // The fixed paths below hold only on the emulated machine.
  if (m.Wine()) return;
  EXPECT_EQ(m.Documents(), "C:\\users\\tester\\Documents");
  EXPECT_EQ(m.Env({"folder", "windows"}).out, "C:\\windows\n");
  EXPECT_EQ(m.Env({"folder", "system"}).out, "C:\\windows\\system32\n");
}

TEST(Qarixenv, PathAndSetOsWorkOnTheEmulatedMachineOnly) {
  Machine m;
  const Result path = m.Env({"path", "C:\\ProgramData\\x.ini"});
  const Result os = m.Env({"set-os", "5", "1", "2600", "2", "1", "0x0", "0"});
  // Under Wine both commands exit 1.
  if (m.Wine()) {
    EXPECT_EQ(path.exitCode, 1);
    EXPECT_EQ(os.exitCode, 1);
    return;
  }
  EXPECT_EQ(path.exitCode, 0);
  EXPECT_EQ(path.out, m.HostPath("C:\\ProgramData\\x.ini") + "\n");
  EXPECT_EQ(os.exitCode, 0);

  m.AddProductPrinter("P");
  const Result show = m.Cfg({"P", "-show"});
  // The version set earlier must show in -show as "5.01.2600  Service Pack 2".
  EXPECT_NE(show.out.find("OS Version=5.01.2600  Service Pack 2\n"), std::string::npos)
      << show.out;
}

}  // namespace
