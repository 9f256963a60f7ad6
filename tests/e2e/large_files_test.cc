// Files far larger than any the product writes: a run handles them in memory near their
// size, or refuses them, and never aborts for want of memory.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <string>

#include "harness.h"

namespace e2e {
namespace {

// Well above what a run needs with these files (tens of megabytes), well below what
// holding every line of them as a string of its own takes (a gigabyte).
constexpr rlim_t kAddressSpace = rlim_t{192} << 20;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// Runs qarixcfg with its address space limited. Not under Wine, whose loader reserves
// more address space at start than any such limit leaves, nor in the sanitizer build,
// whose shadow memory does the same: there the run goes without a limit.
Result CfgInLittleMemory(Machine& m, const std::vector<std::string>& args) {
  if (m.Wine() || kSanitized) return m.Cfg(args);
  rlimit old{};
  getrlimit(RLIMIT_AS, &old);
  rlimit limited = old;
  limited.rlim_cur = kAddressSpace;
  setrlimit(RLIMIT_AS, &limited);
  Result r = m.Cfg(args);
  setrlimit(RLIMIT_AS, &old);
  return r;
}

class LargeFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    m.AddProductPrinter("P");
    m.SetEnv("QARIXCFG_DEBUG", "1");
  }
  std::string File(const std::string& name) const { return m.ConfigDir("P") + "\\" + name; }

  Machine m;
};

TEST_F(LargeFiles, SettingsFileOfMillionsOfBlankLinesIsReadAndChanged) {
  {
    std::string ini = "[save]\r\n";
    for (int i = 0; i < 10 << 20; ++i) ini += "\r\n";
    m.Write(File("save.ini"), ini);
  }

  Result r = CfgInLittleMemory(m, {"P", "save.folder=C:\\big"});
  EXPECT_EQ(r.out, "Succeed: key=save.folder, value=C:\\big\n");
  EXPECT_EQ(r.exitCode, 0) << r.err.substr(0, 500);
  const std::string after = m.Read(File("save.ini")).value_or("");
  EXPECT_EQ(after.substr(0, 8), "[save]\r\n");
  EXPECT_NE(after.find("folder=C:\\big"), std::string::npos);

  r = CfgInLittleMemory(m, {"P", "-show"});
  EXPECT_EQ(r.exitCode, 1) << r.err.substr(0, 500);
  EXPECT_NE(r.out.find("save.folder=C:\\big"), std::string::npos);
}

// Made again where needed rather than kept: the test process stays small while a run
// under the limit is started.
std::string TooLargeIni() {
  std::string ini = "[save]\r\nfolder=C:\\kept\r\n";
  ini.append(std::size_t{65} << 20, ' ');
  return ini;
}

TEST_F(LargeFiles, SettingsFileTooLargeToReadIsNeitherReadNorChanged) {
  m.Write(File("save.ini"), TooLargeIni());

  Result r = CfgInLittleMemory(m, {"P", "save.folder=C:\\new"});
  EXPECT_EQ(r.out, "Failed: key=save.folder, value=C:\\new\n");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_TRUE(m.Read(File("save.ini")) == TooLargeIni());

  r = CfgInLittleMemory(m, {"P", "-show"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out.find("save.folder=C:\\kept"), std::string::npos);
  EXPECT_NE(r.err.find("save.ini skipped: file too large"), std::string::npos) << r.err;
}

// The template is replaced in the encoding its first bytes name; the report leaves out a
// text too large to print.
TEST_F(LargeFiles, SentinelTemplateOfAHundredMegabytesIsSkippedByTheReportAndReplaced) {
  std::string text = "\xFF\xFE";
  text.append(std::size_t{100} << 20, 'x');
  m.Write(File("sentineltemplate.txt"), text);
  text.clear();
  text.shrink_to_fit();

  Result r = CfgInLittleMemory(m, {"P", "-show"});
  EXPECT_EQ(r.exitCode, 1) << r.err.substr(0, 500);
  EXPECT_NE(r.out.find("save.folder="), std::string::npos);
  EXPECT_EQ(r.out.find("general.sentineltemplate="), std::string::npos);
  EXPECT_NE(r.err.find("sentineltemplate.txt skipped: file too large"), std::string::npos)
      << r.err.substr(0, 500);

  r = CfgInLittleMemory(m, {"P", "general.sentineltemplate=short"});
  EXPECT_EQ(r.out, "Succeed: key=general.sentineltemplate, value=short\n");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(m.Read(File("sentineltemplate.txt")), Bom16("short"));
}

TEST_F(LargeFiles, LargeEmailBodyIsReportedByItsStart) {
  m.Write(File("emailbody.txt"), "Dear reader," + std::string(std::size_t{100} << 20, ' '));
  const Result r = CfgInLittleMemory(m, {"P", "-show"});
  EXPECT_EQ(r.exitCode, 1) << r.err.substr(0, 500);
  EXPECT_NE(r.out.find("email.body=Dear reader," + std::string(247, ' ') + "\n"),
            std::string::npos);
}

}  // namespace
}  // namespace e2e
