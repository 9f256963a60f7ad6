// What a keyword run reports: the outcome of the change asked for, not of the files the
// save writes back besides it, and on standard error the reason of every failure.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"

namespace {

namespace fs = std::filesystem;
using e2e::Bom16;
using e2e::Crlf;
using e2e::Machine;
using e2e::Result;

const std::string kPrinter = "P";

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The standard-error lines that give the reason of a failure.
std::vector<std::string> ReasonLines(const Result& r) {
  std::vector<std::string> reasons;
  for (const std::string& line : Lines(r.err)) {
    if (line.rfind("qarixcfg: cannot ", 0) == 0 || line.rfind("qarixcfg: the ", 0) == 0)
      reasons.push_back(line);
  }
  return reasons;
}

bool Mentions(const std::vector<std::string>& lines, const std::string& word) {
  for (const std::string& line : lines) {
    if (line.find(word) != std::string::npos) return true;
  }
  return false;
}

class Outcome : public ::testing::Test {
 protected:
  void SetUp() override {
    m.AddProductPrinter(kPrinter);
    // Every file of the printer exists and holds its normalised values.
    ASSERT_EQ(Set("save.folder=C:\\kept").exitCode, 0);
  }

  std::string File(const std::string& name) const { return m.ConfigDir(kPrinter) + "\\" + name; }
  std::string Bytes(const std::string& name) const {
    return m.Read(File(name)).value_or("<missing>");
  }
  bool Holds(const std::string& name, const std::string& lines) const {
    return Bytes(name).find(e2e::Utf16Le(Crlf(lines))) != std::string::npos;
  }
  Result Set(const std::string& pair, const std::string& option = "") {
    if (option.empty()) return m.Cfg({kPrinter, pair});
    return m.Cfg({kPrinter, pair, option});
  }
  // save.ini holds a value the load corrects, and stays read-only: every save would like
  // to write it back and cannot.
  void LockUncorrectedSaveIni() {
    m.Write(File("readonly.ini"), "");
    m.Write(File("save.ini"), Bom16(Crlf("[save]\nfolder=C:\\kept\nfilexistact=7\n")));
    m.SetReadOnly(File("save.ini"), true);
  }

  Machine m;
};

TEST_F(Outcome, AFileTheChangeDoesNotTouchFailingToBeWrittenBackIsNotItsFailure) {
  LockUncorrectedSaveIni();
  const std::string saveIni = Bytes("save.ini");
  const struct {
    std::string keyword, value, file, stored;
  } cases[] = {
      {"image.fileformat", "2", "image.ini", "fileformat=2\n"},    // the record's own
      {"event.enable", "0", "event.ini", "enable=0\n"},            // written at once
      {"email.port", "2525", "email.ini", "port=2525\n"},          // a record of its own
      {"landscape.autorotate", "1", "orientation.ini", "autorotate=1\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keyword);
    const Result r = Set(c.keyword + "=" + c.value);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "Succeed: key=" + c.keyword + ", value=" + c.value + "\n");
    EXPECT_TRUE(Holds(c.file, c.stored));
    // The file not written is named, with what kept it from being written.
    const auto reasons = ReasonLines(r);
    ASSERT_EQ(reasons.size(), 1u) << r.err;
    EXPECT_NE(reasons[0].find("save.ini"), std::string::npos) << reasons[0];
  }
  EXPECT_EQ(Bytes("save.ini"), saveIni);

  // Whoever debugs the product sees it too; -silent keeps standard error quiet.
  m.SetEnv("QARIXCFG_DEBUG", "1");
  Result r = Set("image.fileformat=1");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_TRUE(Mentions(Lines(r.err), "save.ini not written")) << r.err;
  m.SetEnv("QARIXCFG_DEBUG", "");
  r = Set("image.fileformat=2", "-silent");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
}

TEST_F(Outcome, AChangeStoredBeforeAnotherFileFailsIsReportedAsStored) {
  // A folder where a settings file should be: nothing can be written there.
  m.Remove(File("image.ini"));
  m.Write(File("image.ini") + "\\inside.txt", "x");
  const Result r = Set("save.folder=C:\\y");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "Succeed: key=save.folder, value=C:\\y\n");
  EXPECT_TRUE(Holds("save.ini", "folder=C:\\y\n"));
  EXPECT_TRUE(Mentions(ReasonLines(r), "image.ini")) << r.err;
}

