// The gpd. keys on an installed printer: the bytes of its GPD file, its forms, the
// diagnostic log, and failures that must change nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>

#include "harness.h"

namespace {

using e2e::Crlf;
using e2e::DataFile;
using e2e::Machine;
using e2e::Result;

// Escapes each character that is special in an ECMAScript regex so the text matches only itself:
// "a.b" becomes "a\.b", and every backslash of a Windows path is doubled.
std::string RegexQuoted(const std::string& text) {
  std::string quoted;
  for (char c : text) {
    if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) quoted += '\\';
    quoted += c;
  }
  return quoted;
}

class GpdKeys : public ::testing::Test {
 protected:
  // Installs P from gpd/small.gpd and keeps the Windows path of its data file for the tests below.
  void SetUp() override { gpdPath = m.AddProductPrinter("P", "gpd/small.gpd"); }

  // A missing file reads as "<missing>", so a comparison against real GPD text fails and shows
  // why.
  std::string GpdFile() const { return m.Read(gpdPath).value_or("<missing>"); }
  std::string Forms() { return m.Env({"forms"}).out; }
  // The data file's folder, cut at its last backslash.
  std::string DriverFolder() const { return gpdPath.substr(0, gpdPath.rfind('\\')); }

  Machine m;
  std::string gpdPath;
};

TEST_F(GpdKeys, RestrictionsBuildOnOneAnotherAndLeaveOtherLinesAlone) {
  // Each restriction is applied to the file the previous one left, and the end result must match
  // small_restricted.gpd byte for byte.
  const std::pair<std::string, std::string> restrictions[] = {
      {"gpd.papersize", "Letter,A4,A0:Letter"},
      {"gpd.dpi", "300"},
      {"gpd.color", "mono,color:24bpp"},
      {"gpd.orientation", "landscape"},
  };
  for (const auto& [key, value] : restrictions) {
    const Result r = m.Cfg({"P", key + "=" + value});
    EXPECT_EQ(r.out, "Succeed: key=" + key + ", value=" + value + "\n");
    EXPECT_EQ(r.exitCode, 0);
  }
  EXPECT_EQ(GpdFile(), DataFile("gpd/small_restricted.gpd"));
}

TEST_F(GpdKeys, ResolutionsWithDefaultRewriteMasterUnitsAndPaperSizes) {
  // The list comes before the last colon and the default after it. The first resolution, 200,
  // becomes the master units.
  ASSERT_EQ(m.Cfg({"P", "gpd.dpi=200,200x100:200"}).exitCode, 0);
  const std::string gpd = GpdFile();
  EXPECT_NE(gpd.find("\r\n*MasterUnits: PAIR(200, 200)\r\n"), std::string::npos);
  EXPECT_NE(gpd.find("    *DefaultOption: Option1\r\n    *Option: Option1\r\n"), std::string::npos);
  EXPECT_NE(gpd.find("        *DPI: PAIR(200, 100)\r\n"), std::string::npos);
  // LETTER and A4 were offered before and still are, in the new units.
  EXPECT_NE(gpd.find("    *Option: LETTER\r\n    {\r\n        *rcNameID: =RCID_DMPAPER_SYSTEM_NAME\r\n"
                     "        *PrintableArea: PAIR(1700, 2200)\r\n"),
            std::string::npos);
  EXPECT_NE(gpd.find("        *PrintableArea: PAIR(1653, 2338)\r\n"), std::string::npos);
  EXPECT_NE(gpd.find("*GPDFileName: \"qdexel_P.gpd\"\r\n*ModelName: \"qdexel_P\"\r\n"),
            std::string::npos);
}

TEST_F(GpdKeys, ValueSplitsAtItsLastColonAndAnEmptyValueOffersEverything) {
  // Splitting at the last colon gives the list "landscape:portrait" and the default "landscape",
  // which is why both options appear with LANDSCAPE_CC90 as the default.
  ASSERT_EQ(m.Cfg({"P", "gpd.orientation=landscape:portrait:landscape"}).exitCode, 0);
  std::string gpd = GpdFile();
  EXPECT_NE(gpd.find("    *DefaultOption: LANDSCAPE_CC90\r\n    *Option: PORTRAIT\r\n"),
            std::string::npos);
  EXPECT_NE(gpd.find("    *Option: LANDSCAPE_CC90\r\n"), std::string::npos);

  ASSERT_EQ(m.Cfg({"P", "gpd.color=bw"}).exitCode, 0);
  EXPECT_EQ(GpdFile().find("*Option: 24bpp"), std::string::npos);
  // An empty value puts back every option that "bw" removed, and the expected default becomes
  // Mono.
  const Result r = m.Cfg({"P", "gpd.color="});
  EXPECT_EQ(r.out, "Succeed: key=gpd.color, value=\n");
  gpd = GpdFile();
  EXPECT_NE(gpd.find("    *DefaultOption: Mono\r\n    *Option: Mono\r\n"), std::string::npos);
  EXPECT_NE(gpd.find("    *Option: 24bpp\r\n"), std::string::npos);
}

