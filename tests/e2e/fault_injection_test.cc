// A disk that fails at every possible moment of a change: whichever file create, write,
// flush or rename fails (QARIXCFG_FAIL_AT=N, emulated machine only), the run says
// "Failed" exactly when the change itself was not stored, every file holds either its old
// or its new bytes, and no temporary is left.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"
#include "machine_snapshot.h"

namespace {

namespace fs = std::filesystem;
using e2e::Machine;
using e2e::Result;
using e2e::Snapshot;

const std::string kPrinter = "P";
const std::string kRecentPrinterFile = "qarixcfg.ini";

struct Walk {
  std::string name;      // what the case shows
  std::string pair;      // keyword=value
  std::string own;       // the file whose new bytes are the change itself
  bool primed = true;    // false: the printer's first run, which creates every file
};

// Whether standard error holds a line with the reason of the failure, besides the note of
// the injected fault itself.
bool SaysWhy(const std::string& err) {
  std::istringstream lines(err);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("qarixcfg: ", 0) == 0 && line != "qarixcfg: injected file fault") return true;
  }
  return false;
}

// Whether the file named `own` holds the bytes the clean run gave it.
bool HoldsNewBytes(const Snapshot& now, const Snapshot& after, const std::string& own) {
  for (const auto& [path, bytes] : after) {
    // A file is named by its name, or by its folder when its name is not known beforehand
    // (the spooler keeps each printer's record under a hash of its name).
    const fs::path file(path);
    if (file.filename() != own && file.parent_path().filename() != own) continue;
    const auto it = now.find(path);
    return it != now.end() && it->second == bytes;
  }
  ADD_FAILURE() << own << " is not written by the clean run";
  return false;
}

void PrintTo(const Walk& w, std::ostream* os) { *os << w.pair; }

class FaultInjection : public ::testing::TestWithParam<Walk> {
 protected:
  void SetUp() override {
    if (m.Wine()) {
      GTEST_SKIP() << "faults are injected by the emulated machine only";
    }
    m.AddProductPrinter(kPrinter);
    // A primed printer has all its files and is the remembered one, as on a machine in use.
    if (GetParam().primed) {
      ASSERT_EQ(m.Cfg({kPrinter, "save.basefilename=primed"}).exitCode, 0);
    }
  }

  Result RunWithFault(long n) {
    m.SetEnv("QARIXCFG_FAIL_AT", std::to_string(n));
    return m.Cfg({kPrinter, GetParam().pair});
  }

  Machine m;
};

// Walks the failing operation over every file operation of the run, until the run gets
// through without reaching it.
TEST_P(FaultInjection, EveryFailedWriteIsReportedAndLeavesOldOrNewBytes) {
  const Walk& walk = GetParam();
  const std::string keyword = walk.pair.substr(0, walk.pair.find('='));
  const std::string value = walk.pair.substr(walk.pair.find('=') + 1);
  const std::string shown = keyword == "email.password" ? "********" : value;  // never on screen
  const std::string failed = "Failed: key=" + keyword + ", value=" + shown + "\n";
  const std::string succeeded = "Succeed: key=" + keyword + ", value=" + shown + "\n";

  const Snapshot before = e2e::TakeSnapshot(m);
  m.SetEnv("QARIXCFG_FAIL_AT", "0");
  const Result clean = m.Cfg({kPrinter, walk.pair});
  ASSERT_EQ(clean.exitCode, 0) << clean.out;
  const Snapshot after = e2e::TakeSnapshot(m);
  ASSERT_NE(before, after) << "the change writes nothing";
  // A second clean run from the same start must give the same bytes, or the walk below
  // could not tell new bytes from damaged ones.
  e2e::RestoreSnapshot(m, before);
  ASSERT_EQ(m.Cfg({kPrinter, walk.pair}).exitCode, 0);
  ASSERT_EQ(e2e::TakeSnapshot(m), after) << "a clean run's bytes depend on more than the change";

  bool finished = false;
  int reached = 0;
  for (long n = 1; n <= 400 && !finished; ++n) {
    e2e::RestoreSnapshot(m, before);
    const Result r = RunWithFault(n);
    const Snapshot now = e2e::TakeSnapshot(m);
    SCOPED_TRACE(walk.pair + " with file operation " + std::to_string(n) + " failing");
    ASSERT_TRUE(r.exitCode == 0 || r.exitCode == 2) << "exit " << r.exitCode << "\n" << r.err;
    if (r.exitCode == 2) ++reached;

    const bool faulted = r.err.find("qarixcfg: injected file fault") != std::string::npos;
    if (!faulted) {
      // The run ended before the Nth file operation: every one has been made to fail.
      EXPECT_EQ(r.exitCode, 0);
      EXPECT_EQ(now, after);
      finished = true;
      continue;
    }
    for (const auto& [path, bytes] : now) {
      EXPECT_FALSE(e2e::IsTemporaryFile(path)) << "left behind: " << path;
      const auto old = before.find(path);
      const auto fresh = after.find(path);
      const bool isOld = old != before.end() && old->second == bytes;
      const bool isNew = fresh != after.end() && fresh->second == bytes;
      EXPECT_TRUE(isOld || isNew) << "neither old nor new bytes: " << path;
    }
    for (const auto& [path, bytes] : before) {
      if (!now.count(path)) ADD_FAILURE() << "lost: " << path;
    }
    // The outcome is the change's own: its file holds the new bytes and the run says it
    // succeeded, or the old ones and the run says it failed. Files the run only writes back
    // (and the printer it remembers) may miss their new bytes either way.
    if (HoldsNewBytes(now, after, walk.own)) {
      EXPECT_EQ(r.exitCode, 0) << r.out;
      // Standard output is written through the same failing disk: a run whose every file
      // was stored may have lost its outcome line instead.
      if (!(now == after && r.out.empty())) {
        EXPECT_EQ(r.out, succeeded);
      }
    } else {
      EXPECT_EQ(r.exitCode, 2) << "a change not stored was reported as " << r.out;
      EXPECT_EQ(r.out, failed);
      EXPECT_TRUE(SaysWhy(r.err)) << r.err;
    }
  }
  EXPECT_TRUE(finished) << "the walk never got through a run";
  EXPECT_GE(reached, 4) << "a change writes at least one file: create, write, flush, rename";
}

