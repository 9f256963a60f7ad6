// -get, -export and -import on an installed printer: values read back in the form their
// keyword takes, a configuration copied to another printer, imports that are all or nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "harness.h"
#include "machine_snapshot.h"

namespace {

namespace fs = std::filesystem;
using e2e::Machine;
using e2e::Result;
using e2e::Snapshot;

// The x64 driver folder, where gpd.* changes write their GPD files. It is watched along with the
// settings folder.
const char kDriverFolder[] = "C:\\windows\\system32\\spool\\drivers\\x64";

// The printer's settings, the driver folder (GPD files) and the spooler's store: everything
// a change may touch. Under Wine the spooler lives in the registry, outside these folders.
std::vector<std::string> Watched(const Machine& m) {
  // TakeSnapshot and ChangedFiles compare only these trees, so a test's "nothing written" claim
  // covers just them.
  return {m.AppData() + "\\corvaprinter50", kDriverFolder};
}

// Ends every line, the last one included, with CR LF.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  return text;
}

// The lines of an export without its comment lines.
std::string SettingLines(std::string text) {
  // Splits only at "\n", so CRs stay in the kept lines and both texts compared must use the same
  // line ends. A line counts as a comment when it starts with ";" or with a UTF-8 byte-order mark
  // followed by ";". Lines starting with "#" are kept. For example, "\xEF\xBB\xBF; x\r\na=1\r\n"
  // becomes "a=1\r\n", and a last line without a break gets one.
  std::string kept;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    if (!line.starts_with(";") && !line.starts_with("\xEF\xBB\xBF;")) kept += line + "\n";
    start = end + 1;
  }
  return kept;
}

// Each test gets a fresh machine with the product printer "P" and a printer of another kind,
// "Office Laser".
class ScriptForms : public ::testing::Test {
 protected:
  void SetUp() override {
    m.AddProductPrinter("P");
    m.AddOtherPrinter("Office Laser");
    m.Write(m.ScratchDir() + "\\keep", "");
  }
  std::string Scratch(const std::string& name) const { return m.ScratchDir() + "\\" + name; }
  Result Import(const std::string& printer, const std::string& bytes,
                std::vector<std::string> extra = {}) {
    // Always writes to the same in.txt, so error messages name "in.txt", and later -check runs can
    // reuse the file the last Import left.
    m.Write(Scratch("in.txt"), bytes);
    std::vector<std::string> args = {printer, "-import", Scratch("in.txt")};
    args.insert(args.end(), extra.begin(), extra.end());
    return m.Cfg(args);
  }
  // Reads only from "P". A failed read is recorded as a test failure, but its output is still
  // returned.
  std::string Get(const std::string& keyword) {
    const Result r = m.Cfg({"P", "-get", keyword});
    EXPECT_EQ(r.exitCode, 0) << keyword << ": " << r.err;
    return r.out;
  }
  Machine m;
};

