// The command line as a user or a script meets it: which texts are printed, which exit
// codes come back, and which files are (and are not) written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"

namespace {

using e2e::Machine;
using e2e::Result;

// The name has spaces, so the unquoted test below depends on it arriving as the three words RID,
// Izavo and Virurir.
const std::string kPrinter = "RID Izavo Virurir";

// Compared whole with EXPECT_EQ, so any change to the tool's help text needs the same change here,
// including the -get, -export and -import lines that come after the setdefault line.
const std::string kUsage =
    "\n"
    "Syntax: qarixcfg  <printer> <keyword=value> [-silent]\n"
    "    Or: qarixcfg  -help\n"
    "    Or: qarixcfg  -examples\n"
    "    Or: qarixcfg  <printer> -show\n"
    "    Or: qarixcfg  <printer> -setdefault\n"
    "    Or: qarixcfg  -listprinters\n"
    "Where:\n"
    "printer: printer name.\n"
    "         if no printer is specified, the most recently\n"
    "         used printer name will be used.\n"
    "silent: do not print out any message on screen\n"
    "show: show the current parameters(keyword-value pairs) for the specified printer\n"
    "examples: show usage examples\n"
    "listprinters: show all installed printer instances\n"
    "setdefault: set the specified printer as the default printer\n"
    "    Or: qarixcfg  <printer> -get <keyword>\n"
    "    Or: qarixcfg  <printer> -export <file>|-  [-json]\n"
    "    Or: qarixcfg  <printer> -import <file>|-  [-check] [-silent]\n"
    "get: print the current value of one setting\n"
    "export: write every setting as keyword=value lines (- for standard output)\n"
    "import: apply keyword=value lines or a JSON object, all or nothing\n"
    "check: only compare; exit 0 when nothing differs, 3 when something does\n";

// Expected byte for byte. The "Press any key to continue" line is part of the text, but the
// examples test below expects the run to return without input.
const std::string kExamples =
    "\n"
    "Example 1:  Set Fineprint as the default printer:\n"
    "            qarixcfg Fineprint -setdefault\n"
    "\n"
    "Example 2:  Show current parameters about RID Izavo Virurir(bw):\n"
    "            qarixcfg \"RID Izavo Virurir\" -show\n"
    "\n"
    "Example 3:  Change saving folder:\n"
    "            qarixcfg RID Izavo Virurir save.folder=c:\\temp\n"
    "\n"
    "Example 4:  Change the file name:\n"
    "            qarixcfg RID Izavo Virurir save.basefilename=[%DocName]\n"
    "\n"
    "Example 5:  Save as TIFF file, no warning or error message\n"
    "            will be displayed on screen:\n"
    "            qarixcfg \"RID Izavo Virurir\" image.fileformat=1 -silent\n"
    "\n"
    "Example 6:  Save as JPEG file:\n"
    "            qarixcfg RID Izavo Virurir image.fileformat=2\n"
    "\n"
    "Press any key to continue\n"
    "\n"
    "Example 7: Restrict the supported paper size to Letter and A4,\n"
    "           and set the default paper size to Letter:\n"
    "           qarixcfg \"RID Izavo Virurir\" gpd.papersize=Letter,A4:Letter\n"
    "Example 8: Restrict the supported DPI to 200x200 and 200x100,\n"
    "           and set the default DPI to 200x200:\n"
    "           qarixcfg \"RID Izavo Virurir\" gpd.dpi=200,200x100:200\n"
    "Example 9: Restrict the supported color mode to Black and White(monochrome)\n"
    "           qarixcfg \"RID Izavo Virurir\" gpd.color=bw\n"
    "Example 10: Restrict the supported orientation to Landscape\n"
    "            qarixcfg \"RID Izavo Virurir\" gpd.orientation=landscape\n"
    "\n";

// Each test gets a fresh Machine, so printers, files and the default printer start empty. The
// helpers build Windows-style paths under m.AppData().
class CommandLine : public ::testing::Test {
 protected:
  // The file where the tool remembers the most recently used printer. Several tests check that it
  // is not created.
  std::string ToolIni() const { return m.AppData() + "\\corvaprinter50\\qarixcfg.ini"; }
  std::string ProductFolder() const { return m.AppData() + "\\corvaprinter50"; }
  // Joins the printer's configuration folder, as the harness reports it, with a settings file
  // name.
  std::string ConfigFile(const std::string& printer, const std::string& file) const {
    return m.ConfigDir(printer) + "\\" + file;
  }
  // What WritePrivateProfileStringW makes of a new file: ANSI text.
  static std::string RecentIni(const std::string& printer) {
    // CR LF line ends and no byte-order mark. Comparisons with m.Read are exact, so any change to
    // the stored format breaks them.
    return "[configure]\r\nprintername=" + printer + "\r\n";
  }
  // Settings files are UTF-16LE, so the UTF-8 text is converted with e2e::Utf16Le before the byte
  // search. A missing file gives an empty optional and false.
  bool Holds(const std::string& winPath, const std::string& utf8) const {
    const auto bytes = m.Read(winPath);
    return bytes && bytes->find(e2e::Utf16Le(utf8)) != std::string::npos;
  }
  // Asks the harness environment for the spooler's default and strips trailing newlines, so the
  // result compares equal to a bare printer name.
  std::string DefaultPrinter() {
    std::string name = m.Env({"default"}).out;
    while (!name.empty() && name.back() == '\n') name.pop_back();
    return name;
  }

