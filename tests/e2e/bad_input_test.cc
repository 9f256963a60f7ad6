// Damaged files, odd printer names and values at their limits, as a machine in use meets
// them: no run crashes, each says what it did with its exit code and one outcome line,
// and no file the run had no business with changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "harness.h"
#include "machine_snapshot.h"

namespace {

using e2e::Bom16;
using e2e::Crlf;
using e2e::Machine;
using e2e::Result;
using e2e::Utf16Le;

// The one printer every catalogue case works on; the -show check below looks for its name in the
// "for P:" header.
const std::string kPrinter = "P";
// Watched together with the product's AppData folder, so a write into this driver folder that a
// case does not list in mayChange fails that case.
const std::string kDriverFolder = "C:\\windows\\system32\\spool\\drivers\\x64\\3";

std::string Repeat(char c, std::size_t n) { return std::string(n, c); }

// One row of the damage catalogue: how to damage the printer's files, the arguments of the run
// under test, the exact exit code and output it must give, and which files it may change.
struct Case {
  std::string name;
  // Damages the machine after the printer's first run; `gpd` is its GPD file.
  std::function<void(Machine& m, const std::string& configDir, const std::string& gpd)> damage;
  // Must hold at least one argument: the test reads args.front() to tell a -show case from a
  // change.
  std::vector<std::string> args;         // after the printer name
  int exitCode;
  // Compared whole except for -show runs, where only the header is looked for and this is left
  // empty.
  std::string out;                       // the whole standard output
  // Bare file names; "<gpd>" stands for the printer's GPD file whatever it is called. An empty
  // list means no watched file may change at all.
  std::vector<std::string> mayChange;    // names of the only files the run may change
  // What the stored files must show afterwards ("keyword=value" lines of -show).
  std::vector<std::string> shown = {};
  // Further checks of the files afterwards.
  std::function<void(Machine& m, const std::string& configDir, const std::string& gpd)> verify = {};
};

// Builds a damage step that overwrites one file in the printer's settings folder; the lambda
// captures by value, so it keeps its own copy of the name and bytes after the table is built.
std::function<void(Machine&, const std::string&, const std::string&)> Replace(
    const std::string& file, const std::string& bytes) {
  return [=](Machine& m, const std::string& dir, const std::string&) {
    m.Write(dir + "\\" + file, bytes);
  };
}

// Same as Replace, but aimed at the GPD path the test passes in, since that file is not in the
// settings folder.
std::function<void(Machine&, const std::string&, const std::string&)> ReplaceGpd(
    const std::string& bytes) {
  return [=](Machine& m, const std::string&, const std::string& gpd) { m.Write(gpd, bytes); };
}

// A verify step; a missing file is compared as "<missing>", so the failure shows a readable value
// instead of an empty optional.
std::function<void(Machine&, const std::string&, const std::string&)> Holds(
    const std::string& file, const std::string& bytes) {
  return [=](Machine& m, const std::string& dir, const std::string&) {
    EXPECT_EQ(m.Read(dir + "\\" + file).value_or("<missing>"), bytes) << file;
  };
}

// The outcome line the tool prints when a change is stored.
std::string Succeed(const std::string& key, const std::string& value) {
  return "Succeed: key=" + key + ", value=" + value + "\n";
}

// The outcome line of a refused change; the cases expect it with exit code 2.
std::string Failed(const std::string& key, const std::string& value) {
  return "Failed: key=" + key + ", value=" + value + "\n";
}

// Xorshift bytes from a fixed seed: every run and every case gets the same garbage, so a failure
// can be reproduced. Each step keeps only the low byte of the 32-bit state.
std::string Binary(std::size_t n) {
  std::string bytes;
  unsigned x = 2463534242u;
  for (std::size_t i = 0; i < n; ++i) {
    x ^= x << 13, x ^= x >> 17, x ^= x << 5;
    bytes += static_cast<char>(x);
  }
  return bytes;
}

// The settings file most cases damage; "orientation.ini" sits beside it in mayChange for nearly
// every change that succeeds.
const std::string kSaveIni = "save.ini";

std::vector<Case> Cases() {
  // Built once before the table: a [save] section whose folder line holds 100000 characters, far
  // beyond any ordinary line buffer.
  const std::string longLine = Bom16(Crlf("[save]\nfolder=" + Repeat('x', 100000) + "\n"));
  return {
      // Settings files: whatever a damaged file held, the change is stored, the file is
      // readable again afterwards, and no other file is touched.
      {"IniBinaryGarbage", Replace(kSaveIni, Binary(3000)), {"save.basefilename=g"}, 0,
       Succeed("save.basefilename", "g"), {kSaveIni, "orientation.ini"}, {"save.basefilename=g"}},
      {"IniOddByteCount", Replace(kSaveIni, Bom16(Crlf("[save]\nfilenameindex=4\n")) + "f"),
       {"save.basefilename=g"}, 0, Succeed("save.basefilename", "g"), {kSaveIni, "orientation.ini"},
       {"save.basefilename=g", "save.filenameindex=4"}},
      {"IniBomOnly", Replace(kSaveIni, "\xFF\xFE"), {"save.basefilename=g"}, 0,
       Succeed("save.basefilename", "g"), {kSaveIni, "orientation.ini"}, {"save.basefilename=g"}},
      {"IniLineOf100000Characters", Replace(kSaveIni, longLine), {"save.filenameindex=5"}, 0,
       Succeed("save.filenameindex", "5"), {kSaveIni, "orientation.ini"},
       {"save.filenameindex=5"}},
      {"IniSectionWithoutBracket",
       Replace(kSaveIni, Bom16(Crlf("[save\nbasefilename=kept\n"))), {"save.filenameindex=6"}, 0,
       Succeed("save.filenameindex", "6"), {kSaveIni, "orientation.ini"},
       {"save.filenameindex=6"}},
      {"IniNulBytes",
       Replace(kSaveIni, Bom16(Crlf("[save]\nfilexistact=0\n")) + std::string(6, '\0') +
                             Utf16Le(Crlf("base\0name=x\n"))),
       {"save.filenameindex=7"}, 0, Succeed("save.filenameindex", "7"),
       {kSaveIni, "orientation.ini"}, {"save.filenameindex=7", "save.filexistact=0"}},
      {"EmailIniBinary", Replace("email.ini", Binary(2000)), {"email.subject=s"}, 0,
       Succeed("email.subject", "s"), {"email.ini", "orientation.ini"}, {"email.subject=s"}},
      {"WatermarkIniBomOnly", Replace("watermark.ini", "\xFF\xFE"),
       {"watermark.watermark_3.size=50"}, 0, Succeed("watermark.watermark_3.size", "50"),
       {"watermark.ini", "orientation.ini"}},
      {"ShowOnGarbageEverywhere",
       [](Machine& m, const std::string& dir, const std::string&) {
         // Every settings and text file of the printer is overwritten with garbage; -show must
         // still print its header, exit 1 and, with an empty mayChange, change nothing.
         for (const char* f : {"save.ini", "image.ini", "general.ini", "advimage.ini",
                               "email.ini", "watermark.ini", "printerredirection.ini",
                               "event.ini", "message.ini", "sentineltemplate.txt",
                               "emailbody.txt"}) {
           // The same 4096 bytes in each file, since Binary always starts from the same seed.
           m.Write(dir + "\\" + f, Binary(4096));
         }
       },
       {"-show"}, 1, "", {}},

      // The GPD file: one that is not there to be read, or whose block to replace never
      // closes, is refused and left alone; one that is text is rewritten whatever it lacks.
      {"GpdEmpty", ReplaceGpd(""), {"gpd.dpi=200:200"}, 2, Failed("gpd.dpi", "200:200"),
       {"orientation.ini"}},
      {"GpdUnbalancedBraces",
       ReplaceGpd("*GPDFileVersion: \"1.0\"\r\n*Feature: Resolution\r\n{\r\n *Option: A\r\n {\r\n"),
       {"gpd.dpi=200:200"}, 2, Failed("gpd.dpi", "200:200"), {"orientation.ini"}},
      {"GpdWithoutFeatures", ReplaceGpd("*GPDFileVersion: \"1.0\"\r\n*ModelName: \"x\"\r\n"),
       {"gpd.color=bw"}, 0, Succeed("gpd.color", "bw"), {"orientation.ini", "<gpd>"}},
      {"GpdBinary", ReplaceGpd(Binary(5000)), {"gpd.orientation=landscape"}, 0,
       Succeed("gpd.orientation", "landscape"), {"orientation.ini", "<gpd>"}},

      // Text files with broken sequences in each encoding: replaced whole, in the
      // encoding the file had (the sentinel template) or the body's own (UTF-16LE).
      {"SentinelUtf8Invalid", Replace("sentineltemplate.txt", "\xEF\xBB\xBF" "ab\xFF\xC3(cd"),
       {"general.sentineltemplate=t"}, 0, Succeed("general.sentineltemplate", "t"),
       {"sentineltemplate.txt", "orientation.ini"}, {}, Holds("sentineltemplate.txt", "\xEF\xBB\xBFt")},
      {"SentinelUtf16LeLoneSurrogate",
       Replace("sentineltemplate.txt", std::string("\xFF\xFE" "a\0\x00\xD8" "b\0", 8)),
       {"general.sentineltemplate=t"}, 0, Succeed("general.sentineltemplate", "t"),
       {"sentineltemplate.txt", "orientation.ini"}, {},
       Holds("sentineltemplate.txt", std::string("\xFF\xFEt\0", 4))},
      {"SentinelUtf16BeOddBytes",
       Replace("sentineltemplate.txt", std::string("\xFE\xFF\0a\xDC\x00\0", 7)),
       {"general.sentineltemplate=t"}, 0, Succeed("general.sentineltemplate", "t"),
       {"sentineltemplate.txt", "orientation.ini"}, {},
       Holds("sentineltemplate.txt", std::string("\xFE\xFF\0t", 4))},
      {"SentinelAnsiUndefinedBytes", Replace("sentineltemplate.txt", "ab\x81\x8D\x90"),
       {"general.sentineltemplate=t"}, 0, Succeed("general.sentineltemplate", "t"),
       {"sentineltemplate.txt", "orientation.ini"}, {}, Holds("sentineltemplate.txt", "t")},
      {"EmailBodyUtf8Invalid", Replace("emailbody.txt", "\xEF\xBB\xBF\xC0\xAF\xED\xA0\x80"),
       {"email.body=b"}, 0, Succeed("email.body", "b"), {"emailbody.txt", "orientation.ini"}, {},
       Holds("emailbody.txt", Bom16("b"))},
      {"EmailBodyUtf16LeOddBytes", Replace("emailbody.txt", std::string("\xFF\xFEx\0y", 5)),
       {"email.body=b"}, 0, Succeed("email.body", "b"), {"emailbody.txt", "orientation.ini"}, {},
       Holds("emailbody.txt", Bom16("b"))},
      {"EmailBodyUtf16BeLoneSurrogate",
       Replace("emailbody.txt", std::string("\xFE\xFF\xDC\x00\0z", 6)), {"email.body=b"}, 0,
       Succeed("email.body", "b"), {"emailbody.txt", "orientation.ini"}, {},
       Holds("emailbody.txt", Bom16("b"))},

      // Files the product's other components wrote in the system code page cannot hold
      // every character: such a change is refused, not stored as question marks.
      {"AnsiEmailIniAndAGreekSubject", Replace("email.ini", "[email]\r\nsubject=old\r\n"),
       {"email.subject=\xCE\xA9mega"}, 2, Failed("email.subject", "\xCE\xA9mega"), {},
       {"email.subject=old"}},
      {"GpdLineLongerThanALineBuffer",
       [](Machine& m, const std::string&, const std::string& gpd) {
         // Puts a comment line of 403 characters plus CRLF in front of the existing GPD text,
         // longer than a fixed line buffer would hold.
         m.Write(gpd, "*% " + Repeat('c', 400) + "\r\n" + m.Read(gpd).value_or(""));
       },
       {"gpd.color=bw"}, 0, Succeed("gpd.color", "bw"), {"orientation.ini", "<gpd>"}, {},
       [](Machine& m, const std::string&, const std::string& gpd) {
         // rfind with position 0 can only match at the start, so this checks that the long line
         // survived the rewrite as the file's first line.
         EXPECT_EQ(m.Read(gpd).value_or("").rfind("*% " + Repeat('c', 400) + "\r\n", 0), 0u);
       }},

      // Values at and beyond their limits.
      {"CommandLineOf259Characters", nullptr,
       {"app.parameters=" + Repeat('v', 259 - 2 - 15)}, 0,
       Succeed("app.parameters", Repeat('v', 259 - 2 - 15)), {"app.ini", "orientation.ini"},
       {"app.parameters=" + Repeat('v', 259 - 2 - 15)}},
      {"CommandLineOf260Characters", nullptr, {"app.parameters=" + Repeat('v', 260 - 2 - 15)}, 1,
       "Error, command line too long\n", {}},
      {"PasswordAtItsLimit", nullptr, {"email.password=" + Repeat('p', 93)}, 0,
       Succeed("email.password", "********"), {"email.ini", "orientation.ini"}},
      {"PasswordBeyondItsLimit", nullptr, {"email.password=" + Repeat('p', 94)}, 2,
       Failed("email.password", "********"), {}},
      {"WatermarkIndexBeyondTen", nullptr, {"watermark.watermark_11.size=5"}, 2,
       "Unknown key-value pair: key=watermark.watermark_11.size, value=5\n", {}},
      {"WatermarkIndexZero", nullptr, {"watermark.watermark_0.size=5"}, 2,
       "Unknown key-value pair: key=watermark.watermark_0.size, value=5\n", {}},
      {"RedirectionIndexBeyondTen", nullptr, {"printerredirection.printer_11.name=x"}, 2,
       "Unknown key-value pair: key=printerredirection.printer_11.name, value=x\n", {}},
      {"HugeNumber", nullptr, {"image.qfactor=99999999999999999999"}, 0,
       Succeed("image.qfactor", "99999999999999999999"), {"image.ini", "orientation.ini"}},
  };
}

// Lets gtest print a case by its name instead of dumping its bytes and function objects.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class BadInput : public ::testing::TestWithParam<Case> {};

// Each case gets a fresh machine: add the printer, store one setting, damage, snapshot, run, then
// compare exit code, output, changed files and stored values.
TEST_P(BadInput, SaysWhatItDidAndTouchesNothingElse) {
  const Case& c = GetParam();
  Machine m;
  const std::string gpd = m.AddProductPrinter(kPrinter);
  // The first run creates the printer's settings files, so later damage overwrites real files and
  // the snapshot has a known starting point.
  ASSERT_EQ(m.Cfg({kPrinter, "save.folder=c:\\out\\"}).exitCode, 0);
  const std::string dir = m.ConfigDir(kPrinter);
  // Cases about limits have no damage and run against the files as the first run left them.
  if (c.damage) c.damage(m, dir, gpd);
  const std::vector<std::string> watched = {m.AppData() + "\\corvaprinter50", kDriverFolder};
  // Taken after the damage, so only what the run under test changes is counted.
  const e2e::Snapshot before = e2e::TakeSnapshot(m, watched);

  std::vector<std::string> args = c.args;
  args.insert(args.begin(), kPrinter);
  const Result r = m.Cfg(args);
  EXPECT_EQ(r.exitCode, c.exitCode) << r.out << r.err;
  // Output over garbage is not fixed, so a -show run is only held to its header line.
  if (c.args.front() == "-show") {
    EXPECT_NE(r.out.find("Parameters(keyword-value pairs) for P:\n"), std::string::npos);
  } else {
    EXPECT_EQ(r.out, c.out);
  }

  // Snapshot paths are split on '/', the GPD path on '\\'; with no separator find_last_of gives
  // npos and npos + 1 is 0, so the whole path is kept.
  for (const std::string& path : e2e::ChangedFiles(before, e2e::TakeSnapshot(m, watched))) {
    std::string name = path.substr(path.find_last_of('/') + 1);
    const std::string gpdName = gpd.substr(gpd.find_last_of('\\') + 1);
    if (name == gpdName + ".lock") continue;  // made by the first change of the GPD file
    // Renamed so it can match the "<gpd>" entries of mayChange.
    if (name == gpdName) name = "<gpd>";
    // A temporary file left in a watched folder fails the case even when its name is allowed.
    EXPECT_FALSE(e2e::IsTemporaryFile(name)) << "left behind: " << path;
    EXPECT_TRUE(std::find(c.mayChange.begin(), c.mayChange.end(), name) != c.mayChange.end())
        << "changed: " << path;
  }
  if (c.verify) c.verify(m, dir, gpd);
  // Read back with a second -show run; the run under test already passed or failed on its own
  // output.
  if (c.shown.empty()) return;
  const Result show = m.Cfg({kPrinter, "-show"});
  for (const std::string& line : c.shown) {
    // Searched with a newline on each side so a line matches whole; "save.basefilename=g" will not
    // match inside "save.basefilename=gx". The header ends in a newline, so the first line is
    // found too.
    EXPECT_NE(show.out.find("\n" + line + "\n"), std::string::npos) << "not stored: " << line;
  }
}

// gtest takes each test's name from Case::name, so those names must stay unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Catalogue, BadInput, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

// Printer names are file names too: every character the spooler allows reaches the
// printer's own folder, and none leads out of the product's folder.
struct NameCase {
  std::string name;
  // The printer name itself, passed unchanged to the spooler and as the tool's first argument.
  std::string printer;
  // Whether the tool must accept the name; a refused one must create nothing under the printer's
  // name.
  bool usable;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class PrinterNames : public ::testing::TestWithParam<NameCase> {};

// An accepted name must store a value and show it under that exact name; a refused one must say so
// and leave the product folder empty or with only qarixcfg.ini.
TEST_P(PrinterNames, ReachTheirOwnFolderOrAreRefused) {
  const NameCase& c = GetParam();
  Machine m;
  m.AddProductPrinter(c.printer);
  const Result r = m.Cfg({c.printer, "save.basefilename=n"});
  if (!c.usable) {
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "Printer name invalid\n");
    // Either outcome means no folder or file for the refused printer was created beside the shared
    // settings file.
    EXPECT_TRUE(m.List(m.AppData() + "\\corvaprinter50").empty() ||
                m.List(m.AppData() + "\\corvaprinter50") == std::vector<std::string>{"qarixcfg.ini"});
    return;
  }
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, Succeed("save.basefilename", "n"));
  const Result show = m.Cfg({c.printer, "-show"});
  // The header must carry the name byte for byte, dots, '=' and UTF-8 included.
  EXPECT_NE(show.out.find("Parameters(keyword-value pairs) for " + c.printer + ":\n"), std::string::npos);
  EXPECT_NE(show.out.find("\nsave.basefilename=n\n"), std::string::npos);
}

// "ClimbsOut" would lead two folders up from the printer's folder, and "Quotes" holds characters a
// file name cannot; both must be refused.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, PrinterNames,
    ::testing::Values(NameCase{"Dots", "My.Printer v2.0", true},
                      NameCase{"EqualsSign", "A=B", true},
                      NameCase{"NonAscii", "Dr\xC3\xBC" "cker \xCE\xA9", true},
                      NameCase{"Quotes", "Say \"Hi\"", false},
                      NameCase{"ClimbsOut", "..\\..\\escape", false}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return info.param.name; });

}  // namespace
