#include <gtest/gtest.h>

#include "cli/command_line.h"
#include "platform/unicode.h"

namespace qarix {
namespace {

TEST(JoinArguments, JoinsWithBlanksTurnsQuotesIntoBlanksAndTrims) {
  struct Case {
    std::vector<Text> args;
    Text expected;
  };
  const Case cases[] = {
      {{}, u""},
      {{u"RID Izavo Virurir", u"save.folder=c:\\temp"}, u"RID Izavo Virurir save.folder=c:\\temp"},
      {{u"\"RID\"", u"-show"}, u"RID  -show"},
      {{u"  P  ", u" "}, u"P"},
      {{u"\"\""}, u""},
      {{u"a\"b"}, u"a b"},
  };
  for (const Case& c : cases) EXPECT_EQ(JoinArguments(c.args), c.expected);
}

TEST(JoinArguments, NeverCutsALongLine) {
  // The caller refuses an over-long line; a silently cut one would change its meaning.
  const Text line = JoinArguments({Text(200, u'p'), Text(100, u'v')});
  EXPECT_EQ(line.size(), 301u);
  EXPECT_GT(line.size(), kMaxCommandLine);
}

TEST(Switches, AreFoundAnywhereWithoutRegardToCase) {
  EXPECT_TRUE(HasSwitch(u"P app.parameters=-help", u"-help"));
  EXPECT_TRUE(HasSwitch(u"P -HELP", u"-help"));
  EXPECT_TRUE(HasSwitch(u"My-Showroom", u"-show"));
  EXPECT_TRUE(HasSwitch(u"-examples", u"-example"));
  EXPECT_FALSE(HasSwitch(u"P help", u"-help"));
  EXPECT_FALSE(HasSwitch(u"", u"-help"));
}

TEST(Switches, TakeSwitchRemovesEveryOccurrenceAndClosesTheGap) {
  Text line = u"P image.fileformat=1 -SILENT";
  EXPECT_TRUE(TakeSwitch(line, u"-silent"));
  EXPECT_EQ(line, u"P image.fileformat=1 ");

  line = u"-show P -Show save.folder=a-showb";
  EXPECT_TRUE(TakeSwitch(line, u"-show"));
  EXPECT_EQ(line, u" P  save.folder=ab");

  line = u"P save.folder=x";
  EXPECT_FALSE(TakeSwitch(line, u"-setdefault"));
  EXPECT_EQ(line, u"P save.folder=x");
}

TEST(SplitKeyValue, FollowsTheLastEqualsTheLastDotAndTheLastBlank) {
  struct Case {
    Text line;
    bool found;
    Text printer, keyword, value;  // printer: the line after the call
  };
  const Case cases[] = {
      {u"RID Izavo Virurir save.folder=c:\\temp", true, u"RID Izavo Virurir", u"save.folder",
       u"c:\\temp"},
      {u"save.folder=c:\\temp", true, u"", u"save.folder", u"c:\\temp"},
      {u"Printer v1.2 image.fileformat=2", true, u"Printer v1.2", u"image.fileformat", u"2"},
      {u"P save.folder = c:\\my dir.x ", true, u"P", u"save.folder", u"c:\\my dir.x"},
      {u"P save.folder=", true, u"P", u"save.folder", u""},
      // A value cannot hold "=": the keyword runs up to the last one.
      {u"P app.parameters=a=b", true, u"P", u"app.parameters=a", u"b"},
      // Without a blank before the dot the whole front is the keyword.
      {u"My.Printer x=1", true, u"", u"My.Printer x", u"1"},
      {u"P .x=1", true, u"P", u".x", u"1"},
      // No dot before the "=": no pair, but the line stays cut at the "=".
      {u"P foo=bar", false, u"P foo", u"", u""},
      {u"P a=b", false, u"P a", u"", u""},
      {u".abc=1", false, u".abc", u"", u""},
      // Too short, or "=" only at the very front: the line is left alone.
      {u"a=b", false, u"a=b", u"", u""},
      {u"=abcd", false, u"=abcd", u"", u""},
      {u"P -show", false, u"P -show", u"", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf16ToUtf8(c.line));
    Text line = c.line, keyword = u"old", value = u"old";
    EXPECT_EQ(SplitKeyValue(line, keyword, value), c.found);
    EXPECT_EQ(line, c.printer);
    if (c.found) {
      EXPECT_EQ(keyword, c.keyword);
      EXPECT_EQ(value, c.value);
    } else {
      EXPECT_EQ(keyword, u"");
    }
  }
}

}  // namespace
}  // namespace qarix