INSTANTIATE_TEST_SUITE_P(
    Keywords, FaultInjection,
    ::testing::Values(Walk{"RecordKey", "save.folder=c:\\out", "save.ini"},
                      Walk{"RecordKeyFirstRun", "save.folder=c:\\out", "save.ini", false},
                      Walk{"EventKey", "event.startdoc=c:\\tools\\start.exe", "event.ini"},
                      Walk{"SentinelTemplate", "general.sentineltemplate=[%DocName] done",
                           "sentineltemplate.txt"},
                      Walk{"EmailBody", "email.body=Pages attached", "emailbody.txt"},
                      Walk{"EmailBodyFirstRun", "email.body=Pages attached", "emailbody.txt",
                           false},
                      Walk{"WatermarkColor", "watermark.watermark_1.color=255", "watermark.ini"},
                      Walk{"GpdDpi", "gpd.dpi=200,200x100:200", "qdexel_P.gpd"},
                      Walk{"GpdPaperSize", "gpd.papersize=Letter,A4:Letter", "qdexel_P.gpd"},
                      Walk{"DevModeKey", "printer.8.dmPaperSize=9", "printers"},
                      Walk{"WatermarkEnable", "watermark.enable=1", "watermark.ini"},
                      Walk{"RedirectionName", "printerredirection.printer_2.name=Other",
                           "printerredirection.ini"},
                      Walk{"EmailPassword", "email.password=secret", "email.ini"},
                      Walk{"GeneralHideUi", "general.hideui=1", "general.ini"}),
    [](const ::testing::TestParamInfo<Walk>& info) { return info.param.name; });

}  // namespace

namespace {

// The printer named on the line is remembered before the change is made. When that file
// cannot be written, the change is still made and reported, and the failure to remember
// shows in the debugger output.
TEST(FaultInjectionRecentPrinter, FailingToRememberThePrinterDoesNotFailTheChange) {
  Machine m;
  if (m.Wine()) {
    GTEST_SKIP() << "faults are injected by the emulated machine only";
  }
  m.AddProductPrinter(kPrinter);
  m.SetEnv("QARIXCFG_FAIL_AT", "1");  // the first file written is qarixcfg.ini
  m.SetEnv("QARIXCFG_DEBUG", "1");
  const Result r = m.Cfg({kPrinter, "save.basefilename=kept"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "Succeed: key=save.basefilename, value=kept\n");
  EXPECT_NE(r.err.find("qarixcfg: qarixcfg.ini not written"), std::string::npos) << r.err;
  EXPECT_FALSE(m.Exists(m.AppData() + "\\corvaprinter50\\" + kRecentPrinterFile));
  m.SetEnv("QARIXCFG_FAIL_AT", "0");
  EXPECT_NE(m.Cfg({kPrinter, "-show"}).out.find("\nsave.basefilename=kept\n"), std::string::npos);
}

}  // namespace