TEST_F(Outcome, AChangeNotStoredSaysWhy) {
  m.Write(File("readonly.ini"), "");
  m.SetReadOnly(File("save.ini"), true);
  const std::string before = Bytes("save.ini");
  Result r = Set("save.folder=C:\\lost");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.out, "Failed: key=save.folder, value=C:\\lost\n");
  EXPECT_EQ(Bytes("save.ini"), before);
  const auto reasons = ReasonLines(r);
  ASSERT_EQ(reasons.size(), 1u) << r.err;
  EXPECT_NE(reasons[0].find("save.ini"), std::string::npos) << reasons[0];

  r = Set("save.folder=C:\\lost", "-silent");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
}

TEST_F(Outcome, AValueTheToolRefusesSaysWhy) {
  const struct {
    std::string printer, pair, shown, why;
  } cases[] = {
      {kPrinter, "printer.8.dmPaperSize=999", "printer.8.dmPaperSize, value=999",
       "device mode 8 of P: the value is not one the printer takes"},
      {kPrinter, "email.password=" + std::string(94, 'p'), "email.password, value=********",
       "cannot store the password: longer than 93 characters"},
      {"Q", "printer.9.dmColor=2", "printer.9.dmColor, value=2",
       "device mode of Q: the printer has none"},
  };
  // Wine keeps one device mode for both levels: Q gets one at level 9 there.
  if (!m.Wine())
    m.Env({"add-printer", "Q", "--data-file", "C:\\drivers\\qdexel_q.gpd", "--no-user-devmode"});
  for (const auto& c : cases) {
    if (c.printer == "Q" && m.Wine()) continue;
    SCOPED_TRACE(c.pair);
    const Result r = m.Cfg({c.printer, c.pair});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "Failed: key=" + c.shown + "\n");
    const auto reasons = ReasonLines(r);
    ASSERT_EQ(reasons.size(), 1u) << r.err;
    EXPECT_NE(reasons[0].find(c.why), std::string::npos) << reasons[0];
  }
}

// A reason left by something this run did before the change (remembering the printer) is
// not the change's reason.
TEST_F(Outcome, AnEarlierFailureIsNotGivenAsTheReason) {
  if (m.Wine()) GTEST_SKIP() << "faults are injected by the emulated machine only";
  m.Write(File("readonly.ini"), "");
  m.SetReadOnly(File("save.ini"), true);
  m.Remove(m.AppData() + "\\corvaprinter50\\qarixcfg.ini");
  m.SetEnv("QARIXCFG_FAIL_AT", "1");  // the first file written is qarixcfg.ini
  const Result r = Set("save.folder=C:\\lost");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_FALSE(Mentions(ReasonLines(r), "qarixcfg.ini")) << r.err;
  EXPECT_TRUE(Mentions(ReasonLines(r), "save.ini")) << r.err;
}

// The emulated machine keeps the spooler's forms and default printer in its store, which a
// test can make read-only so that the spooler refuses to change them.
class RefusingSpooler : public ::testing::Test {
 protected:
  void SetUp() override {
    if (m.Wine()) GTEST_SKIP() << "only the emulated spooler can be made to refuse";
    gpdPath = m.AddProductPrinter(kPrinter, "gpd/small.gpd");
  }
  void TearDown() override {
    for (const fs::path& file : refusing)
      fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
  }
  // The store keeps the forms and the default printer in files of their own.
  void RefuseChanges() {
    const fs::path store =
        fs::path(m.HostPath("C:\\x")).parent_path().parent_path() / "system" / "spooler";
    ASSERT_TRUE(fs::is_directory(store)) << store;
    for (const char* name : {"forms.txt", "default.txt"}) {
      const fs::path file = store / name;
      if (!fs::exists(file)) std::ofstream(file).flush();
      fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                      fs::perm_options::remove);
      refusing.push_back(file);
    }
  }
  std::string Gpd() const { return m.Read(gpdPath).value_or("<missing>"); }
  std::string Forms() { return m.Env({"forms"}).out; }

  Machine m;
  std::string gpdPath;
  std::vector<fs::path> refusing;
};