// Each kind of keyword reads back in the form it takes, and setting that value back leaves
// every byte as it was.
TEST_F(ScriptForms, GetPrintsWhatTheKeywordTakesAndSettingItBackChangesNothing) {
  // Some keywords are other names for the same setting: jpeg.fileformat reads image.fileformat,
  // and general.stsdlgtransparency reads general.opacity. An out-of-range value reads back as what
  // was stored, not as what was given. Lists come back normalised: separators become ", " or "x",
  // styles are reordered, paper names are upper-cased, and a gpd value always takes the
  // "choices:default" form.
  const struct {
    std::string set;      // keyword=value run first
    std::string keyword;  // read back
    std::string printed;
  } cases[] = {
      {"save.folder=C:\\Out\\Here", "save.folder", "C:\\Out\\Here\\"},
      {"image.fileformat=2", "jpeg.fileformat", "2"},
      {"general.opacity=300", "general.stsdlgtransparency", "44"},
      {"scaling.horizontal=1.25", "scaling.horizontal", "1.25"},
      {"app.apptimeoutinterval=30", "app.apptimeoutinterval", "30"},
      {"general.hideui=image proginfo", "general.hideui", "image proginfo"},
      {"image.color2bwthreshold=-1", "image.color2bwthreshold", "255"},
      {"tiff-fax.lineheight=-1", "tiff-fax.lineheight", "-1"},
      {"general.sentineltemplate=[%DocName] done", "general.sentineltemplate", "[%DocName] done"},
      {"email.body=Pages \xC3\xA9t\xC3\xA9", "email.body", "Pages \xC3\xA9t\xC3\xA9"},
      {"watermark.watermark_3.color=1;2;3", "watermark.watermark_3.color", "1, 2, 3"},
      {"watermark.watermark_3.style=italic bold writethru", "watermark.watermark_3.style",
       "bold, italic, writethru"},
      {"printerredirection.printer_2.name=Office Laser", "printerredirection.printer_2.name",
       "Office Laser"},
      {"printer.8.dmPrintQuality=200 100", "printer.8.dmPrintQuality", "200x100"},
      {"gpd.dpi=200x100,200:200", "gpd.dpi", "200x100,200x200:200x200"},
      {"gpd.papersize=A4,Letter:A4", "gpd.papersize", "A4,LETTER:A4"},
      {"gpd.color=color", "gpd.color", "color:color"},
      {"gpd.orientation=landscape,portrait:landscape", "gpd.orientation",
       "portrait,landscape:landscape"},
  };
  // Each case sets the value, reads it back, then sets the printed form again. The watched files
  // must stay identical, so the printed form is valid input and equal to what is stored.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    ASSERT_EQ(m.Cfg({"P", c.set}).exitCode, 0);
    const std::string printed = Get(c.keyword);
    EXPECT_EQ(printed, c.printed + "\n");
    const Snapshot before = e2e::TakeSnapshot(m, Watched(m));
    const Result again = m.Cfg({"P", c.keyword + "=" + c.printed});
    EXPECT_EQ(again.exitCode, 0) << again.out;
    EXPECT_EQ(e2e::ChangedFiles(before, e2e::TakeSnapshot(m, Watched(m))),
              std::vector<std::string>{});
  }
}

// Keyword refusals exit with 2 and one message line. Wrong printer names and bad argument lists
// exit with 1. A case with an empty err expects the usage text instead of an exact message.
TEST_F(ScriptForms, RefusalsAndTheirExitCodes) {
  const struct {
    std::vector<std::string> args;
    int exitCode;
    std::string err;
  } cases[] = {
      {{"P", "-get", "no.such"}, 2, "qarixcfg: unknown keyword: no.such\n"},
      {{"P", "-get", "EMAIL.password"}, 2, "qarixcfg: email.password cannot be read\n"},
      {{"P", "-get", "copy.ini"}, 2, "qarixcfg: copy.ini cannot be read from this printer\n"},
      {{"Office Laser", "-get", "save.folder"}, 1, "qarixcfg: Printer name invalid\n"},
      {{"p2", "-export", "-"}, 1, "qarixcfg: Printer name invalid\n"},
      {{"P", "-get"}, 1, ""},
      {{"P", "-get", "save.folder", "-silent"}, 1, ""},
      {{"P", "-export", "-", "-json", "-json"}, 1, ""},
      {{"P", "-import", "-", "-json"}, 1, ""},
      {{"-get", "P", "save.folder"}, 1, ""},
      {{"P", "save.folder=x", "-get", "save.folder"}, 1, ""},
  };
  for (const auto& c : cases) {
    const Result r = m.Cfg(c.args);
    // Every case has at least two arguments, so index 1 is in range. The trace is not unique,
    // since several cases share "-get".
    SCOPED_TRACE(c.args[1]);
    EXPECT_EQ(r.exitCode, c.exitCode);
    // No refusal prints anything to standard output.
    EXPECT_EQ(r.out, "");
    if (c.exitCode == 1 && c.err.empty()) {
      EXPECT_NE(r.err.find("qarixcfg: usage: qarixcfg  <printer> -import"), std::string::npos)
          << r.err;
    } else {
      EXPECT_EQ(r.err, c.err);
    }
  }
  // A printer of the product that was used before is no fallback for a wrong name.
  EXPECT_EQ(m.Cfg({"P", "save.folder=c:\\x"}).exitCode, 0);
  // Q is not added in this test, so it names no printer, even though P was just used successfully.
  EXPECT_EQ(m.Cfg({"Q", "-get", "save.folder"}).exitCode, 1);
}