TEST_F(GpdKeys, PaperSizesWithoutBuiltInPaperBecomeForms) {
  if (m.Wine()) GTEST_SKIP() << "Wine keeps no user forms";
  // Items are separated by ";" here. The default "a4" is expected to become the option A4. Sizes
  // without built-in paper, A0 at 841 x 1189 mm and B4(JIS) at 257 x 364 mm, become forms given in
  // thousandths of a millimetre.
  ASSERT_EQ(m.Cfg({"P", "gpd.papersize=A0;B4(JIS);A4:a4"}).exitCode, 0);
  EXPECT_EQ(Forms(), "A0\t841000\t1189000\t0,0,841000,1189000\n"
                     "B4(JIS)\t257000\t364000\t0,0,257000,364000\n");
  EXPECT_NE(GpdFile().find("    *DefaultOption: A4\r\n"), std::string::npos);

  // A new resolution rewrites the paper sizes but leaves the forms as they are.
  ASSERT_EQ(m.Cfg({"P", "gpd.dpi=group2"}).exitCode, 0);
  EXPECT_EQ(Forms(), "A0\t841000\t1189000\t0,0,841000,1189000\n"
                     "B4(JIS)\t257000\t364000\t0,0,257000,364000\n");
  EXPECT_NE(GpdFile().find("*MasterUnits: PAIR(204, 196)\r\n"), std::string::npos);

  // Forms already there are normal; a later list deletes the ones it leaves out.
  ASSERT_EQ(m.Cfg({"P", "gpd.papersize=default"}).exitCode, 0);
  const std::string all = Forms();
  // After "default", 18 forms exist, one per line of the listing.
  EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 18);
  EXPECT_NE(all.find("F sheet\t710000\t1015000\t0,0,710000,1015000\n"), std::string::npos);
  // A list naming only built-in papers leaves out every form, so all of them are deleted.
  const Result r = m.Cfg({"P", "gpd.papersize=Letter,A4:Letter"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(Forms(), "");
}

TEST_F(GpdKeys, GpdFileThatCannotBeReplacedIsReportedAndLoggedAndStaysAsItWas) {
  // A configured log file turns on logging. Writing keep.txt first makes the C:\logs folder exist
  // before any run.
  m.Write(m.ProgramFiles() + "\\corvaprinter50\\configure.ini",
          Crlf("[eventlog]\nlogfile=C:\\logs\\qarix.log\nui=1\n"));
  m.Write("C:\\logs\\keep.txt", "");
  ASSERT_EQ(m.Cfg({"P", "gpd.papersize=A0,A4"}).exitCode, 0);
  const std::string before = GpdFile();
  const std::string forms = Forms();
  const auto driverFiles = m.List(DriverFolder());
  // A read-only GPD file cannot be replaced, so every gpd change from here on is expected to fail.
  m.SetReadOnly(gpdPath, true);

  Result r = m.Cfg({"P", "gpd.papersize=A1"});
  EXPECT_EQ(r.out, "Failed: key=gpd.papersize, value=A1\n");
  EXPECT_EQ(r.exitCode, 2);
  // -silent drops the outcome line, but the exit code still reports the failure.
  r = m.Cfg({"P", "gpd.dpi=600", "-silent"});
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(GpdFile(), before);
  EXPECT_EQ(Forms(), forms);
  EXPECT_EQ(m.List(DriverFolder()), driverFiles);  // no temporary file left behind

  const auto log = m.Read("C:\\logs\\qarix.log");
  ASSERT_TRUE(log);
  // The log is UTF-16LE and starts with its byte order mark.
  ASSERT_EQ(log->substr(0, 2), "\xFF\xFE");
  std::string text;  // the UTF-16LE entries, all ASCII here
  // With ASCII-only text, keeping the low byte of each two-byte unit gives the text back.
  for (std::size_t i = 2; i + 1 < log->size(); i += 2) text += (*log)[i];
  // Each entry is a time such as "9:05:12", then "---" and the failing call. regex_match needs the
  // whole log to be exactly two entries, one for each of the two failed runs.
  const std::string entry =
      "[0-9]{1,2}:[0-9]{2}:[0-9]{2}---" + RegexQuoted("GenerateGPDFile(" + gpdPath + ") failed\r\n");
  EXPECT_TRUE(std::regex_match(text, std::regex(entry + entry))) << text;
}

TEST_F(GpdKeys, NothingIsLoggedWhenTheToolsComponentIsOff) {
  m.Write(m.ProgramFiles() + "\\corvaprinter50\\configure.ini",
          Crlf("[eventlog]\nlogfile=C:\\logs\\qarix.log\nenable=0\nui=0\nrender=1\n"));
  m.SetReadOnly(gpdPath, true);
  EXPECT_EQ(m.Cfg({"P", "gpd.color=bw"}).exitCode, 2);
  EXPECT_FALSE(m.Exists("C:\\logs\\qarix.log"));
}

TEST_F(GpdKeys, WithoutALogFileTheFailureGoesToTheDebuggerOutput) {
  // An empty logfile, together with QARIXCFG_DEBUG, sends the failure line to standard error.
  m.Write(m.ProgramFiles() + "\\corvaprinter50\\configure.ini",
          Crlf("[eventlog]\nlogfile=\nui=1\n"));
  m.SetReadOnly(gpdPath, true);
  m.SetEnv("QARIXCFG_DEBUG", "1");
  const Result r = m.Cfg({"P", "gpd.color=bw"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("GenerateGPDFile(" + gpdPath + ") failed"), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "Failed: key=gpd.color, value=bw\n");
}

TEST_F(GpdKeys, MissingGpdFileIsAFailure) {
  m.Remove(gpdPath);
  const Result r = m.Cfg({"P", "gpd.orientation=landscape"});
  EXPECT_EQ(r.out, "Failed: key=gpd.orientation, value=landscape\n");
  EXPECT_EQ(r.exitCode, 2);
  // A refused change does not create a new GPD file in place of the missing one.
  EXPECT_FALSE(m.Exists(gpdPath));
}

}  // namespace
