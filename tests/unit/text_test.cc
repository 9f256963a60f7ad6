/*
 * Pins the text helpers: bounding text to a capacity, ASCII-only case-insensitive search and
 * replace, integer parsing that wraps instead of failing, printf-style formatting, trimming of
 * spaces, and conversion between UTF-8, UTF-16 and little-endian bytes, including how invalid
 * input is replaced.
 */
#include <gtest/gtest.h>

#include "base/text.h"
#include "platform/unicode.h"

namespace qarix {
namespace {

TEST(Text, BoundedKeepsAtMostCapacityMinusOneCharacters) {
  // With no capacity given, 300 characters shrink to 259, which points to a default capacity of
  // 260 under the capacity-minus-one rule.
  EXPECT_EQ(Bounded(Text(300, u'x')).size(), 259u);
  EXPECT_EQ(Bounded(u"abc", 3), u"ab");
  // An embedded NUL ends the text as in a C string, so "ab\0cd" keeps only "ab".
  EXPECT_EQ(Bounded(Text(u"ab\0cd", 5)), u"ab");
  EXPECT_EQ(Bounded(u"abc", 0), u"");
}

TEST(Text, FindNoCaseFoldsOnlyAsciiLettersAndSeesTheFirst259Characters) {
  // "Print " is six characters, so the match starts at index 6.
  EXPECT_EQ(FindNoCase(u"Print -SHOW now", u"-show"), 6u);
  EXPECT_FALSE(FindNoCase(u"\u00C9t\u00E9", u"\u00E9t\u00E9"));  // É is not folded
  // An empty text or an empty pattern never gives a match.
  EXPECT_FALSE(FindNoCase(u"", u"a"));
  EXPECT_FALSE(FindNoCase(u"a", u""));
  const Text longText = Text(259, u'a') + u"-help";
  EXPECT_FALSE(FindNoCase(longText, u"-help"));
  // With 254 leading characters, "-help" ends exactly at the 259th character and is still seen.
  // With 259 leading characters it lies wholly past the limit.
  EXPECT_TRUE(FindNoCase(Text(254, u'a') + u"-help", u"-help"));
}

TEST(Text, ReplaceAllNoCaseRemovesEveryOccurrenceWithinCapacity) {
  struct Case {
    Text text, pattern, replacement;
    std::size_t capacity;
    Text expected;
  };
  const Case cases[] = {
      {u"P -Silent x=1 -SILENT", u"-silent", u"", 260, u"P  x=1 "},
      {u"aaa", u"a", u"bb", 260, u"bbbbbb"},
      {u"aaa", u"a", u"bb", 6, u"bbbba"},  // the third would reach 6: it stays
      {u"abc", u"", u"x", 260, u"abc"},
      {u"abc", u"abcd", u"", 260, u"abc"},
      {u"xAx", u"a", u"aa", 0, u"xaax"},  // capacity 0: length + 2
  };
  for (const auto& c : cases) {
    Text text = c.text;
    ReplaceAllNoCase(text, c.pattern, c.replacement, c.capacity);
    EXPECT_EQ(text, c.expected) << Utf16ToUtf8(c.text);
  }
}

TEST(Text, ParseIntReadsLikeWtoi) {
  struct Case {
    Text text;
    std::int32_t expected;
  };
  // Parsing skips leading blanks, reads an optional sign followed directly by digits and stops at
  // the first non-digit. Values outside int32 wrap modulo 2^32, so 4294967295 gives -1 and
  // 2147483648 gives INT32_MIN.
  const Case cases[] = {
      {u"42", 42},         {u"  -7x", -7},       {u"+3", 3},          {u"abc", 0},
      {u"", 0},            {u"\t 12 34", 12},    {u"4294967295", -1}, {u"2147483648", INT32_MIN},
      {u"- 5", 0},         {u"1,5", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseInt(c.text), c.expected) << Utf16ToUtf8(c.text);
}

TEST(Text, FormatFollowsPrintf) {
  EXPECT_EQ(Format(u"key=%s, value=%s", {Text(u"a.b"), Text(u"c")}), u"key=a.b, value=c");
  EXPECT_EQ(Format(u"%7.4f", {1.0}), u" 1.0000");
  EXPECT_EQ(Format(u"%4.2f", {1.5f}), u"1.50");
  EXPECT_EQ(Format(u"%d:%02d:%02d---", {9, 5, 7}), u"9:05:07---");
  EXPECT_EQ(Format(u"dmFields=0x%X", {0x2C03}), u"dmFields=0x2C03");
  // %u shows -1 as its 32-bit unsigned pattern.
  EXPECT_EQ(Format(u"%u", {-1}), u"4294967295");
  EXPECT_EQ(Format(u"100%% %s", {Text(u"\u00E9")}), u"100% \u00E9");
  EXPECT_EQ(Format(u"%d.%02d.%d", {6, 1, 7601}), u"6.01.7601");
}

TEST(Text, TrimBlanksRemovesSpacesOnly) {
  EXPECT_EQ(TrimBlanks(u"  a b  "), u"a b");
  EXPECT_EQ(TrimBlanks(u"   "), u"");
  // Only spaces are trimmed, so tabs at either end remain.
  EXPECT_EQ(TrimBlanks(u"\ta\t"), u"\ta\t");
}

TEST(Unicode, Utf8RoundTripAndInvalidInput) {
  const Text text = u"a\u00E9\u20AC\U0001F600";
  EXPECT_EQ(Utf8ToUtf16(Utf16ToUtf8(text)), text);
  EXPECT_EQ(Utf8ToUtf16("\xC3"), u"\uFFFD");
  EXPECT_EQ(Utf8ToUtf16("\xED\xA0\x80"), u"\uFFFD");  // an encoded surrogate
  EXPECT_EQ(Utf16ToUtf8(Text(1, char16_t(0xD800))), "\xEF\xBF\xBD");
  // The odd trailing byte still becomes a character, so three bytes give "AB". The euro sign
  // U+20AC comes out low byte first as AC 20.
  EXPECT_EQ(Utf16LeBytesToText(std::string("A\0B", 3)), u"AB");
  EXPECT_EQ(TextToUtf16LeBytes(u"\u20AC"), std::string("\xAC\x20", 2));
}

}  // namespace
}  // namespace qarix