// Many settings changed on one printer, exported, imported into a fresh one: the two
// exports agree but for their comment lines, in either form.
TEST_F(ScriptForms, AConfigurationCopiedToAnotherPrinterReadsTheSame) {
  // Covers each kind of keyword: non-ASCII text, a password, a watermark slot, a redirection slot,
  // device-mode values under two printer.N groups, and GPD lists.
  const std::vector<std::string> changes = {
      "save.basefilename=R\xC3\xA9sum\xC3\xA9 \xE2\x82\xAC [%DocName]",
      "image.fileformat=3",
      "scaling.vertical=0.5",
      "general.hideui=save",
      "event.startdoc=C:\\tools\\start.exe",
      "message.msgname=\xE6\x97\xA5\xE6\x9C\xAC",
      "email.servername=smtp.example.org",
      "email.password=s3cret",
      "email.body=Hello",
      "watermark.enable=1",
      "watermark.watermark_4.watermark=Confidential",
      "watermark.watermark_4.color=255,0,0",
      "printerredirection.printer_7.name=Office Laser",
      "printerredirection.printer_7.enable=1",
      "printer.8.dmPaperSize=9",
      "printer.9.dmOrientation=2",
      "gpd.papersize=A4,Letter,Legal:A4",
      "gpd.color=mono",
  };
  for (const std::string& c : changes) ASSERT_EQ(m.Cfg({"P", c}).exitCode, 0) << c;
  const Result exported = m.Cfg({"P", "-export", Scratch("p.txt")});
  ASSERT_EQ(exported.exitCode, 0) << exported.err;
  const std::string file = m.Read(Scratch("p.txt")).value_or("");
  // The export starts with a UTF-8 byte-order mark and a "; " comment line.
  EXPECT_TRUE(file.starts_with("\xEF\xBB\xBF; ")) << file.substr(0, 40);
  // The export lists slots the test never set, such as watermark_10, with empty values.
  EXPECT_NE(file.find("\r\nwatermark.watermark_10.watermark=\r\n"), std::string::npos);
  // The first "email.password" in the file must sit two bytes into the "; email.password is not
  // included" comment, so no setting line before it holds the password.
  EXPECT_EQ(file.find("email.password"), file.find("; email.password is not included") + 2);
  // bmp.* is taken on import as another name for image.* (see AnInvalidFileChangesNothing) but is
  // never written out.
  EXPECT_EQ(file.find("bmp."), std::string::npos);

  m.AddProductPrinter("Q");
  const Result imported = m.Cfg({"Q", "-import", Scratch("p.txt")});
  ASSERT_EQ(imported.exitCode, 0) << imported.err;
  // The gpd.color change given as "mono" is reported in its full "mono:mono" form.
  EXPECT_NE(imported.out.find("Changed: key=gpd.color, value=mono:mono\n"), std::string::npos)
      << imported.out;
  ASSERT_EQ(m.Cfg({"Q", "-export", Scratch("q.txt")}).exitCode, 0);
  // The password is not exported, so this comparison cannot cover it.
  EXPECT_EQ(SettingLines(m.Read(Scratch("q.txt")).value_or("")), SettingLines(file));

  // A second import changes nothing, and writes nothing.
  const Snapshot before = e2e::TakeSnapshot(m, Watched(m));
  // Snapshot paths are relative to the parent of the host folder that stands for C:\, so root /
  // path names the host file.
  const fs::path root = fs::path(m.HostPath("C:\\")).parent_path();
  std::map<std::string, fs::file_time_type> times;
  // Write times catch a rewrite with the same bytes, which the snapshot comparison alone would let
  // pass.
  for (const auto& [path, bytes] : before) times[path] = fs::last_write_time(root / path);
  const Result again = m.Cfg({"Q", "-import", Scratch("p.txt")});
  EXPECT_EQ(again.exitCode, 0);
  // Only the start of the summary is checked; the unchanged count is not.
  EXPECT_TRUE(again.out.starts_with("0 changed, ")) << again.out;
  EXPECT_EQ(e2e::TakeSnapshot(m, Watched(m)), before);
  for (const auto& [path, time] : times)
    EXPECT_EQ(fs::last_write_time(root / path), time) << path;

  // The JSON form carries the same settings.
  ASSERT_EQ(m.Cfg({"P", "-export", Scratch("p.json"), "-json"}).exitCode, 0);
  const std::string json = m.Read(Scratch("p.json")).value_or("");
  // A JSON export names its printer under the "printer" key.
  EXPECT_NE(json.find("\"printer\": \"P\""), std::string::npos) << json.substr(0, 80);
  m.AddProductPrinter("J");
  // Imported without -json, which -import refuses, so the form is taken from the file itself.
  const Result fromJson = m.Cfg({"J", "-import", Scratch("p.json")});
  ASSERT_EQ(fromJson.exitCode, 0) << fromJson.err;
  ASSERT_EQ(m.Cfg({"J", "-export", Scratch("j.txt")}).exitCode, 0);
  EXPECT_EQ(SettingLines(m.Read(Scratch("j.txt")).value_or("")), SettingLines(file));
}