  Machine m;
};

// Every list gives the usage text and exit code 1. This includes -help inside a value and -help
// placed after other switches.
TEST_F(CommandLine, UsageForNoArgumentsAndForHelpAnywhere) {
  const std::vector<std::vector<std::string>> lines = {
      {},
      {"-help"},
      {"-HELP"},
      {kPrinter, "app.parameters=-help"},  // inside a value
      {"-silent", "-help"},                // decided before -silent is looked for
      {"-listprinters", "-help"},
      {"-examples", "-help"},
  };
  for (const auto& args : lines) {
    // An empty list has no back(), so "(none)" labels that case in a failure message.
    SCOPED_TRACE(args.empty() ? "(none)" : args.back());
    const Result r = m.Cfg(args);
    EXPECT_EQ(r.out, kUsage);
    EXPECT_EQ(r.exitCode, 1);
  }
}

// The singular form and the upper-case form are accepted too. -silent does not hide the examples,
// and the exit code is 1.
TEST_F(CommandLine, ExamplesNeverWaitWithoutATerminal) {
  for (const char* word : {"-examples", "-example", "-EXAMPLES"}) {
    SCOPED_TRACE(word);
    const Result r = m.Cfg({word, "-silent"});
    EXPECT_EQ(r.out, kExamples);
    EXPECT_EQ(r.exitCode, 1);
  }
}

TEST_F(CommandLine, ListPrintersShowsOnlyTheProductsPrintersInSpoolerOrder) {
  Result r = m.Cfg({"-listprinters"});
  // With no printers at all, nothing is printed, not even the header.
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.exitCode, 1);

  m.AddOtherPrinter("Office Laser");
  r = m.Cfg({"-listprinters", "-silent"});
  // -silent does not suppress the list. The other driver's printer is filtered out, which leaves
  // only the header.
  EXPECT_EQ(r.out, "\nInstalled instances:\n");
  EXPECT_EQ(r.exitCode, 1);

  m.AddProductPrinter("Second Image");
  m.AddProductPrinter(kPrinter);
  // The switch is matched in any case, and only the two product printers are listed.
  r = m.Cfg({"-LISTPRINTERS"});
  // Wine's spooler keeps its own order; the emulated one keeps the order of installation.
  const std::string names = m.Wine() ? kPrinter + "\nSecond Image\n" : "Second Image\n" + kPrinter + "\n";
  EXPECT_EQ(r.out, "\nInstalled instances:\n" + names);
  EXPECT_EQ(r.exitCode, 1);
}

// "Capitals" carries the test's marker in its data file name in capitals. "Folder Only" has it
// only in a folder of the path, so only "Capitals" counts as the product's printer.
TEST_F(CommandLine, TheMarkerCountsInTheDataFilesNameOnlyAndInAnyCase) {
  const std::string drivers = "C:\\windows\\system32\\spool\\drivers\\x64\\3\\";
  m.Write(drivers + "QDEXELCAPS.GPD", e2e::DataFile("sample.gpd"));
  m.Write(drivers + "dexel\\plain.gpd", e2e::DataFile("sample.gpd"));
  // ASSERT stops the test if a printer could not be added, because the checks below would then be
  // meaningless.
  ASSERT_EQ(m.Env({"add-printer", "Capitals", "--data-file", drivers + "QDEXELCAPS.GPD"}).exitCode, 0);
  ASSERT_EQ(m.Env({"add-printer", "Folder Only", "--data-file", drivers + "dexel\\plain.gpd"}).exitCode,
            0);
  EXPECT_EQ(m.Cfg({"-listprinters"}).out, "\nInstalled instances:\nCapitals\n");
  // The printer whose data file lacks the marker is treated like a foreign printer and refused.
  EXPECT_EQ(m.Cfg({"Folder Only", "save.folder=C:\\x"}).out, "Printer name invalid\n");
  EXPECT_EQ(m.Cfg({"Capitals", "save.folder=C:\\x"}).exitCode, 0);
}

