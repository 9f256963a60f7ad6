// A spooler change never waits for ever on the store's lock, however it is held.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <string>

#include "harness.h"

namespace {

using e2e::Machine;
using e2e::Result;

// The emulated spooler's lock file: <root>/system/spooler.lock.
std::string SpoolerLockOf(const Machine& m) {
  const std::string drive = m.HostPath("C:\\");
  return drive.substr(0, drive.rfind("/drive_c")) + "/system/spooler.lock";
}

TEST(SpoolerLock, ChangesGiveUpOnALockHeldByAnotherProcess) {
  Machine m;
  if (m.Wine()) GTEST_SKIP() << "the lock belongs to the emulated spooler's store";
  m.AddProductPrinter("P");
  // Any local user may open the lock file and hold it, or a stopped run holds it.
  const int held = ::open(SpoolerLockOf(m).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  m.SetEnv("QARIXCFG_LOCK_WAIT_MS", "300");

  const Result byDefault = m.Cfg({"P", "-setdefault"});
  EXPECT_EQ(byDefault.exitCode, 2);
  EXPECT_EQ(byDefault.out, "Error, unable to set the default printer\n");
  const Result devMode = m.Cfg({"P", "printer.8.dmOrientation=2"});
  EXPECT_EQ(devMode.exitCode, 2);
  EXPECT_NE(devMode.out.find("Failed"), std::string::npos) << devMode.out;
  const Result added = m.Env({"add-printer", "Q", "--data-file", "C:\\q.gpd"});
  EXPECT_EQ(added.exitCode, 1);
  EXPECT_EQ(added.err, "qarixenv: cannot add printer Q: in use by another process\n");

  ::close(held);
  EXPECT_EQ(m.Cfg({"P", "-setdefault"}).exitCode, 0);
  EXPECT_EQ(m.Env({"default"}).out, "P\n");
}

}  // namespace