TEST_F(ScriptForms, ImportSaysWhatChangedAndMasksThePassword) {
  // Comment lines starting with ";" or "#" and blank lines are skipped, and the blanks around
  // keyword and value are trimmed.
  const Result r = Import("P", Lines({"; comment", "# another", "", "  save.folder = C:\\in  ",
                                      "email.password=pa=ss", "image.qfactor=300",
                                      "general.opacity=40"}));
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // image.qfactor=300 is stored as 44. general.opacity=40 equals the stored value and counts as
  // unchanged. The Changed lines do not follow the file's order: the password comes after qfactor,
  // and its value is masked.
  EXPECT_EQ(r.out,
            "Changed: key=save.folder, value=C:\\in\\\n"
            "Changed: key=image.qfactor, value=44\n"
            "Changed: key=email.password, value=********\n"
            "3 changed, 1 unchanged\n");
  EXPECT_EQ(Get("save.folder"), "C:\\in\\\n");
  // -silent removes all output but still makes the change.
  const Result silent = Import("P", Lines({"save.folder=C:\\other"}), {"-silent"});
  EXPECT_EQ(silent.exitCode, 0);
  EXPECT_EQ(silent.out, "");
  EXPECT_EQ(Get("save.folder"), "C:\\other\\\n");
}

// One bad line among good ones: every problem is told, and nothing is written.
TEST_F(ScriptForms, AnInvalidFileChangesNothing) {
  const std::string good = "save.folder=C:\\new\r\nwatermark.watermark_2.watermark=W\r\n";
  const struct {
    std::string bytes;
    std::string err;
  } cases[] = {
      {good + "no.such=1\r\n", "in.txt:3: unknown keyword: no.such\n"},
      {good + "save.folder\r\n", "in.txt:3: no \"=\" in the line\n"},
      {good + "SAVE.FOLDER=C:\\again\r\n", "in.txt:3: save.folder given twice\n"},
      {good + "bmp.imagecolor=1\r\nimage.imagecolor=2\r\n",
       "in.txt:4: image.imagecolor given twice\n"},
      {good + "printer.8.dmPaperSize=999\r\n",
       "in.txt:3: value refused: printer.8.dmPaperSize=999\n"},
      {good + "email.password=" + std::string(200, 'x') + "\r\n",
       "in.txt:3: value refused: email.password=********\n"},
      {good + "save.basefilename=\xC3(\r\n", "in.txt: not valid UTF-8 at byte 74"},
      {e2e::Utf16Le(good), "in.txt:1: a control character in the line\n"},
      {"{\"save.folder\": \"C:\\\\x\", }", "in.txt: not valid JSON: parse error at line 1"},
      {"{\"save.folder\": \"a\", \"save.folder\": \"b\"}", "in.txt:save.folder: given twice\n"},
      {"{\"settings\": {\"save.folder\": 1}}", "in.txt:save.folder: the value is not a string\n"},
  };
  // A known old value exists before the snapshot, so an applied good line would show up as a
  // change.
  ASSERT_EQ(m.Cfg({"P", "save.folder=C:\\old"}).exitCode, 0);
  const Snapshot before = e2e::TakeSnapshot(m, Watched(m));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.err);
    const Result r = Import("P", c.bytes);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    // Only containment is checked, since the error output may report more than this one problem.
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    EXPECT_EQ(e2e::ChangedFiles(before, e2e::TakeSnapshot(m, Watched(m))),
              std::vector<std::string>{});
    // Runs on the in.txt just written by Import. -check must refuse the same file with the same
    // code.
    EXPECT_EQ(m.Cfg({"P", "-import", Scratch("in.txt"), "-check"}).exitCode, 2);
  }
}

