// The diagnostic log's configuration rules and the bytes of an entry.
#include <gtest/gtest.h>

#include <map>

#include "diag/log.h"

namespace qarix {
namespace {

// Fills a LogConfig from the given file name and key values. Keys absent from the map read as 0.
// When ok is given, it receives FillLogConfig's result.
LogConfig Fill(const Text& logFile, const std::map<Text, std::int32_t>& keys, bool* ok = nullptr) {
  LogConfig config;
  config.components.fill(7);  // whatever was there before is cleared
  const bool result = FillLogConfig(config, logFile, [&keys](TextView key) {
    const auto it = keys.find(Text(key));
    return it == keys.end() ? 0 : it->second;
  });
  if (ok) *ok = result;
  return config;
}

TEST(Log, BareFileNameSwitchesLoggingOffEvenWhenEnabled) {
  bool ok = true;
  // FillLogConfig refuses a file name with no drive or directory: the mark stays unset, the file
  // name is emptied, and logging stays off even with enable set.
  const LogConfig config = Fill(u"  qarix.log ", {{u"enable", 1}, {u"ui", 1}}, &ok);
  EXPECT_FALSE(ok);
  EXPECT_NE(config.mark, kLogConfigValid);
  EXPECT_FALSE(IsLogOn(config, kLogUi));
  EXPECT_TRUE(config.logFile.empty());
  // A drive, a drive letter alone, a directory or a UNC share each make a path count as not bare.
  for (const char16_t* path : {u"C:\\logs\\q.log", u"d:q.log", u"logs/q.log", u"\\\\srv\\q.log"})
    EXPECT_FALSE(IsBareFileName(path));
}

TEST(Log, EnableSwitchesOnEveryComponentButTheUninstaller) {
  for (int uninstall : {0, 1}) {
    // The spaces around the log file are dropped. Enable overrides ui=0, while the uninstall key
    // has no effect either way.
    const LogConfig config =
        Fill(u" C:\\logs\\q.log ", {{u"enable", 1}, {u"uninstall", uninstall}, {u"ui", 0}});
    EXPECT_EQ(config.mark, kLogConfigValid);
    EXPECT_EQ(config.logFile, u"C:\\logs\\q.log");
    for (int c = kLogUi; c <= kLogSetup; ++c) EXPECT_EQ(config.components[c], 1);
    EXPECT_EQ(config.components[kLogUninstall], 0);
    EXPECT_EQ(config.components[6], 0);
  }
}

TEST(Log, PerComponentKeysCountOnlyWithoutEnable) {
  // Without enable, each key's value is copied as it stands, 5 and -1 included.
  const LogConfig config = Fill(u"", {{u"ui", 1}, {u"render", 0}, {u"qarixsrv", 5},
                                      {u"portmon", 0}, {u"setup", -1}, {u"uninstall", 1}});
  EXPECT_EQ(config.mark, kLogConfigValid);
  EXPECT_TRUE(config.logFile.empty());  // messages go to the debugger output
  const std::int32_t expected[] = {1, 0, 5, 0, -1, 1};
  for (int c = 0; c < 6; ++c) EXPECT_EQ(config.components[c], expected[c]);
  EXPECT_TRUE(IsLogOn(config, kLogUi));
  EXPECT_FALSE(IsLogOn(config, 6));  // beyond the named components nothing is logged

  EXPECT_FALSE(IsLogOn(Fill(u"C:\\q.log", {}), kLogUi));
}

TEST(Log, EntryIsStampedUtf16WithAMarkOnlyForANewFile) {
  // The FF FE mark comes first, then 9:05:07--- and the text, all as UTF-16 LE. That is 14
  // two-byte characters plus the mark, 30 bytes. Minutes and seconds take two digits; the hour
  // does not.
  EXPECT_EQ(LogEntryBytes({9, 5, 7}, u"Hi\r\n", true),
            std::string("\xFF\xFE" "9\0:\0" "0\0" "5\0:\0" "0\0" "7\0-\0-\0-\0H\0i\0\r\0\n\0", 30));
  // An existing file gets no mark: 23:59:00---x is 12 characters, 24 bytes.
  EXPECT_EQ(LogEntryBytes({23, 59, 0}, u"x", false),
            std::string("2\0" "3\0:\0" "5\0" "9\0:\0" "0\0" "0\0-\0-\0-\0x\0", 24));
}

}  // namespace
}  // namespace qarix