TEST_F(RefusingSpooler, AFormTheSpoolerRefusesFailsTheChangeAndPutsTheFileBack) {
  ASSERT_EQ(m.Cfg({kPrinter, "gpd.papersize=Letter,A0:Letter"}).exitCode, 0);
  const std::string forms = Forms();
  ASSERT_NE(forms.find("A0\t"), std::string::npos) << forms;
  RefuseChanges();

  const struct {
    std::string value;
    bool stored;
  } cases[] = {
      {"Letter,A4,A0:Letter", true},  // A0's form is there already, the others gone already
      {"Letter,B0(ISO):Letter", false},  // B0(ISO) needs a form the spooler refuses
      {"Letter:Letter", false},   // A0's form cannot be deleted
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    const std::string before = Gpd();
    const Result r = m.Cfg({kPrinter, "gpd.papersize=" + c.value});
    EXPECT_EQ(r.exitCode, c.stored ? 0 : 2);
    EXPECT_EQ(r.out, std::string(c.stored ? "Succeed" : "Failed") +
                         ": key=gpd.papersize, value=" + c.value + "\n");
    EXPECT_EQ(Forms(), forms);
    if (c.stored) {
      EXPECT_NE(Gpd(), before);
      EXPECT_EQ(r.err, "");
    } else {
      EXPECT_EQ(Gpd(), before);
      EXPECT_EQ(ReasonLines(r).size(), 1u) << r.err;
    }
  }
}

TEST_F(RefusingSpooler, ARefusedDefaultPrinterSaysWhy) {
  RefuseChanges();
  Result r = m.Cfg({kPrinter, "-setdefault"});
  EXPECT_EQ(r.out, "Error, unable to set the default printer\n");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(ReasonLines(r).size(), 1u) << r.err;
  r = m.Cfg({kPrinter, "-setdefault", "-silent"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.err, "");
}

// An installed printer of the product whose name would lead out of the product's folder
// is refused outright; a name that is simply not the product's falls back to the printer
// used last.
TEST(UnsafePrinterName, IsRefusedWithoutFallingBackToTheLastPrinter) {
  Machine m;
  m.AddProductPrinter(kPrinter);
  m.AddOtherPrinter("Office");
  ASSERT_EQ(m.Cfg({kPrinter, "save.folder=C:\\kept"}).exitCode, 0);
  const std::string saveIni = m.Read(m.ConfigDir(kPrinter) + "\\save.ini").value_or("");

  std::vector<std::string> unsafe = {".."};
  if (!m.Wine()) unsafe.push_back("a\\..\\..\\x");  // Windows takes no "\" in a name
  for (const std::string& name : unsafe) {
    SCOPED_TRACE(name);
    m.AddProductPrinter(name);
    const struct {
      std::vector<std::string> args;
      std::string out;
    } runs[] = {
        {{name, "save.folder=C:\\elsewhere"}, "Printer name invalid\n"},
        {{name, "save.folder=C:\\elsewhere", "-silent"}, ""},
        {{name, "-show"}, "Printer name invalid\n"},
    };
    for (const auto& run : runs) {
      const Result r = m.Cfg(run.args);
      EXPECT_EQ(r.out, run.out);
      EXPECT_EQ(r.exitCode, 1);
    }
  }
  EXPECT_EQ(m.Read(m.ConfigDir(kPrinter) + "\\save.ini").value_or(""), saveIni);

  const Result r = m.Cfg({"Office", "save.folder=C:\\elsewhere"});
  EXPECT_EQ(r.out, "printer name=P\nSucceed: key=save.folder, value=C:\\elsewhere\n");
  EXPECT_EQ(r.exitCode, 0);
}

}  // namespace
