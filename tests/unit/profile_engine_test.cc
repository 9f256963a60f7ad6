/*
 * Checks the emulated profile engine against the INI rules it must follow. ParseProfile turns file
 * bytes into a ProfileDocument, which holds an encoding and the lines without their line ends. The
 * read functions ProfileString, ProfileValue, ProfileInt, ProfileSectionNames and
 * ProfileSectionEntries query that document; most of them take a buffer size in characters that
 * counts the terminating NULs. SetProfileString edits the lines in place and reports whether it
 * accepted the write, and SerializeProfile turns the document back into bytes. Many tests parse,
 * write, serialise and parse again, so each stage is checked as part of a round trip.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/emulated/profile_engine.h"
#include "platform/unicode.h"

namespace qarix::emulated {
namespace {

using Encoding = ProfileDocument::Encoding;
using Texts = std::vector<Text>;

// Shorthand for ParseProfile, so each case can start from file bytes.
ProfileDocument Doc(std::string_view bytes) { return ParseProfile(bytes); }

// A byte string literal that may hold NULs.
template <std::size_t N>
std::string Bytes(const char (&literal)[N]) {
  // N counts the literal's own terminating NUL. Dropping only that one keeps the embedded NULs,
  // where a string built from a plain const char* would stop at the first.
  return std::string(literal, N - 1);
}

// FF FE is the UTF-16 little-endian byte order mark, the mark ParseProfile uses to choose Utf16Le.
// The text follows as little-endian code units.
std::string Utf16File(std::u16string_view text) { return "\xFF\xFE" + TextToUtf16LeBytes(text); }

// What a write leaves in the file, starting from `bytes`.
std::string AfterWrite(std::string_view bytes, const Text& section, const Text& key,
                       const Text& value) {
  ProfileDocument document = ParseProfile(bytes);
  // A refused write is reported here, rather than being left to show up only in the byte
  // comparison.
  EXPECT_TRUE(SetProfileString(document, section, key, value));
  return SerializeProfile(document);
}

// --- Parsing and serialising -----------------------------------------------------------

TEST(ProfileParse, TellsTheEncodingByTheByteOrderMarkOnly) {
  // Only the FF FE mark selects UTF-16. The parsed lines keep neither the mark nor the CR LF ends.
  const auto unicode = Doc(Utf16File(u"[s]\r\nk=\u4E2D\r\n"));
  EXPECT_EQ(unicode.encoding, Encoding::Utf16Le);
  EXPECT_EQ(unicode.lines, (Texts{u"[s]", u"k=\u4E2D"}));

  const auto ansi = Doc("[s]\r\nk=\x80\xE9\r\n");  // Windows-1252: euro sign, e acute
  EXPECT_EQ(ansi.encoding, Encoding::Ansi);
  EXPECT_EQ(ansi.lines, (Texts{u"[s]", u"k=\u20AC\u00E9"}));

  // A UTF-8 mark is no mark here: its bytes are ANSI text of the first line.
  EXPECT_EQ(Doc("\xEF\xBB\xBF[s]").lines, (Texts{u"\u00EF\u00BB\u00BF[s]"}));
  // Empty input and a lone FF are too short for the two-byte mark, so both read as ANSI.
  EXPECT_EQ(Doc("").encoding, Encoding::Ansi);
  EXPECT_EQ(Doc("\xFF").encoding, Encoding::Ansi);
}

TEST(ProfileParse, SplitsLinesAtEveryKindOfLineEnd) {
  // CR LF, a lone LF and a lone CR each end a line, and a last line without an end still counts.
  EXPECT_EQ(Doc("a\r\nb\nc\rd").lines, (Texts{u"a", u"b", u"c", u"d"}));
  // LF followed by CR is two line ends, not one. After a, the CR LF, the LF and the CR yield three
  // empty lines before b.
  EXPECT_EQ(Doc("a\r\n\r\n\n\rb\r\n").lines, (Texts{u"a", u"", u"", u"", u"b"}));
  // A trailing line end adds no empty line after it. So one CR LF is a single empty line, and no
  // input is no lines at all.
  EXPECT_EQ(Doc("\r\n").lines, (Texts{u""}));
  EXPECT_TRUE(Doc("").lines.empty());
  // A mark with nothing after it gives a document with no lines.
  EXPECT_TRUE(Doc("\xFF\xFE").lines.empty());
}

TEST(ProfileParse, AnOddLastByteOfUnicodeTextIsACharacterOfItsOwn) {
  // Utf16File gives six bytes for k=ab. The odd seventh byte, c, is taken as a character of its
  // own rather than dropped, so the line reads k=abc.
  EXPECT_EQ(Doc(Utf16File(u"k=ab") + "c").lines, (Texts{u"k=abc"}));
}

TEST(ProfileSerialize, EndsEveryLineWithCrLfInTheDocumentsEncoding) {
  // Lone LF and CR ends become CR LF, and the last line gains one. The ANSI byte 0x80 is written
  // back as the same byte.
  EXPECT_EQ(SerializeProfile(Doc("[s]\nk=1\rz=\x80")), "[s]\r\nk=1\r\nz=\x80\r\n");
  EXPECT_EQ(SerializeProfile(Doc(Utf16File(u"[s]\nk=\u4E2D"))),
            Utf16File(u"[s]\r\nk=\u4E2D\r\n"));
  // An empty ANSI document serialises to nothing. An empty UTF-16 one still writes its mark, so it
  // parses back as UTF-16.
  EXPECT_EQ(SerializeProfile(ProfileDocument{}), "");
  EXPECT_EQ(SerializeProfile(ProfileDocument{Encoding::Utf16Le, {}}), "\xFF\xFE");
  // Bytes that mean nothing to the profile functions pass through unchanged.
  const std::string odd = Bytes("junk\0\x01\x7F\x81\x8D\x8F\x90\x9D\r\n[s\r\n");
  // Parsing and serialising must map each of these bytes, NUL included, to a character and back to
  // the same byte.
  EXPECT_EQ(SerializeProfile(Doc(odd)), odd);
}

// --- Single values ----------------------------------------------------------------------

TEST(ProfileString, ReadsValuesAsTheWindowsFunctionDoes) {
  // The file holds every header and value form the cases below probe. Its first line stands above
  // any header, and the section s appears twice, once spelled [S].
  const auto document = Doc(
      "top=before any section\r\n"
      "[s]\r\n"
      "dq=\"abc\"\r\n"
      "sq='abc'\r\n"
      "mixed=\"abc'\r\n"
      "lone=\"\r\n"
      "pair=\"\"\r\n"
      "inner=\"ab\"c\"\r\n"
      "padded=  \"x y\"  \r\n"
      "  Spaced Key \t=\t v w \t\r\n"
      "empty=\r\n"
      "noequals\r\n"
      ";comment=c\r\n"
      "dup=first\r\n"
      "DUP=second\r\n"
      "eq=a=b\r\n"
      "=nokey\r\n"
      "[other]\r\n"
      "dup=other\r\n"
      "[S]\r\n"
      "later=in the second [s]\r\n"
      "[ Trimmed ]\r\n"
      "k=trimmed\r\n"
      "   [indented] tail\r\n"
      "k=indented\r\n"
      "[a]b]\r\n"
      "k=last bracket\r\n"
      "[]\r\n"
      "k=empty name\r\n"
      "[open\r\n"
      "[\xC9T\xC9]\r\n"
      "k=latin\r\n");
  struct Case {
    Text section, key, expected;
  };
  // Together the cases show the read rules. Names compare without case and after spaces and tabs
  // are trimmed. One matching pair of quotes around a value comes off; other quotes stay. A line
  // without = is no entry, and a leading ; does not hide a key. The first of duplicate keys and
  // the first of duplicate sections win, and the value starts after the first =. A header is the
  // trimmed text between [ and the last ]; it may be indented and ignores what follows it, and a
  // line with no closing ] is no header.
  const Case cases[] = {
      {u"s", u"dq", u"abc"},
      {u"s", u"sq", u"abc"},
      {u"s", u"mixed", u"\"abc'"},
      {u"s", u"lone", u"\""},
      {u"s", u"pair", u""},
      {u"s", u"inner", u"ab\"c"},
      {u"s", u"padded", u"x y"},
      {u"s", u"spaced key", u"v w"},
      {u" S\t", u"\tSPACED KEY ", u"v w"},
      {u"s", u"empty", u""},
      {u"s", u"noequals", u"-"},
      {u"s", u";comment", u"c"},
      {u"s", u"dup", u"first"},
      {u"s", u"later", u"-"},  // only the first [s] counts
      {u"s", u"eq", u"a=b"},
      {u"s", u"", u"nokey"},
      {u"other", u"dup", u"other"},
      {u"trimmed", u"k", u"trimmed"},
      {u"indented", u"k", u"indented"},
      {u"a]b", u"k", u"last bracket"},
      {u"", u"k", u"empty name"},
      {u"", u"top", u"-"},  // lines above the first header are in no section
      {u"open", u"k", u"-"},
      {u"\u00E9t\u00E9", u"K", u"latin"},
      {u"missing", u"k", u"-"},
  };
  for (const auto& c : cases) {
    // The default "-" comes back whenever no entry matches, which tells a miss apart from an empty
    // value.
    EXPECT_EQ(ProfileString(document, c.section, c.key, u"-", 260), c.expected)
        << "[" << std::string(c.section.begin(), c.section.end()) << "] "
        << std::string(c.key.begin(), c.key.end());
  }
}

// The default goes through the same trimming, quote removal and cut as a value from the file:
// trailing spaces go, leading ones stay, and a buffer of 4 keeps 3 characters.
TEST(ProfileString, TreatsTheDefaultLikeAValue) {
  const auto document = Doc("[s]\r\n");
  EXPECT_EQ(ProfileString(document, u"s", u"k", u"corvaprinter50", 260), u"corvaprinter50");
  EXPECT_EQ(ProfileString(document, u"s", u"k", u"one two  ", 260), u"one two");
  EXPECT_EQ(ProfileString(document, u"s", u"k", u"  lead", 260), u"  lead");
  EXPECT_EQ(ProfileString(document, u"s", u"k", u"\"q\"", 260), u"q");
  EXPECT_EQ(ProfileString(document, u"s", u"k", u"default", 4), u"def");
  // With no lines at all the default is still returned, here empty.
  EXPECT_EQ(ProfileString(ProfileDocument{}, u"s", u"k", u"", 260), u"");
}

// A buffer of n characters returns at most n − 1 of them, leaving room for the terminator.
TEST(ProfileString, CutsValuesToTheBufferLessItsTerminator) {
  const Text long300(300, u'v');
  const Text exact259(259, u'q');
  const auto document = Doc("[s]\r\nlong=" + std::string(300, 'v') + "\r\nquoted=\"" +
                            std::string(259, 'q') + "\"\r\nshort=abcdef\r\n");
  // 300 v characters in a 260-character buffer come back as 259.
  EXPECT_EQ(ProfileString(document, u"s", u"long", u"", 260), long300.substr(0, 259));
  // Quotes come off before the cut: a quoted value of 259 characters fits whole.
  EXPECT_EQ(ProfileString(document, u"s", u"quoted", u"", 260), exact259);
  // The quotes come off before the cut, so 11 characters keep the first 10 q's.
  EXPECT_EQ(ProfileString(document, u"s", u"quoted", u"", 11), exact259.substr(0, 10));
  // Buffers of 0 and 1 leave no room for any character. From 7 upward the six-character value fits
  // whole.
  const std::pair<std::size_t, Text> cuts[] = {
      {0, u""}, {1, u""}, {2, u"a"}, {6, u"abcde"}, {7, u"abcdef"}, {8, u"abcdef"}};
  for (const auto& [chars, expected] : cuts)
    EXPECT_EQ(ProfileString(document, u"s", u"short", u"-", chars), expected) << chars;
}

TEST(ProfileString, ANulEndsANameOrAValue) {
  // NUL bytes survive parsing and then act as ends. The value of k stops at ab, the key n, NUL,
  // ame matches n, and the header [x, NUL, y] is the section x.
  const auto document = Doc(Bytes("[s]\r\nk=ab\0cd\r\nn\0ame=1\r\n[x\0y]\r\nz=2\r\n"));
  EXPECT_EQ(ProfileString(document, u"s", u"k", u"-", 260), u"ab");
  EXPECT_EQ(ProfileString(document, u"s", u"n", u"-", 260), u"1");
  EXPECT_EQ(ProfileString(document, u"x", u"z", u"-", 260), u"2");
}

// ProfileValue gives an optional. The quotes come off, and an empty value after = is empty text. A
// key without =, a missing key or a missing section gives no value.
TEST(ProfileValue, IsNoneWhenTheKeyHasNoValue) {
  const auto document = Doc("[s]\r\nk=\"v\"\r\nbare\r\nempty=\r\n");
  EXPECT_EQ(ProfileValue(document, u"s", u"k"), Text(u"v"));
  EXPECT_EQ(ProfileValue(document, u"s", u"empty"), Text());
  EXPECT_FALSE(ProfileValue(document, u"s", u"bare"));
  EXPECT_FALSE(ProfileValue(document, u"s", u"none"));
  EXPECT_FALSE(ProfileValue(document, u"none", u"k"));
}

TEST(ProfileInt, ReadsTheNumberAtTheStartOfTheValue) {
  struct Case {
    const char* value;  // nullptr: no such key
    std::int32_t expected;
  };
  // Quotes come off first, and an empty or missing value gives the fallback 77. Spaces before a
  // sign are skipped, but none may stand between the sign and the digits. Reading stops at the
  // first non-digit, and text without a leading number gives 0. Decimal values wrap modulo 2^32
  // into a signed result, e.g. 99999999999 − 23 × 4294967296 = 1215752191. A lower-case 0x, 0o or
  // 0b prefix reads hex, octal or binary; 010 stays decimal ten; a prefix without a valid digit
  // gives 0.
  const Case cases[] = {
      {nullptr, 77},
      {"", 77},
      {"\"\"", 77},
      {"12abc", 12},
      {" -5 ", -5},
      {"+7", 7},
      {"\"42\"", 42},
      {"abc", 0},
      {"-", 0},
      {"- 5", 0},
      {"1 2", 1},
      {"010", 10},
      {"4294967295", -1},
      {"4294967297", 1},
      {"-4294967297", -1},
      {"2147483648", INT32_MIN},
      {"99999999999", 1215752191},
      {"1234567890123456789012345678901234", 1849262357},  // the first 29 characters
      {"0x10", 16},
      {"0xfF", 255},
      {"-0x10", -16},
      {"0xFFFFFFFF", -1},
      {"0x100000001", 1},
      {"0o17", 15},
      {"0b101", 5},
      {"0X10", 0},
      {"0x", 0},
      {"0xG", 0},
      {"0b2", 0},
  };
  for (const auto& c : cases) {
    // A null value writes only the header, so k is absent rather than empty.
    const std::string file = c.value ? std::string("[s]\r\nk=") + c.value + "\r\n" : "[s]\r\n";
    EXPECT_EQ(ProfileInt(Doc(file), u"s", u"k", 77), c.expected) << (c.value ? c.value : "none");
  }
}

// --- Lists ------------------------------------------------------------------------------

TEST(ProfileSectionNames, ListsEveryNamedHeaderInFileOrder) {
  // Header names are listed trimmed and in file order. Lines before the first header, the empty
  // name [] and the unclosed [open are left out, and names that differ only in case are both
  // listed.
  const auto document = Doc("k=0\r\n[ one ]\r\n[two]x\r\n[]\r\n[open\r\n[One]\r\n  [three]\r\n");
  EXPECT_EQ(ProfileSectionNames(document, 260), (Texts{u"one", u"two", u"One", u"three"}));
  EXPECT_TRUE(ProfileSectionNames(ProfileDocument{}, 260).empty());
}

TEST(ProfileSectionNames, CutsTheNameThatReachesTheEndOfTheBuffer) {
  const auto document = Doc("[abc]\r\n[defg]\r\n[hi]\r\n");
  // Each whole name costs its length plus a NUL, and the list keeps one final NUL. The name that
  // would overrun is cut to leave room for its own NUL and the final one. With 7 characters, abc
  // takes 4 and leaves 3 for d and two NULs. With 11, abc and defg take 9, and the 2 left cannot
  // hold any of hi.
  const std::pair<std::size_t, Texts> cuts[] = {
      {0, {}},
      {2, {}},
      {3, {u"a"}},
      {5, {u"abc"}},
      {6, {u"abc"}},
      {7, {u"abc", u"d"}},
      {10, {u"abc", u"defg"}},
      {11, {u"abc", u"defg"}},
      {12, {u"abc", u"defg", u"h"}},
      {14, {u"abc", u"defg", u"hi"}},
  };
  for (const auto& [chars, expected] : cuts)
    EXPECT_EQ(ProfileSectionNames(document, chars), expected) << chars;
}

TEST(ProfileSectionNames, A260CharacterBufferHoldsWhatFitsOf30Names) {
  std::string file;
  Texts all;
  for (int i = 0; i < 30; ++i) {
    const std::string name = "section_" + std::to_string(100 + i);  // 11 characters
    file += "[" + name + "]\r\n";
    all.emplace_back(name.begin(), name.end());
  }
  // 21 names take 252 characters; the 22nd has 7 left: 6 of its characters and a NUL.
  Texts expected(all.begin(), all.begin() + 21);
  expected.push_back(all[21].substr(0, 6));
  EXPECT_EQ(ProfileSectionNames(Doc(file), 260), expected);
}

TEST(ProfileSectionEntries, ListsTheFirstSectionsEntriesAsTheyStand) {
  const auto document = Doc(
      "[s]\r\n"
      "  a  =  \"quoted\"  \r\n"
      "\r\n"
      ";comment=1\r\n"
      "; another\r\n"
      "#hash=2\r\n"
      "bare\r\n"
      "=nokey\r\n"
      "empty=\r\n"
      "a=duplicate\r\n"
      "[t]\r\n"
      "x=1\r\n"
      "[S]\r\n"
      "b=second s\r\n"
      "[empty]\r\n");
  // Entries come back trimmed around key and value, with their quotes kept. Blank lines and lines
  // starting with ; are dropped. A # line, a bare key, an empty key or value and a repeated key
  // are all kept. Only the first section matching S without case is read, so b from the later [S]
  // is missing.
  EXPECT_EQ(ProfileSectionEntries(document, u"S", 1024),
            (Texts{u"a=\"quoted\"", u"#hash=2", u"bare", u"=nokey", u"empty=", u"a=duplicate"}));
  EXPECT_EQ(ProfileSectionEntries(document, u"t", 1024), (Texts{u"x=1"}));
  // An empty section and a missing section both give an empty list.
  EXPECT_TRUE(ProfileSectionEntries(document, u"empty", 1024).empty());
  EXPECT_TRUE(ProfileSectionEntries(document, u"missing", 1024).empty());
}

TEST(ProfileSectionEntries, CutsTheEntryThatReachesTheEndOfTheBuffer) {
  const auto document = Doc("[s]\r\nab=cd\r\nnoeq\r\nef=gh\r\n");
  // The cost rule is the same as for names, counting each entry in its key=value form. With 9
  // characters, ab=cd and its NUL take 6, and n takes 3 with its two NULs.
  const std::pair<std::size_t, Texts> cuts[] = {
      {0, {}},
      {2, {}},
      {3, {u"a"}},
      {4, {u"ab"}},
      {5, {u"ab="}},
      {6, {u"ab=c"}},
      {7, {u"ab=cd"}},
      {8, {u"ab=cd"}},
      {9, {u"ab=cd", u"n"}},
      {12, {u"ab=cd", u"noeq"}},
      {14, {u"ab=cd", u"noeq", u"e"}},
      {16, {u"ab=cd", u"noeq", u"ef="}},
      {17, {u"ab=cd", u"noeq", u"ef=g"}},
      {18, {u"ab=cd", u"noeq", u"ef=gh"}},
  };
  for (const auto& [chars, expected] : cuts)
    EXPECT_EQ(ProfileSectionEntries(document, u"s", chars), expected) << chars;
}

TEST(ProfileSectionEntries, A1024CharacterBufferHoldsWhatFitsOfALongSection) {
  std::string file = "[s]\r\n";
  Texts all;
  for (int i = 0; i < 40; ++i) {
    const std::string entry = "key" + std::to_string(10 + i) + "=" + std::string(20, 'v');
    file += entry + "\r\n";  // 26 characters each
    all.emplace_back(entry.begin(), entry.end());
  }
  // 37 entries take 999 characters; the 38th gets the 25 left but its own NUL and the
  // list's final one.
  Texts expected(all.begin(), all.begin() + 37);
  expected.push_back(all[37].substr(0, 23));
  EXPECT_EQ(ProfileSectionEntries(Doc(file), u"s", 1024), expected);
}

// --- Writes -----------------------------------------------------------------------------

TEST(SetProfileString, ReplacesTheFirstMatchingKeyAndLeavesEveryOtherLine) {
  const std::string before =
      "; settings\r\n"
      "[s]\r\n"
      "  Folder  =  old  \r\n"
      "\tother = 1\r\n"
      "\r\n"
      "folder=duplicate\r\n"
      "[S]\r\n"
      "folder=second section\r\n";
  // The first key matching FOLDER without case, in the first section matching S, is rewritten as
  // that one line without its padding. The later folder line and the second [S] stay as they were.
  EXPECT_EQ(AfterWrite(before, u"S", u"FOLDER", u"C:\\new"),
            "; settings\r\n"
            "[s]\r\n"
            "Folder=C:\\new\r\n"  // the file's spelling of the key stays
            "\tother = 1\r\n"
            "\r\n"
            "folder=duplicate\r\n"
            "[S]\r\n"
            "folder=second section\r\n");
}

TEST(SetProfileString, WritingTheSameValueChangesNothing) {
  // The value is compared after trimming, so writing an equal value leaves even the padded line
  // untouched.
  ProfileDocument document = Doc("[s]\r\n  k  =  same  \r\n");
  const auto lines = document.lines;
  EXPECT_TRUE(SetProfileString(document, u"s", u"k", u"same"));
  EXPECT_EQ(document.lines, lines);
}

TEST(SetProfileString, AddsAKeyAfterTheSectionsLastLineBeforeItsTrailingBlankLines) {
  // The new key goes after the last non-blank line of [s], here the comment ;note, and ahead of
  // the blank lines before [t].
  EXPECT_EQ(AfterWrite("[s]\r\na=1\r\n;note\r\n\r\n\r\n[t]\r\nb=2\r\n", u"s", u"new", u"v"),
            "[s]\r\na=1\r\n;note\r\nnew=v\r\n\r\n\r\n[t]\r\nb=2\r\n");
  // A section whose only lines are blank gets the key right after its header.
  EXPECT_EQ(AfterWrite("[s]\r\n\r\n[t]\r\n", u"s", u"new", u"v"), "[s]\r\nnew=v\r\n\r\n[t]\r\n");
  // The missing line end after a=1 is added by serialisation.
  EXPECT_EQ(AfterWrite("[s]\r\na=1", u"s", u"new", u"v"), "[s]\r\na=1\r\nnew=v\r\n");
  // A bare key line counts as the match and gains =v; no second line is added.
  EXPECT_EQ(AfterWrite("[s]\r\nbare\r\n", u"s", u"bare", u"v"), "[s]\r\nbare=v\r\n");
}

TEST(SetProfileString, AppendsAMissingSectionAtTheEnd) {
  // A missing section is appended after the last line, with its header and the key.
  EXPECT_EQ(AfterWrite("[s]\r\na=1", u"t", u"k", u"v"), "[s]\r\na=1\r\n[t]\r\nk=v\r\n");
  // Trailing blank lines stay in front of the new section.
  EXPECT_EQ(AfterWrite("[s]\r\na=1\r\n\r\n", u"t", u"k", u"v"),
            "[s]\r\na=1\r\n\r\n[t]\r\nk=v\r\n");
  // "[s" is no header, so [s] is still missing.
  EXPECT_EQ(AfterWrite("[s\r\nk=1\r\n", u"s", u"k", u"2"), "[s\r\nk=1\r\n[s]\r\nk=2\r\n");
  // k=top lies above any header, so writing to the empty section name appends a [] header instead
  // of using that line.
  EXPECT_EQ(AfterWrite("k=top\r\n", u"", u"k", u"v"), "k=top\r\n[]\r\nk=v\r\n");
}

TEST(SetProfileString, NewDocumentsAndEncodings) {
  // An empty document has no mark, so the new file is ANSI.
  EXPECT_EQ(AfterWrite("", u"sec", u"key", u"val"), "[sec]\r\nkey=val\r\n");
  // The mark alone keeps the document UTF-16, so the result carries the mark and UTF-16 text.
  EXPECT_EQ(AfterWrite("\xFF\xFE", u"sec", u"key", u"val"), Utf16File(u"[sec]\r\nkey=val\r\n"));
  EXPECT_EQ(AfterWrite(Utf16File(u"[s]\nk=1\n"), u"s", u"k", u"\u00E9\u4E2D"),
            Utf16File(u"[s]\r\nk=\u00E9\u4E2D\r\n"));
  // In an ANSI document the euro sign and e acute become the code-page bytes 0x80 and 0xE9.
  EXPECT_EQ(AfterWrite("[s]\nk=1\n", u"s", u"k", u"\u20AC\u00E9"), "[s]\r\nk=\x80\xE9\r\n");
  // Section and key are trimmed on both sides but the value only at its start, so its trailing
  // spaces are written.
  EXPECT_EQ(AfterWrite("", u"  s  ", u"  k  ", u"  v  "), "[s]\r\nk=v  \r\n");
  // An empty value is written as k= and does not remove the key.
  EXPECT_EQ(AfterWrite("[s]\r\nk=1\r\n", u"s", u"k", u""), "[s]\r\nk=\r\n");
}

// A document whose encoding differs from the text it was read from (a caller may switch
// it) still stores and serialises every character it is given.
TEST(SetProfileString, KeepsEveryCharacterWhenTheEncodingIsSwitched) {
  // The document is parsed as ANSI and then switched to UTF-16. The é read from byte 0xE9 is
  // written back as UTF-16 along with the new characters.
  ProfileDocument unicode = Doc("[s]\r\nk=\xE9\r\n[t]\r\nz=1\r\n");
  unicode.encoding = Encoding::Utf16Le;
  ASSERT_TRUE(SetProfileString(unicode, u"s", u"k", u"\u4E2D"));
  ASSERT_TRUE(SetProfileString(unicode, u"t", u"y", u"\u00E9"));
  EXPECT_EQ(SerializeProfile(unicode), Utf16File(u"[s]\r\nk=\u4E2D\r\n[t]\r\nz=1\r\ny=\u00E9\r\n"));
  // Lines parsed before the switch still read as before.
  EXPECT_EQ(ProfileString(unicode, u"t", u"z", u"", 260), u"1");

  // The document is built directly, with no parse, so its encoding alone decides the bytes
  // serialised.
  ProfileDocument ansi{Encoding::Ansi, {u"[s]", u"k=1"}};
  ASSERT_TRUE(SetProfileString(ansi, u"s", u"k", u"\u20AC"));
  EXPECT_EQ(SerializeProfile(ansi), "[s]\r\nk=\x80\r\n");
}

TEST(SetProfileString, RefusesWhatWouldNotReadBackAsWritten) {
  struct Case {
    Encoding encoding;
    Text section, key, value;
  };
  // Each row would not read back as written: a line break or NUL in any part, = inside the key, an
  // empty or blank key, a key starting with [ on a line that would end in ], or, in an ANSI
  // document, a character the code page lacks. The last row is UTF-16 and shows that line breaks
  // are refused there too.
  const Case cases[] = {
      {Encoding::Ansi, u"s", u"k", u"a\r\nb=2"},
      {Encoding::Ansi, u"s", u"k", u"a\rb"},
      {Encoding::Ansi, u"s", u"k", Text(u"a\0b", 3)},
      {Encoding::Ansi, u"s\nt", u"k", u"v"},
      {Encoding::Ansi, u"s", u"a=b", u"v"},
      {Encoding::Ansi, u"s", u"", u"v"},
      {Encoding::Ansi, u"s", u"  ", u"v"},
      {Encoding::Ansi, u"s", u"[x", u"a]"},
      {Encoding::Ansi, u"s", u"k", u"\u4E2D"},
      {Encoding::Ansi, u"\u0100", u"k", u"v"},
      {Encoding::Utf16Le, u"s", u"k", u"a\nb"},
  };
  for (const auto& c : cases) {
    ProfileDocument document{c.encoding, {u"[s]", u"k=1"}};
    EXPECT_FALSE(SetProfileString(document, c.section, c.key, c.value))
        << std::string(c.value.begin(), c.value.end());
    // A refused write leaves every line untouched.
    EXPECT_EQ(document.lines, (Texts{u"[s]", u"k=1"}));
  }
  ProfileDocument unicode{Encoding::Utf16Le, {}};
  // The same non-ANSI characters are accepted once the document is UTF-16.
  EXPECT_TRUE(SetProfileString(unicode, u"\u0100", u"k", u"\u4E2D"));
  ProfileDocument odd{Encoding::Ansi, {}};
  // A ] in the section name, a ; before the key and brackets around the value do not stop a write,
  // and all of them read back unchanged.
  EXPECT_TRUE(SetProfileString(odd, u"a]", u";k", u"[x]"));
  EXPECT_EQ(ProfileString(odd, u"a]", u";k", u"", 260), u"[x]");
}

TEST(SetProfileString, WritesReadBack) {
  // The document starts from the mark alone, so everything is written as UTF-16.
  ProfileDocument document = Doc("\xFF\xFE");
  // FOLDER replaces folder rather than adding a key, and the leading space of the scale value is
  // not kept.
  const std::pair<Text, Text> writes[] = {
      {u"folder", u"C:\\Users\\A\\Documents"}, {u"count", u"-12"},  {u"scale", u" 1.0000"},
      {u"name", u"\"quoted\" inside"},          {u"FOLDER", u"D:\\x"}, {u"empty", u""},
  };
  for (const auto& [key, value] : writes) ASSERT_TRUE(SetProfileString(document, u"save", key, value));
  const auto reread = Doc(SerializeProfile(document));
  EXPECT_EQ(ProfileString(reread, u"save", u"folder", u"", 260), u"D:\\x");
  EXPECT_EQ(ProfileInt(reread, u"save", u"count", 0), -12);
  EXPECT_EQ(ProfileString(reread, u"save", u"scale", u"", 260), u"1.0000");
  // A quote at the start with none at the end is no matching pair, so the value comes back whole.
  EXPECT_EQ(ProfileString(reread, u"save", u"name", u"", 260), u"\"quoted\" inside");
  // The list keeps the key spelled folder as it was first written, and it keeps empty= as well.
  EXPECT_EQ(ProfileSectionEntries(reread, u"save", 1024),
            (Texts{u"folder=D:\\x", u"count=-12", u"scale=1.0000", u"name=\"quoted\" inside",
                   u"empty="}));
}

// --- Bad input --------------------------------------------------------------------------

TEST(ProfileEngine, HugeLinesAreReadAndCut) {
  // Holds a 100000-character value and a 100000-character section name.
  const std::string big = "[s]\r\nk=" + std::string(100000, 'v') + "\r\n[" +
                          std::string(100000, 'n') + "]\r\nz=1\r\n";
  ProfileDocument document = Doc(big);
  // Reads are cut by buffer size whatever the line length. A 260 buffer gives 259 characters. A
  // 1024 buffer gives k= and 1020 value characters, with two NULs. The names list in 260 gives s
  // and its NUL, then 256 name characters.
  EXPECT_EQ(ProfileString(document, u"s", u"k", u"", 260), Text(259, u'v'));
  EXPECT_EQ(ProfileSectionEntries(document, u"s", 1024), (Texts{u"k=" + Text(1020, u'v')}));
  EXPECT_EQ(ProfileSectionNames(document, 260), (Texts{u"s", Text(256, u'n')}));
  ASSERT_TRUE(SetProfileString(document, u"s", u"k", u"short"));
  // Replacing the long value with short shrinks the bytes by 100000 − 5; everything else
  // serialises as it came in.
  EXPECT_EQ(SerializeProfile(document).size(), big.size() - 100000 + 5);
}

TEST(ProfileEngine, SurvivesArbitraryBytes) {
  // A fixed seed makes every run see the same bytes.
  std::uint32_t seed = 12345;
  const auto next = [&seed] {
    // A linear congruential step. The char conversion keeps the low byte of seed >> 16, i.e. bits
    // 16 to 23 of the state.
    seed = seed * 1103515245u + 12345u;
    return static_cast<char>(seed >> 16);
  };
  // These are the bytes that matter to the parser — brackets, =, ;, quotes, blanks, line ends, NUL
  // and the mark bytes — plus k and s, so sections and keys can match.
  const std::string alphabet = Bytes("[]=;\"' \t\r\nkK\0\xFF\xFEs");
  for (int round = 0; round < 200; ++round) {
    // Odd rounds start with the UTF-16 mark.
    std::string bytes = round % 2 ? "\xFF\xFE" : "";
    // The length grows with the round, from 0 up to 255 + 199 bytes.
    const int length = static_cast<int>(static_cast<unsigned char>(next())) + round;
    for (int i = 0; i < length; ++i)
      bytes.push_back(round % 3 ? alphabet[static_cast<unsigned char>(next()) % alphabet.size()] : next());
    ProfileDocument document = ParseProfile(bytes);
    // Reads at tiny and ordinary buffer sizes must run to completion; their results are not
    // checked.
    for (const std::size_t chars : {0, 1, 2, 3, 7, 260, 1024}) {
      ProfileSectionNames(document, chars);
      ProfileSectionEntries(document, u"s", chars);
      ProfileString(document, u"s", u"k", u"d", chars);
    }
    ProfileInt(document, u"s", u"k", 5);
    SetProfileString(document, u"s", u"k", u"v");
    // Whatever the input, after the write the key must read back as v from the reparsed bytes.
    EXPECT_EQ(ProfileString(ParseProfile(SerializeProfile(document)), u"s", u"k", u"", 260), u"v");
  }
}

}  // namespace
}  // namespace qarix::emulated
