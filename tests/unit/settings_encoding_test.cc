/*
 * Checks text-file encoding handling and the sentinel template file built on it.
 * DetectTextEncoding picks an encoding from a leading byte order mark, and EncodeText writes a
 * mark and the text in a given encoding. EncodingThatHolds decides when ANSI must give way to
 * UTF-16. The fixture's PathOf, Printer and ReadBytes let the sentinel template tests write
 * sentineltemplate.txt and read it back. They check that a write keeps or changes the file's
 * encoding as needed, and that a failed write leaves the old content.
 */
#include "settings/encoded_text_file.h"
#include "settings/sentinel_template.h"
#include "settings_test_machine.h"

namespace qarix {
namespace {

TEST(TextEncodingDetection, TheMarkDecides) {
  // Only a complete mark counts: EF BB BF is UTF-8, FF FE is UTF-16 LE and FE FF is UTF-16 BE. A
  // partial mark or plain text is ANSI.
  const struct {
    std::string bytes;
    TextEncoding encoding;
  } cases[] = {
      {"", TextEncoding::Ansi},
      {"\xFF", TextEncoding::Ansi},
      {"\xEF\xBB", TextEncoding::Ansi},
      {"\xEF\xBB\xBFx", TextEncoding::Utf8},
      {"\xFF\xFE", TextEncoding::Utf16Le},
      {"\xFE\xFF\x00x", TextEncoding::Utf16Be},
      {"plain", TextEncoding::Ansi},
  };
  for (const auto& c : cases) EXPECT_EQ(DetectTextEncoding(c.bytes), c.encoding) << c.bytes;
}

TEST(TextEncodingDetection, EncodeWritesTheMarkAndTheText) {
  const Text text = u"A\u00E9\u20AC";  // A, e acute, euro sign
  // ANSI has no mark and puts the euro sign at 0x80; each other encoding starts with its mark.
  EXPECT_EQ(EncodeText(text, TextEncoding::Ansi), "A\xE9\x80");
  EXPECT_EQ(EncodeText(text, TextEncoding::Utf8), "\xEF\xBB\xBF" "A\xC3\xA9\xE2\x82\xAC");
  EXPECT_EQ(EncodeText(text, TextEncoding::Utf16Le), std::string("\xFF\xFE" "A\0\xE9\0\xAC\x20", 8));
  EXPECT_EQ(EncodeText(text, TextEncoding::Utf16Be), std::string("\xFE\xFF\0A\0\xE9\x20\xAC", 8));
  // An empty text still gets the mark, while empty ANSI is no bytes at all.
  EXPECT_EQ(EncodeText(u"", TextEncoding::Utf16Be), "\xFE\xFF");
  EXPECT_EQ(EncodeText(u"", TextEncoding::Ansi), "");
}

// ANSI is switched to UTF-16 LE only when a character has no code-page byte. A question mark in
// the text stays ANSI, and other requested encodings come back as given.
TEST(TextEncodingDetection, AnsiThatWouldLoseCharactersBecomesUtf16) {
  EXPECT_EQ(EncodingThatHolds(u"caf\u00E9", TextEncoding::Ansi), TextEncoding::Ansi);
  EXPECT_EQ(EncodingThatHolds(u"\u65E5\u672C", TextEncoding::Ansi), TextEncoding::Utf16Le);
  EXPECT_EQ(EncodingThatHolds(u"\u65E5\u672C", TextEncoding::Utf8), TextEncoding::Utf8);
  EXPECT_EQ(EncodingThatHolds(u"?", TextEncoding::Ansi), TextEncoding::Ansi);
}

using SentinelTemplate = testing_support::SettingsMachine;

TEST_F(SentinelTemplate, ReadsEachEncoding) {
  const Text multi = u"line 1\r\nz\u00FC\u20AC";
  const struct {
    std::string bytes;
    Text text;
    TextEncoding encoding;
  } cases[] = {
      {"x", u"x", TextEncoding::Ansi},  // one byte: ANSI
      {std::string("z\xFC\x80 \0tail", 10), u"z\u00FC\u20AC ", TextEncoding::Ansi},
      {EncodeText(multi, TextEncoding::Utf8), multi, TextEncoding::Utf8},
      {EncodeText(multi, TextEncoding::Utf16Le), multi, TextEncoding::Utf16Le},
      {EncodeText(multi, TextEncoding::Utf16Be), multi, TextEncoding::Utf16Be},
      {"\xFF\xFE", u"", TextEncoding::Utf16Le},
  };
  ASSERT_TRUE(CreateDirectoryPath(PathOf(u"x"), true));
  // ANSI reading stops at the NUL, so tail is dropped in the second case. A file holding only the
  // FF FE mark reads as empty UTF-16 text.
  for (const auto& c : cases) {
    ASSERT_TRUE(platform::ReplaceWholeFile(PathOf(u"sentineltemplate.txt"), c.bytes));
    EncodedTextFile file;
    ASSERT_TRUE(ReadEncodedTextFile(PathOf(u"sentineltemplate.txt"), file));
    EXPECT_EQ(file.text, c.text);
    EXPECT_EQ(file.encoding, c.encoding);
    EXPECT_EQ(ReadSentinelTemplate(Printer()), c.text);
  }
  ASSERT_TRUE(platform::ReplaceWholeFile(PathOf(u"sentineltemplate.txt"), ""));
  // An empty file gives no template at all, unlike a file with only a mark, which gives empty
  // text.
  EXPECT_EQ(ReadSentinelTemplate(Printer()), std::nullopt);
  // A missing file counts as ANSI.
  EXPECT_EQ(GetTextFileEncoding(PathOf(u"missing.txt")), TextEncoding::Ansi);
}

TEST_F(SentinelTemplate, WritingKeepsTheFilesEncoding) {
  const Text value = u"%DocName% \u00E9";
  const struct {
    std::string before;  // "" : no file
    TextEncoding encoding;
  } cases[] = {
      {"", TextEncoding::Ansi},
      {"old text", TextEncoding::Ansi},
      {"\xEF\xBB\xBFold", TextEncoding::Utf8},
      {"\xFF\xFEo\0", TextEncoding::Utf16Le},
      {"\xFE\xFF\0o", TextEncoding::Utf16Be},
  };
  for (const auto& c : cases) {
    // Each case starts with no file; the folder and the file are made only when there is content
    // to put there.
    platform::RemoveFile(PathOf(u"sentineltemplate.txt"));
    if (!c.before.empty()) {
      ASSERT_TRUE(CreateDirectoryPath(PathOf(u"x"), true));
      ASSERT_TRUE(platform::ReplaceWholeFile(PathOf(u"sentineltemplate.txt"), c.before));
    }
    ASSERT_TRUE(WriteSentinelTemplate(Printer(), value));
    // The value fits the code page, so the write keeps the file's encoding, and no file at all
    // gives ANSI.
    EXPECT_EQ(ReadBytes(u"sentineltemplate.txt"), EncodeText(value, c.encoding));
  }
  // Only the mark is left of an empty value.
  ASSERT_TRUE(WriteSentinelTemplate(Printer(), u""));
  // The last case left a UTF-16 BE file, so only its mark remains.
  EXPECT_EQ(ReadBytes(u"sentineltemplate.txt"), "\xFE\xFF");
}

TEST_F(SentinelTemplate, NothingIsLostOrHalfWritten) {
  // The write of old leaves an ANSI file. The next value has characters the code page lacks, so
  // the file is rewritten as UTF-16 LE.
  ASSERT_TRUE(WriteSentinelTemplate(Printer(), u"old"));
  ASSERT_TRUE(WriteSentinelTemplate(Printer(), u"\u65E5\u672C"));  // not in the code page
  EXPECT_EQ(ReadBytes(u"sentineltemplate.txt"), EncodeText(u"\u65E5\u672C", TextEncoding::Utf16Le));

  ASSERT_TRUE(platform::SetReadOnly(PathOf(u"sentineltemplate.txt"), true));
  // With the file read-only the write fails, and the earlier text is still read back.
  EXPECT_FALSE(WriteSentinelTemplate(Printer(), u"new"));
  EXPECT_EQ(ReadSentinelTemplate(Printer()), u"\u65E5\u672C");
  // Read-only is cleared again so the file can be changed or removed after the test.
  platform::SetReadOnly(PathOf(u"sentineltemplate.txt"), false);
}

}  // namespace
}  // namespace qarix