TEST_F(CommandLine, QuotedAndUnquotedPrinterNamesAreTheSameRequest) {
  m.AddProductPrinter(kPrinter);
  const Result quoted = m.Cfg({kPrinter, "save.folder=C:\\one"});
  EXPECT_EQ(quoted.out, "Succeed: key=save.folder, value=C:\\one\n");
  EXPECT_EQ(quoted.exitCode, 0);
  EXPECT_TRUE(Holds(ConfigFile(kPrinter, "save.ini"), "folder=C:\\one"));

  // The tool has to join the three words back into kPrinter. The save.ini check after this run
  // proves that the second value reached the same printer.
  const Result split = m.Cfg({"RID", "Izavo", "Virurir", "save.folder=C:\\two"});
  EXPECT_EQ(split.out, "Succeed: key=save.folder, value=C:\\two\n");
  EXPECT_EQ(split.exitCode, 0);
  EXPECT_TRUE(Holds(ConfigFile(kPrinter, "save.ini"), "folder=C:\\two"));
  // Two successful runs leave a single remembered name, in ANSI bytes.
  EXPECT_EQ(m.Read(ToolIni()), RecentIni(kPrinter));
}

TEST_F(CommandLine, SilentIsRemovedBeforeTheSplitAndSilencesTheOutcome) {
  m.AddProductPrinter(kPrinter);
  // Upper-case -SILENT still silences the outcome, and the change is still saved.
  const Result r = m.Cfg({kPrinter, "image.fileformat=1", "-SILENT"});
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_TRUE(Holds(ConfigFile(kPrinter, "image.ini"), "fileformat=1"));

  // A switch is a switch wherever it stands, also inside a value.
  const Result inside = m.Cfg({kPrinter, "save.basefilename=a-Silentb"});
  EXPECT_EQ(inside.out, "");
  EXPECT_EQ(inside.exitCode, 0);
  // The "\r\n" in the search makes sure the value ends right after "ab", so nothing of the switch
  // is left in it.
  EXPECT_TRUE(Holds(ConfigFile(kPrinter, "save.ini"), "basefilename=ab\r\n"));
}

TEST_F(CommandLine, NoPairAndNoSwitchIsAnError) {
  m.AddProductPrinter(kPrinter);
  // "foo=bar" does not count as a pair here, unlike save.nosuchkey below, which reaches the
  // unknown-keyword error. A lone printer and an empty quoted argument give the same error.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {kPrinter, "foo=bar"}, {kPrinter}, {"\"\""}}) {
    const Result r = m.Cfg(args);
    EXPECT_EQ(r.out, "Error, no key-value pair specified\n");
    EXPECT_EQ(r.exitCode, 1);
  }
  const Result quiet = m.Cfg({kPrinter, "foo=bar", "-silent"});
  EXPECT_EQ(quiet.out, "");
  EXPECT_EQ(quiet.exitCode, 1);
  // The printer is valid, yet nothing is remembered. The tool ini is written only once a pair or a
  // switch is found.
  EXPECT_FALSE(m.Exists(ToolIni()));
}

TEST_F(CommandLine, ShowWinsOverAPairAndRemembersThePrinter) {
  m.AddProductPrinter(kPrinter);
  // The switch is matched in any case. -show exits with 1 even when it succeeds.
  const Result r = m.Cfg({kPrinter, "-Show", "save.folder=C:\\shown"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out.find("Succeed"), std::string::npos);
  // The pair given along with -show is ignored, and the printer is still remembered.
  EXPECT_FALSE(Holds(ConfigFile(kPrinter, "save.ini"), "C:\\shown"));
  EXPECT_EQ(m.Read(ToolIni()), RecentIni(kPrinter));
}

TEST_F(CommandLine, SetDefaultWinsOverShowAndLeavesTheToolIniAlone) {
  m.AddProductPrinter(kPrinter);
  m.AddOtherPrinter("Office Laser");
  // -setdefault is honoured and -show is ignored. Success exits with 0 here, unlike -show.
  Result r = m.Cfg({kPrinter, "-setdefault", "-show"});
  EXPECT_EQ(r.out, "Set to default printer: " + kPrinter + "\n");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(DefaultPrinter(), kPrinter);

  // Any installed printer, of any driver, named in any case.
  r = m.Cfg({"office laser", "-SetDefault"});
  EXPECT_EQ(r.out, "Set to default printer: office laser\n");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(DefaultPrinter(), "Office Laser");

  r = m.Cfg({"Office Laser", "-setdefault", "-silent"});
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.exitCode, 0);
  // Across all three runs the tool ini is never created, not even for the product printer.
  EXPECT_FALSE(m.Exists(ToolIni()));
}