// Windows PowerShell 5.1's ">" writes UTF-16LE with a byte-order mark; big-endian is taken too.
TEST_F(ScriptForms, ImportReadsUtf16Files) {
  const std::string text = "save.basefilename=\xC3\xA9t\xC3\xA9\r\nemail.subject=\xE2\x82\xAC\r\n";
  // UTF-16LE with a byte-order mark, as the test's comment describes. The read-back value is
  // printed as UTF-8.
  ASSERT_EQ(Import("P", e2e::Bom16(text)).exitCode, 0);
  EXPECT_EQ(Get("save.basefilename"), "\xC3\xA9t\xC3\xA9\n");
  std::string be = e2e::Bom16("email.subject=\xC3\xA9\r\n");
  // Swaps each byte pair, the mark included, to make the big-endian form. The condition stops
  // before an odd trailing byte.
  for (std::size_t i = 0; i + 1 < be.size(); i += 2) std::swap(be[i], be[i + 1]);
  ASSERT_EQ(Import("P", be).exitCode, 0);
  EXPECT_EQ(Get("email.subject"), "\xC3\xA9\n");
}

TEST_F(ScriptForms, CheckTellsWhatDiffersAndWritesNothing) {
  ASSERT_EQ(m.Cfg({"P", "save.folder=C:\\now"}).exitCode, 0);
  const Snapshot before = e2e::TakeSnapshot(m, Watched(m));
  // save.folder already has this value. The other three lines differ from the current state.
  const std::string wanted = Lines({"save.folder=C:\\now", "image.fileformat=2",
                                    "email.password=x", "gpd.color=mono:mono"});
  const Result differs = Import("P", wanted, {"-check"});
  EXPECT_EQ(differs.exitCode, 3);
  EXPECT_EQ(differs.out,
            "Differs: key=image.fileformat, current=1, wanted=2\n"
            "Differs: key=email.password\n"
            "Differs: key=gpd.color, current=mono,color:mono, wanted=mono:mono\n"
            "3 differ, 1 equal\n");
  EXPECT_EQ(e2e::ChangedFiles(before, e2e::TakeSnapshot(m, Watched(m))),
            std::vector<std::string>{});
  // With -silent, even the summary is suppressed.
  EXPECT_EQ(Import("P", wanted, {"-check", "-silent"}).out, "");
  ASSERT_EQ(Import("P", wanted).exitCode, 0);
  // After the real import, all four lines are equal, the password included, although its value is
  // never shown.
  const Result equal = Import("P", wanted, {"-check"});
  EXPECT_EQ(equal.exitCode, 0);
  EXPECT_EQ(equal.out, "0 differ, 4 equal\n");
  // An unknown printer gives 1 under -check too, as in the other name errors.
  EXPECT_EQ(m.Cfg({"Nope", "-import", Scratch("in.txt"), "-check"}).exitCode, 1);
}

