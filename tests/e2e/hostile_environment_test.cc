// A machine set against the tool: locks held for ever, FIFOs and symbolic links in place
// of its files, other users who would read a password, runs killed mid-write, no HOME.
// No run hangs, changes something outside its own files, or leaves a secret readable.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "harness.h"

namespace {

namespace fs = std::filesystem;
using e2e::Machine;
using e2e::Result;

unsigned ModeOf(const std::string& hostPath) {
  struct stat st {};
  return ::lstat(hostPath.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Holds a lock file as another process would: flock for the emulated machine, a POSIX
// record lock for Wine's LockFileEx.
class ForeignLock {
 public:
  explicit ForeignLock(const std::string& hostPath)
      : fd_(::open(hostPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    held_ = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0 && ::fcntl(fd_, F_SETLK, &whole) == 0;
  }
  ~ForeignLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool Held() const { return held_; }

 private:
  int fd_;
  bool held_ = false;
};

TEST(HostileEnvironment, ALockHeldElsewhereFailsTheChangeInTime) {
  Machine m;
  const std::string gpd = m.AddProductPrinter("P");
  ASSERT_EQ(m.Cfg({"P", "image.qfactor=44"}).exitCode, 0);
  const std::string before = m.Read(gpd).value_or("");
  m.SetEnv("QARIXCFG_LOCK_WAIT_MS", "300");
  const struct {
    std::string lockFile, keyword, value;
  } cases[] = {
      {m.ConfigDir("P") + "\\qarixcfg.lock", "save.folder", "C:\\x"},
      {gpd + ".lock", "gpd.dpi", "300"},
  };
  for (const auto& c : cases) {
    ForeignLock held(m.HostPath(c.lockFile));
    ASSERT_TRUE(held.Held()) << c.lockFile;
    const auto start = std::chrono::steady_clock::now();
    const Result r = m.Cfg({"P", c.keyword + "=" + c.value});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8)) << c.keyword;
    EXPECT_EQ(r.exitCode, 2) << c.keyword;
    EXPECT_EQ(r.out, "Failed: key=" + c.keyword + ", value=" + c.value + "\n");
  }
  EXPECT_EQ(m.Read(gpd).value_or(""), before);
  const Result show = m.Cfg({"P", "-show"});
  EXPECT_EQ(show.out.find("save.folder=C:\\x"), std::string::npos);
}

TEST(HostileEnvironment, AFifoInPlaceOfAFileNeverHangsARun) {
  Machine m;
  if (m.Wine()) GTEST_SKIP() << "a FIFO among files has no Windows equivalent";
  m.AddProductPrinter("P");
  ASSERT_EQ(m.Cfg({"P", "image.qfactor=44"}).exitCode, 0);
  const std::string dir = m.ConfigDir("P");
  for (const char* name : {"save.ini", "qarixcfg.lock"}) {
    m.Remove(dir + "\\" + name);
    ASSERT_EQ(::mkfifo(m.HostPath(dir + "\\" + name).c_str(), 0600), 0);
  }
  EXPECT_EQ(m.Cfg({"P", "-show"}).exitCode, 1);
  const Result change = m.Cfg({"P", "image.qfactor=45"});
  EXPECT_EQ(change.exitCode, 2);
  EXPECT_EQ(change.out, "Failed: key=image.qfactor, value=45\n");
}

TEST(HostileEnvironment, SymbolicLinksAreNeitherFollowedToChangeNorToCreate) {
  Machine m;
  if (m.Wine()) GTEST_SKIP() << "the links are the emulated machine's host files";
  m.AddProductPrinter("P");
  ASSERT_EQ(m.Cfg({"P", "image.qfactor=44"}).exitCode, 0);
  const std::string dir = m.ConfigDir("P");
  const std::string outside = m.ScratchDir() + "\\outside.ini";
  const std::string outsideBytes = e2e::Bom16(e2e::Crlf("[save]\nfolder=C:\\outside\\\n"));
  m.Write(outside, outsideBytes);
  m.SetReadOnly(outside, true);
  const unsigned outsideMode = ModeOf(m.HostPath(outside));
  m.Remove(dir + "\\save.ini");
  ASSERT_EQ(::symlink(m.HostPath(outside).c_str(), m.HostPath(dir + "\\save.ini").c_str()), 0);

  EXPECT_EQ(m.Cfg({"P", "-show"}).exitCode, 1);
  m.Cfg({"P", "save.basefilename=new"});
  EXPECT_EQ(ModeOf(m.HostPath(outside)), outsideMode) << "made writable through the link";
  EXPECT_EQ(m.Read(outside).value_or(""), outsideBytes);

  // A lock file planted as a link to anywhere is never created there.
  const std::string planted = m.ScratchDir() + "\\planted";
  m.Remove(dir + "\\qarixcfg.lock");
  ASSERT_EQ(::symlink(m.HostPath(planted).c_str(), m.HostPath(dir + "\\qarixcfg.lock").c_str()), 0);
  const Result change = m.Cfg({"P", "image.qfactor=45"});
  EXPECT_EQ(change.exitCode, 2);
  EXPECT_FALSE(m.Exists(planted));

  // A settings folder that is itself a link stays the printer's folder.
  m.AddProductPrinter("Q");
  const std::string elsewhere = m.ScratchDir() + "\\qfolder";
  fs::create_directories(m.HostPath(elsewhere));
  ASSERT_EQ(::symlink(m.HostPath(elsewhere).c_str(), m.HostPath(m.ConfigDir("Q")).c_str()), 0);
  EXPECT_EQ(m.Cfg({"Q", "save.basefilename=linked"}).exitCode, 0);
  EXPECT_TRUE(m.Exists(elsewhere + "\\save.ini"));
}

class FileModes : public ::testing::Test {
 protected:
  void SetUp() override {
    if (m.Wine()) GTEST_SKIP() << "file modes are the emulated machine's";
    m.AddProductPrinter("P");
    dir = m.ConfigDir("P");
  }
  std::string Host(const std::string& name) const { return m.HostPath(dir + "\\" + name); }

  Machine m;
  std::string dir;
};

TEST_F(FileModes, NewFilesFollowTheUmaskAndReplacedFilesKeepTheirMode) {
  const mode_t old = ::umask(027);
  const Result first = m.Cfg({"P", "save.basefilename=one"});
  ::umask(old);
  ASSERT_EQ(first.exitCode, 0);
  EXPECT_EQ(ModeOf(Host("save.ini")), 0640u);
  EXPECT_EQ(ModeOf(Host("qarixcfg.lock")), 0600u);

  ASSERT_EQ(::chmod(Host("save.ini").c_str(), 0604), 0);
  ASSERT_EQ(::chmod(Host("qarixcfg.lock").c_str(), 0644), 0);
  ASSERT_EQ(m.Cfg({"P", "save.basefilename=two"}).exitCode, 0);
  EXPECT_EQ(ModeOf(Host("save.ini")), 0604u);
  EXPECT_EQ(ModeOf(Host("qarixcfg.lock")), 0600u) << "others could hold every run up";
}

TEST_F(FileModes, ThePasswordIsNeverReadableByOthers) {
  ASSERT_EQ(m.Cfg({"P", "email.servername=smtp.example.com"}).exitCode, 0);
  ASSERT_EQ(::chmod(Host("email.ini").c_str(), 0644), 0);  // left so by someone

  // A slow disk shows the temporary file while its bytes are written.
  m.SetEnv("QARIXCFG_IO_DELAY_MS", "200");
  Result change;
  std::atomic<bool> done{false};
  std::thread run([&] {
    change = m.Cfg({"P", "email.password=S3cret"});
    done = true;
  });
  unsigned seen = 0, exposed = 0;
  while (!done) {
    for (const std::string& name : m.List(dir)) {
      if (name.rfind(".email.ini.tmp.", 0) != 0) continue;
      ++seen;
      exposed |= ModeOf(Host(name)) & 077;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  run.join();
  EXPECT_EQ(change.exitCode, 0);
  EXPECT_GT(seen, 0u);
  EXPECT_EQ(exposed, 0u) << "the temporary file was readable by others";
  EXPECT_EQ(ModeOf(Host("email.ini")), 0600u);
}

TEST(HostileEnvironment, TemporariesOfDeadRunsAreRemovedByTheNextWriter) {
  Machine m;
  m.AddProductPrinter("P");
  ASSERT_EQ(m.Cfg({"P", "email.servername=smtp.example.com"}).exitCode, 0);
  const std::string dir = m.ConfigDir("P");
  // Process ids that no process has: above any pid_max, and not a Windows process.
  const std::string dead = dir + "\\.email.ini.tmp.2147483646.0";
  m.Write(dead, "password=encoded");
  const std::string live = dir + "\\.save.ini.tmp." + std::to_string(::getpid()) + ".0";
  const std::string other = dir + "\\notes.tmp.2147483646.0";
  m.Write(live, "");
  m.Write(other, "");
  ASSERT_EQ(m.Cfg({"P", "email.subject=hello"}).exitCode, 0);
  EXPECT_FALSE(m.Exists(dead));
  EXPECT_TRUE(m.Exists(other)) << "not a temporary of the tool's naming";
  // Under Wine the test's own process id means nothing to the Windows program.
  if (!m.Wine()) {
    EXPECT_TRUE(m.Exists(live)) << "a running writer's temporary was removed";
  }
}

// The folder the test binary's programs live in (as the harness finds them).
std::string ProgramFolder() {
  if (const char* bin = std::getenv("QARIX_E2E_BIN"); bin != nullptr && *bin != '\0') return bin;
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path().string();
}

TEST(HostileEnvironment, WithoutHomeTheMachineIsNotMadeInTheCurrentFolder) {
  Machine m;
  if (m.Wine()) GTEST_SKIP() << "HOME places the emulated machine only";
  // A user whose home folder cannot be made (nobody's /nonexistent), started in a folder
  // anyone may write to.
  const fs::path cwd = fs::temp_directory_path() / ("qarix-nohome-" + std::to_string(::getpid()));
  fs::create_directories(cwd);
  fs::permissions(cwd, fs::perms::all);
  const std::string program = ProgramFolder() + "/qarixcfg";
  const pid_t child = ::fork();
  if (child == 0) {
    const char* const argv[] = {program.c_str(), "-listprinters", nullptr};
    const char* const envp[] = {"PATH=/usr/bin:/bin", "USER=nobody", nullptr};
    if (::chdir(cwd.c_str()) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0) {
      ::execve(program.c_str(), const_cast<char* const*>(argv), const_cast<char* const*>(envp));
    }
    ::_exit(127);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status)) << "the run crashed";
  EXPECT_NE(WEXITSTATUS(status), 127) << "could not start " << program;
  EXPECT_TRUE(fs::is_empty(cwd)) << "a machine was made under the current folder";
  fs::remove_all(cwd);
}

}  // namespace