TEST_F(CommandLine, SetDefaultOfAMissingPrinterFails) {
  m.AddOtherPrinter("Office Laser");
  // A known default is set first, so the final check can show that the failing runs left it alone.
  ASSERT_EQ(m.Cfg({"Office Laser", "-setdefault"}).exitCode, 0);

  Result r = m.Cfg({"No Such Printer", "-setdefault"});
  EXPECT_EQ(r.out, "Printer name invalid\n");
  EXPECT_EQ(r.exitCode, 1);
  // No printer is named and none is remembered: the run fails, silently, with exit code 1.
  r = m.Cfg({"-setdefault", "-silent"});
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(DefaultPrinter(), "Office Laser");
}

TEST_F(CommandLine, AMissingOrWrongPrinterFallsBackOnTheRecentOne) {
  m.AddProductPrinter(kPrinter);
  m.AddOtherPrinter("Office Laser");
  ASSERT_EQ(m.Cfg({kPrinter, "save.folder=C:\\first"}).exitCode, 0);

  // A missing name and a foreign printer both fall back on the remembered printer. The output then
  // starts with a line naming that printer.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"save.folder=C:\\second"}, {"Office Laser", "save.folder=C:\\second"}}) {
    const Result r = m.Cfg(args);
    EXPECT_EQ(r.out, "printer name=" + kPrinter + "\nSucceed: key=save.folder, value=C:\\second\n");
    EXPECT_EQ(r.exitCode, 0);
  }
  EXPECT_TRUE(Holds(ConfigFile(kPrinter, "save.ini"), "folder=C:\\second"));
  EXPECT_EQ(m.Read(ToolIni()), RecentIni(kPrinter));
  // No configuration folder is created for the foreign printer.
  EXPECT_FALSE(m.Exists(m.ConfigDir("Office Laser")));

  // -silent also hides the "printer name=" line of the fallback.
  const Result quiet = m.Cfg({"save.folder=C:\\third", "-silent"});
  EXPECT_EQ(quiet.out, "");
  EXPECT_EQ(quiet.exitCode, 0);
}

TEST_F(CommandLine, AnInvalidPrinterWithNothingRememberedWritesNothing) {
  m.AddOtherPrinter("Office Laser");
  Result r = m.Cfg({"Office Laser", "save.folder=C:\\x"});
  EXPECT_EQ(r.out, "Printer name invalid\n");
  EXPECT_EQ(r.exitCode, 1);
  // A refused printer creates nothing, not even the product folder.
  EXPECT_FALSE(m.Exists(ProductFolder()));

  // An empty tool ini counts as nothing remembered. The run leaves it empty and creates no other
  // file beside it.
  m.Write(ToolIni(), "");
  r = m.Cfg({"Nobody", "-show", "-silent"});
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(m.List(ProductFolder()), std::vector<std::string>{"qarixcfg.ini"});
  EXPECT_EQ(m.Read(ToolIni()), "");

  // A remembered printer that is gone is no better.
  m.Write(ToolIni(), RecentIni("Gone Printer"));
  r = m.Cfg({"save.folder=C:\\x"});
  EXPECT_EQ(r.out, "Printer name invalid\n");
  EXPECT_EQ(r.exitCode, 1);
}

// The keyword check comes after the printer check, so the printer is remembered, but no settings
// file is created.
TEST_F(CommandLine, AnUnknownKeywordIsAnErrorAndSavesNothing) {
  m.AddProductPrinter(kPrinter);
  Result r = m.Cfg({kPrinter, "save.nosuchkey=1 2"});
  EXPECT_EQ(r.out, "Unknown key-value pair: key=save.nosuchkey, value=1 2\n");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(m.Read(ToolIni()), RecentIni(kPrinter));  // the printer was valid
  EXPECT_FALSE(m.Exists(ConfigFile(kPrinter, "save.ini")));
  EXPECT_FALSE(m.Exists(ConfigFile(kPrinter, "orientation.ini")));

  // A value holding "=" makes the keyword run up to the last "=".
  r = m.Cfg({kPrinter, "app.parameters=a=b", "-silent"});
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.exitCode, 2);
}