// A fault at every write of an import that touches several files, the GPD and a device
// mode: each file holds all its old bytes or all its new ones, and a failed import all the
// old ones.
TEST_F(ScriptForms, AFailingWriteLeavesTheWholeOldConfiguration) {
  if (m.Wine()) GTEST_SKIP() << "faults are injected by the emulated machine only";
  ASSERT_EQ(m.Cfg({"P", "save.basefilename=primed"}).exitCode, 0);
  // One import that writes several settings files, the GPD (gpd.*) and a device mode (printer.8).
  m.Write(Scratch("in.txt"), Lines({"save.folder=C:\\f", "general.hideui=save",
                                    "event.startdoc=C:\\s.exe", "email.subject=S",
                                    "watermark.watermark_1.watermark=W", "watermark.enable=1",
                                    "gpd.dpi=200", "gpd.color=mono", "printer.8.dmColor=2"}));
  const std::vector<std::string> all = {m.AppData() + "\\corvaprinter50", kDriverFolder};
  // These snapshots take no folder list, unlike Watched elsewhere.
  const Snapshot before = e2e::TakeSnapshot(m);
  ASSERT_EQ(m.Cfg({"P", "-import", Scratch("in.txt")}).exitCode, 0);
  // The result of the import run without faults, which every partial run is compared with.
  const Snapshot after = e2e::TakeSnapshot(m);
  int failures = 0;
  bool finished = false;
  // n picks which file operation QARIXCFG_FAIL_AT makes fail. The first n at which no fault is
  // injected means the import makes fewer than n operations; that run must then equal the
  // fault-free result, and the loop ends.
  for (long n = 1; n <= 300 && !finished; ++n) {
    // Every attempt starts from the same old state.
    e2e::RestoreSnapshot(m, before);
    m.SetEnv("QARIXCFG_FAIL_AT", std::to_string(n));
    const Result r = m.Cfg({"P", "-import", Scratch("in.txt")});
    const Snapshot now = e2e::TakeSnapshot(m);
    SCOPED_TRACE("file operation " + std::to_string(n) + " failing");
    if (r.err.find("injected file fault") == std::string::npos) {
      EXPECT_EQ(r.exitCode, 0);
      EXPECT_EQ(now, after);
      finished = true;
      continue;
    }
    // A fault may be absorbed (exit 0) or fail the whole import (exit 2).
    ASSERT_TRUE(r.exitCode == 0 || r.exitCode == 2) << r.err;
    if (r.exitCode == 2) {
      ++failures;
      EXPECT_EQ(r.out, "Failed\n");
      // The reason follows the machine's note on the fault.
      EXPECT_NE(r.err.find("fault\nqarixcfg: "), std::string::npos) << r.err;
      // Only the tool's own files may differ: the remembered printer and a new lock file.
      for (const std::string& path : e2e::ChangedFiles(before, now)) {
        EXPECT_TRUE(path.ends_with("qarixcfg.ini") || path.ends_with(".lock"))
            << "not put back: " << path;
      }
      continue;
    }
    // When the import still succeeds, every file must hold its whole old or whole new bytes, with
    // no temporary files left behind.
    for (const auto& [path, bytes] : now) {
      EXPECT_FALSE(e2e::IsTemporaryFile(path)) << path;
      const bool isOld = before.count(path) && before.at(path) == bytes;
      const bool isNew = after.count(path) && after.at(path) == bytes;
      EXPECT_TRUE(isOld || isNew) << "neither old nor new: " << path;
    }
  }
  // The loop must reach a fault-free run within 300 operations.
  EXPECT_TRUE(finished);
  // At least 8 positions must fail the import.
  EXPECT_GE(failures, 8);
}

}  // namespace

// An export holds every setting of the printer: it is private to its owner from the moment
// it exists, also when it replaces an older export that others could read.
TEST(ScriptFormsExport, IsReadableByItsOwnerOnly) {
  Machine m;
  // Under Wine, files keep their folder's permissions, so mode bits cannot be checked.
  if (m.Wine()) GTEST_SKIP() << "Windows files keep the permissions of their folder";
  m.AddProductPrinter("P");
  const std::string fresh = m.ScratchDir() + "\\fresh.txt";
  const std::string older = m.ScratchDir() + "\\older.txt";
  m.Write(older, "old export\r\n");
  // The older export is made readable by all first, so the check shows that replacing it narrows
  // the mode.
  fs::permissions(m.HostPath(older), fs::perms(0644));
  for (const std::string& target : {fresh, older}) {
    SCOPED_TRACE(target);
    ASSERT_EQ(m.Cfg({"P", "-export", target}).exitCode, 0);
    // Masked with perms::all, so only 0600 passes, both for the fresh file and for the replaced
    // one.
    EXPECT_EQ(fs::status(m.HostPath(target)).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
  }
}
