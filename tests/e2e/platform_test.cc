// Rules of the emulated machine that the programs make visible: Windows paths looked up
// without regard to case, paths the machine refuses, read-only files, atomic replacement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"

namespace {

using e2e::Machine;
using e2e::Result;

// The folder where the printers' data files are written, next to the system's own drivers.
const std::string kDrivers = "C:\\windows\\system32\\spool\\drivers\\x64\\3";

// The files of ours in the drivers folder, temporaries included (the system keeps its own
// drivers there too).
std::vector<std::string> OursInDrivers(const Machine& m) {
  std::vector<std::string> ours;
  for (const std::string& name : m.List(kDrivers)) {
    // "tmp" anywhere in the name catches a leftover temporary however it is named.
    if (name.find("qdexel") != std::string::npos || name.find("tmp") != std::string::npos) {
      ours.push_back(name);
    }
  }
  return ours;
}

TEST(EmulatedPaths, ExistingNamesInAnotherCaseAreTheOnesOnDisk) {
  Machine m;
  if (m.Wine()) GTEST_SKIP() << "host paths are the emulated machine's";
  const std::string documents = m.HostPath("C:\\users\\tester\\Documents");
  // Each part that exists resolves to its case on disk, and forward slashes are taken as
  // separators.
  EXPECT_EQ(m.Env({"path", "c:/USERS/Tester/documents"}).out, documents + "\n");
  // Names that do not exist yet keep the case given.
  EXPECT_EQ(m.Env({"path", "C:\\Users\\TESTER\\Documents\\New Folder\\A.ini"}).out,
            documents + "/New Folder/A.ini\n");
  // "." and ".." are folded away before mapping, so this lands in ProgramData.
  EXPECT_EQ(m.Env({"path", "C:\\windows\\..\\ProgramData\\.\\x"}).out,
            m.HostPath("C:\\ProgramData") + "/x\n");
  // Trailing dots and spaces of each part are dropped: "ProgramData. " gives ProgramData and
  // "x.ini." gives x.ini.
  EXPECT_EQ(m.Env({"path", "C:\\ProgramData. \\x.ini."}).out,
            m.HostPath("C:\\ProgramData") + "/x.ini\n");
}

TEST(EmulatedPaths, PathsWithoutADriveOrClimbingAboveItAreRefused) {
  Machine m;
  if (m.Wine()) GTEST_SKIP() << "host paths are the emulated machine's";
  // A relative path, a rooted path with no drive, climbing above the drive, a "|" in a name, and a
  // UNC path: each must exit 1 and print nothing.
  for (const char* path : {"relative\\file.ini", "\\windows", "C:\\..\\etc", "C:\\a\\..\\..\\b",
                           "C:\\bad|name", "\\\\server\\share\\x"}) {
    const Result r = m.Env({"path", path});
    EXPECT_EQ(r.exitCode, 1) << path;
    EXPECT_EQ(r.out, "") << path;
  }
  // A relative data file is refused, and no printer is registered.
  const Result add =
      m.Env({"add-printer", "P", "--data-file", "..\\qdexel_p.gpd", "--gpd", "/dev/null"});
  EXPECT_EQ(add.exitCode, 1);
  EXPECT_EQ(m.Env({"printers"}).out, "");
}

TEST(MachinePaths, AFileIsWrittenIntoTheFolderThatExistsInAnotherCase) {
  Machine m;
  const std::string dataFile = "c:\\WINDOWS\\System32\\SPOOL\\drivers\\X64\\3\\qdexel_case.gpd";
  // Under Wine the host's /dev/null is reached through the Z: drive; either way the copied gpd is
  // empty.
  ASSERT_EQ(m.Env({"add-printer", "P", "--data-file", dataFile, "--gpd",
                   m.Wine() ? "Z:\\dev\\null" : "/dev/null"})
                .exitCode,
            0);
  // Exactly one file, so no second folder was made in the case given.
  EXPECT_EQ(OursInDrivers(m), std::vector<std::string>{"qdexel_case.gpd"});
}

TEST(ReadOnlyFiles, AreNeitherReplacedNorLeftWithATemporaryBeside) {
  Machine m;
  const std::string dataFile = kDrivers + "\\qdexel_ro.gpd";
  m.Write(dataFile, "old");
  // The read-only data file must make add-printer fail with its content still "old" and no
  // temporary beside it.
  m.SetReadOnly(dataFile, true);
  const Result r = m.Env({"add-printer", "P", "--data-file", dataFile, "--gpd",
                          m.Wine() ? "Z:\\dev\\null" : "/dev/null"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(m.Read(dataFile), "old");
  EXPECT_EQ(OursInDrivers(m), std::vector<std::string>{"qdexel_ro.gpd"});
  EXPECT_EQ(m.Env({"printers"}).out, "");

  m.SetReadOnly(dataFile, false);
  EXPECT_EQ(m.Env({"add-printer", "P", "--data-file", dataFile, "--gpd",
                   m.Wine() ? "Z:\\dev\\null" : "/dev/null"})
                .exitCode,
            0);
  // Once writable, the file is replaced by the empty copy of /dev/null.
  EXPECT_EQ(m.Read(dataFile), "");
}

TEST(AtomicWrites, LeaveNoTemporaryFileBehind) {
  Machine m;
  m.AddProductPrinter("P");
  ASSERT_EQ(m.Cfg({"P", "save.folder=C:\\out"}).exitCode, 0);
  const std::vector<std::string> files = m.List(m.ConfigDir("P"));
  EXPECT_FALSE(files.empty());
  for (const std::string& name : files) {
    EXPECT_EQ(name.find("tmp"), std::string::npos) << name;
    // Hidden names are checked as well, because the temporaries of the atomic replace begin with a
    // dot.
    EXPECT_NE(name.front(), '.') << name;
  }
}

}  // namespace