TEST_F(CommandLine, AChangeThatCannotBeStoredIsReportedAsFailed) {
  m.AddProductPrinter(kPrinter);
  ASSERT_EQ(m.Cfg({kPrinter, "save.folder=C:\\kept"}).exitCode, 0);
  const std::string saveIni = ConfigFile(kPrinter, "save.ini");
  const auto before = m.Read(saveIni);
  m.SetReadOnly(saveIni, true);
  m.Write(ConfigFile(kPrinter, "readonly.ini"), "");  // keeps save.ini read-only

  // A refused write exits with 2 and prints "Failed". The last check shows that save.ini keeps its
  // earlier bytes.
  Result r = m.Cfg({kPrinter, "save.folder=C:\\lost"});
  EXPECT_EQ(r.out, "Failed: key=save.folder, value=C:\\lost\n");
  EXPECT_EQ(r.exitCode, 2);
  r = m.Cfg({kPrinter, "save.folder=C:\\lost", "-silent"});
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(m.Read(saveIni), before);
}

TEST_F(CommandLine, ALineLongerThan259CharactersIsRefusedWhole) {
  m.AddProductPrinter("P");
  // "P save.folder=" and the value: 259 characters in all is the longest line taken.
  const std::string longest(259 - 14, 'v');
  // "P" plus a space plus "save.folder=" is 1 + 1 + 12 = 14 characters. With 245 v characters the
  // line is 259 long; the extra w makes it 260.
  const std::string tooLong = longest + "w";
  Result r = m.Cfg({"P", "save.folder=" + tooLong});
  EXPECT_EQ(r.out, "Error, command line too long\n");
  EXPECT_EQ(r.exitCode, 1);
  // The line is refused before any printer handling, so not even the product folder appears.
  EXPECT_FALSE(m.Exists(ProductFolder()));

  // -silent is honoured even where a cut line would have lost it.
  r = m.Cfg({"P", "save.folder=" + tooLong, "-silent"});
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.exitCode, 1);
  // The length check comes before -help is looked for, so a 300-character argument gives the
  // length error instead of the usage text.
  r = m.Cfg({"-help", std::string(300, 'x')});
  EXPECT_EQ(r.out, "Error, command line too long\n");
  EXPECT_FALSE(m.Exists(ProductFolder()));

  // Exactly 259 characters are accepted, and the value is stored whole.
  r = m.Cfg({"P", "save.folder=" + longest});
  EXPECT_EQ(r.out, "Succeed: key=save.folder, value=" + longest + "\n");
  EXPECT_EQ(r.exitCode, 0);
}

TEST_F(CommandLine, PrinterNamesThatClimbOutOfTheProductFolderAreInvalid) {
  for (const char* name : {"..", "..\\..\\Windows", "a\\..\\..\\b"}) {
    SCOPED_TRACE(name);
    // The spooler takes "..", not a backslash in a local printer's name.
    if (std::string(name) == "..") m.AddProductPrinter(name);
    // Each name is refused, whether it is installed or not.
    const Result r = m.Cfg({name, "save.folder=C:\\x"});
    EXPECT_EQ(r.out, "Printer name invalid\n");
    EXPECT_EQ(r.exitCode, 1);
  }
  // No file appears in the product folder, in its parent folder, or in the Windows folder, which
  // are the places a climbing name would reach.
  EXPECT_FALSE(m.Exists(ProductFolder()));
  EXPECT_FALSE(m.Exists(m.AppData() + "\\save.ini"));
  EXPECT_FALSE(m.Exists("C:\\Windows\\save.ini"));
}

TEST_F(CommandLine, ARecentPrinterOutsideTheCodePageTurnsTheToolIniIntoUnicode) {
  const std::string name = "Bild \xCE\xA9 Drucker";  // Greek capital omega
  m.AddProductPrinter(kPrinter);
  m.AddProductPrinter(name);
  // A first run with a name inside the code page gives an ANSI tool ini as the starting point.
  ASSERT_EQ(m.Cfg({kPrinter, "-show"}).exitCode, 1);
  ASSERT_EQ(m.Read(ToolIni()), RecentIni(kPrinter));

  const Result r = m.Cfg({name, "save.folder=C:\\x"});
  EXPECT_EQ(r.exitCode, 0);
  // Once the remembered name falls outside the code page, the file is rewritten as UTF-16 with a
  // byte-order mark and CR LF line ends.
  EXPECT_EQ(m.Read(ToolIni()), e2e::Bom16(e2e::Crlf("[configure]\nprintername=" + name + "\n")));

  const Result again = m.Cfg({"save.folder=C:\\y"});
  // The Unicode file is read back: the fallback finds the non-ANSI name and uses it.
  EXPECT_EQ(again.out, "printer name=" + name + "\nSucceed: key=save.folder, value=C:\\y\n");
}

}  // namespace
