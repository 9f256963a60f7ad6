/*
 * Lists conformance cases for reading and writing INI-style profile files, and checks what one
 * call did against its case. Each case holds a file's starting bytes (nullopt for no file), one
 * call built by Names, Section, String, Int or Write, and the expected result. A write case also
 * holds the bytes expected afterwards. List results are compared as JoinedList text, and Int and
 * write results as decimal text. Optional wine fields replace the expectation on Wine, and the
 * differs texts say why a target departs. Runs decides whether a case applies to a target, and
 * CheckProfileCase returns an empty string when the observation matches.
 */
#include "profile_cases.h"

#include <cstdio>
#include <string_view>
#include <type_traits>
#include <utility>

namespace qarix::conformance {

using namespace std::string_literals;

// A names read needs only the buffer size; the section, key and text slots stay empty and the
// integer fallback 0.
ProfileCall Names(unsigned bufferChars) {
  return {ProfileCall::Kind::SectionNames, {}, {}, {}, bufferChars, 0};
}
ProfileCall Section(std::u16string section, unsigned bufferChars) {
  return {ProfileCall::Kind::Section, std::move(section), {}, {}, bufferChars, 0};
}
ProfileCall String(std::u16string section, std::u16string key, std::u16string fallback,
                   unsigned bufferChars) {
  return {ProfileCall::Kind::String, std::move(section), std::move(key), std::move(fallback),
          bufferChars, 0};
}
// Int takes no buffer, so bufferChars is 0, and its fallback goes in the last field rather than
// the text slot.
ProfileCall Int(std::u16string section, std::u16string key, int fallback) {
  return {ProfileCall::Kind::Int, std::move(section), std::move(key), {}, 0, fallback};
}
// The value to write travels in the slot String uses for its fallback text; the buffer size and
// integer fallback stay 0.
ProfileCall Write(std::u16string section, std::u16string key, std::u16string value) {
  return {ProfileCall::Kind::Write, std::move(section), std::move(key), std::move(value), 0, 0};
}

// Every item is followed by |, the last included, so {"a","b"} gives "a|b|". An empty list gives
// an empty string, while a list of one empty item would give "|".
std::u16string JoinedList(const std::vector<std::u16string>& items) {
  std::u16string joined;
  for (const auto& item : items) joined += item + u"|";
  return joined;
}

namespace {

// Writes the FF FE byte-order mark, then each UTF-16 code unit low byte first, so u"k" becomes FF
// FE 6B 00. Surrogate pairs in the input are written unit by unit as they stand.
std::string Utf16File(std::u16string_view text) {
  std::string bytes = "\xFF\xFE";
  for (char16_t c : text) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  return bytes;
}

// A line "k=v" with `blank` around the key and the value, in a UTF-16LE file.
std::string Blanked(char16_t blank) {
  // The cases built from this expect the fallback "-", so a key padded by that character does not
  // answer to k on Windows or the engine.
  const std::u16string b(1, blank);
  return Utf16File(u"[s]\r\n" + b + u"k" + b + u"=" + b + u"v" + b + u"\r\n");
}

// Printable ASCII as it is, anything else as \uXXXX (or \xXX for bytes).
template <typename Char>
std::string Shown(std::basic_string_view<Char> text, const char* escape) {
  std::string shown;
  for (Char c : text) {
    // Going through the unsigned type keeps a char byte such as 0xE9 from becoming negative, so it
    // prints as \xE9 and not as a sign-extended number.
    const auto code = static_cast<std::make_unsigned_t<Char>>(c);
    // Backslash is escaped as well, so a shown backslash always starts an escape and the output is
    // not ambiguous.
    if (code >= 0x20 && code < 0x7F && code != '\\') {
      shown.push_back(static_cast<char>(code));
      continue;
    }
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, escape, static_cast<unsigned>(code));
    shown += buffer;
  }
  return shown;
}

std::string ShownText(std::u16string_view text) { return Shown(text, "\\u%04X"); }
std::string ShownBytes(const std::optional<std::string>& bytes) {
  // A missing file shows as <no file>, which keeps it apart from an empty file, whose bytes show
  // as nothing between the brackets.
  return bytes ? Shown(std::string_view(*bytes), "\\x%02X") : "<no file>";
}

}  // namespace

// A case marked engineDiffers expects the engine's behaviour in result and after, which Windows
// does not give, so only Windows skips it; Wine still checks it against the wine fields.
bool Runs(const ProfileCase& c, Target target) {
  return target != Target::Windows || c.engineDiffers == nullptr;
}

std::string CheckProfileCase(const ProfileCase& c, const ProfileObservation& seen, Target target) {
  const bool wine = target == Target::Wine;
  const bool isWrite = c.call.kind == ProfileCall::Kind::Write;
  // On Wine a case's wineResult, when present, replaces result; every other target uses result.
  const std::u16string& result = wine && c.wineResult ? *c.wineResult : c.result;
  // A read leaves the file as it was; a write leaves what the case says.
  std::optional<std::string> after = c.file;
  // For a write on Wine, wineAfter replaces after when the case has one; for example, the rewrite
  // cases expect Wine to drop the blank lines.
  if (isWrite) after = wine && c.wineAfter ? *c.wineAfter : c.after;
  // Both checks run, so one report can name a wrong result and a wrong file together; each part
  // ends with "; ".
  std::string failure;
  if (seen.result != result)
    failure += "result <" + ShownText(seen.result) + ">, expected <" + ShownText(result) + ">; ";
  if (seen.file != after)
    failure += "file <" + ShownBytes(seen.file) + ">, expected <" + ShownBytes(after) + ">; ";
  // Empty when both the result and the file matched.
  return failure;
}

// Why Wine or the engine gives something else than Windows, found by running the
// cases under both.
constexpr const char* kAsciiFold = "Wine folds the letter case of A to Z only";
constexpr const char* kEmptyName =
    "Wine takes the empty section name for the lines above the first header, a difference "
    "its own tests know of";
constexpr const char* kPaddedSection =
    "Wine keeps the blanks around the name a section read asks for";
constexpr const char* kAfterEqualsLine = "Wine drops the line after one that starts with \"=\"";
constexpr const char* kQuotedCut =
    "Wine loses the last character of a quoted value exactly as long as the buffer";
constexpr const char* kRewrite =
    "Wine rewrites the whole file, dropping blank lines and the blanks around names";
constexpr const char* kPaddedWrite = "Wine keeps the blanks after the names a write is given";
constexpr const char* kMarks =
    "Wine decodes UTF-8 and UTF-16BE byte-order marks, which Windows reads as ANSI text";
constexpr const char* kUnreadable =
    "the engine refuses a write that would not read back as written (a line break, \"=\" or "
    "\"[\" in a name, a character the ANSI code page lacks); Windows stores it, splitting the "
    "line or putting \"?\" in its place";

const std::vector<ProfileCase>& ProfileCases() {
  // A key read drops one pair of matching double or single quotes around the value but keeps an
  // unmatched or lone quote: c="abc' reads "abc', and j=""" reads ". Blanks and tabs around the
  // key and the value, and outside the quotes, are trimmed. A section read returns each line
  // trimmed, with its quotes left in place. A fallback value is also unquoted and loses its
  // trailing blanks, but keeps its leading ones.
  const std::string quotes =
      "[s]\r\na=\"abc\"\r\nb='abc'\r\nc=\"abc'\r\nd=\"\r\ne=\"\"\r\nf=  \"x y\"  \r\n"
      "g=\"ab\"c\"\r\n  h  =  v w  \r\ni\t=\tv\t\r\nj=\"\"\"\r\n";
  // A header name is trimmed and matched without letter case, and it runs up to the last ] on the
  // line (a]b), with text after that ignored. An indented header still counts. A line without a
  // closing ], such as [noclose, is read as an entry of the section above it. [] is a section with
  // the empty name, which a names read leaves out. Reading key k from sec gives the fallback
  // because that section holds only KeY.
  const std::string headers =
      "[ sp ]\r\nk=1\r\n[SeC]\r\nKeY=2\r\n[\xC4\xD6]\r\nk=3\r\n[a]b]\r\nk=4\r\n[t] tail\r\nk=5\r\n"
      "  [ind]\r\nk=6\r\n[noclose\r\nk=7\r\n[]\r\nk=8\r\n";
  // On the engine and Windows a line above the first header belongs to no section, so even the
  // empty section name does not reach top=1.
  const std::string leading = "top=1\r\n[s]\r\nk=2\r\n";
  // A key read finds lines that start with ; or # like any other key (;c gives 1), but a section
  // read leaves out the ; lines. A line without = is listed by a section read, but its key cannot
  // be found. The line =ev holds the empty key, and ==x holds the empty key with the value =x, so
  // the key "=" is never found. The first of duplicate keys wins, and a second [S] header is not
  // searched, so only2 gives the fallback.
  const std::string comments =
      "[s]\r\n;c=1\r\n;plain\r\n#hash=2\r\nnoeq\r\n=ev\r\n==x\r\nk=1\r\nk=2\r\nK=3\r\n"
      "[other]\r\nz=1\r\n[S]\r\nk=9\r\nonly2=5\r\n";
  // Each name kept costs its length plus one character, and one more character is held back at the
  // end. The last name is cut to fit, and dropped when the cut would leave it empty. With 7: abc
  // takes 4, d takes 2 and the held-back character 1, giving abc|d|. With 6, nothing is left for
  // the d, so the result stays abc|.
  const std::string cuts = "[abc]\r\n[defg]\r\n[hi]\r\n";
  // A section read is cut the same way, with each key=value line counted as one item. With 17:
  // ab=cd takes 6, noeq 5, the held-back character 1, and ef=g the 5 left over.
  const std::string entries = "[s]\r\nab=cd\r\nnoeq\r\nef=gh\r\n";
  // A value read keeps at most bufferChars minus one characters, counted after the quotes are
  // removed, so a buffer of 6 gives abcde for both k and q. A buffer of 0 or 1 gives an empty
  // string, and a missing key's fallback is cut the same way (default with 4 gives def).
  const std::string values = "[s]\r\nk=abcdef\r\nq=\"abcdef\"\r\n";
  // An Int read takes an optional sign and decimal digits after trimming, then stops at the first
  // other character, so 12abc gives 12 and 1 2 gives 1. A leading zero stays decimal (010 gives
  // 10), 0x reads hex, and quotes around digits are dropped. An empty value, including "", gives
  // the fallback 77, while text without digits gives 0. Larger values wrap: 99999999999 = 23 ×
  // 4294967296 + 1215752191 gives 1215752191, and 4294967295 gives -1.
  const std::string ints =
      "[s]\r\na=12abc\r\nb= -5\r\nc=+7\r\nd=0x10\r\ne=\r\nf=\"\"\r\ng=abc\r\nh=4294967295\r\n"
      "i=99999999999\r\nj=\"42\"\r\nk=1234567890123456789012345678901234\r\nl=-\r\nm=010\r\n"
      "n=-2147483648\r\no=2147483648\r\np= 0x1F\r\nq=1 2\r\n";
  // Only lowercase prefixes switch the base: 0x for hex, 0o for octal (0o17 gives 15) and 0b for
  // binary (0b101 gives 5), allowed after a sign (-0x10 gives -16). An uppercase 0X or 0B, or a
  // prefix without a valid digit after it (0x, 0xG, 0b2, 0o8), gives 0. Hex wraps like decimal:
  // 0xFFFFFFFF gives -1 and 0x100000001 gives 1. A blank between the sign and the digits gives 0,
  // while a tab before the value is trimmed.
  const std::string prefixed =
      "[s]\r\na=0X10\r\nb=0B11\r\nc=0o17\r\nd=0b101\r\ne=-0x10\r\nf=+0x10\r\ng=0x\r\n"
      "h=0xG\r\ni=0x7FFFFFFF\r\nj=0xFFFFFFFF\r\nk=0x100000001\r\nl=0b2\r\nm=0xfF\r\nn=0\r\n"
      "o=- 5\r\np=\t7\r\nq=0o8\r\n";
  // The empty section name reaches only the lines under [], never k=top above the first header. A
  // write to it changes the entry under [], and when no [] exists the write appends one at the end
  // of the file.
  const std::string emptyName = "k=top\r\n[]\r\nk=empty\r\n[s]\r\nk=s\r\n";
  // A value of 100000 characters: the key after it is still found, and a 10-character buffer
  // returns its first 9 characters.
  const std::string huge = "[s]\r\nk=" + std::string(100000, 'v') + "\r\nz=1\r\n";

  // A write returns 1, or 0 when refused. It replaces the first matching key in the first matching
  // section and keeps that key's spelling (Key=new) but drops its blanks. It leaves an identical
  // entry byte for byte untouched. A new key goes after the section's last non-blank line, and a
  // new section goes at the end, after the last line has been ended. LF-only or CR-only breaks
  // become CRLF, and a UTF-16 file stays UTF-16. Section and key names are trimmed, while only the
  // value's leading blanks go.
  static const std::vector<ProfileCase> cases = {
    {.name = "quotes a", .file = quotes, .call = String(u"s", u"a", u"def", 260), .result = u"abc"},
    {.name = "quotes b", .file = quotes, .call = String(u"s", u"b", u"def", 260), .result = u"abc"},
    {.name = "quotes c", .file = quotes, .call = String(u"s", u"c", u"def", 260),
     .result = u"\"abc'"},
    {.name = "quotes d", .file = quotes, .call = String(u"s", u"d", u"def", 260), .result = u"\""},
    {.name = "quotes e", .file = quotes, .call = String(u"s", u"e", u"def", 260), .result = u""},
    {.name = "quotes f", .file = quotes, .call = String(u"s", u"f", u"def", 260), .result = u"x y"},
    {.name = "quotes g", .file = quotes, .call = String(u"s", u"g", u"def", 260),
     .result = u"ab\"c"},
    {.name = "quotes h", .file = quotes, .call = String(u"s", u"h", u"def", 260), .result = u"v w"},
    {.name = "quotes h padded", .file = quotes, .call = String(u"s", u" h ", u"def", 260),
     .result = u"v w"},
    {.name = "quotes i", .file = quotes, .call = String(u"s", u"i", u"def", 260), .result = u"v"},
    {.name = "quotes j", .file = quotes, .call = String(u"s", u"j", u"def", 260), .result = u"\""},
    {.name = "quotes section", .file = quotes, .call = Section(u"s", 1024),
     .result = u"a=\"abc\"|b='abc'|c=\"abc'|d=\"|e=\"\"|f=\"x y\"|g=\"ab\"c\"|h=v w|i=v|j=\"\"\"|"},
    {.name = "default quoted", .file = quotes, .call = String(u"s", u"zz", u"\"dq\"", 260),
     .result = u"dq"},
    {.name = "default trailing blanks", .file = quotes, .call = String(u"s", u"zz", u"dt  ", 260),
     .result = u"dt"},
    {.name = "default leading blanks", .file = quotes, .call = String(u"s", u"zz", u"  dl", 260),
     .result = u"  dl"},
    {.name = "header names", .file = headers, .call = Names(260),
     .result = u"sp|SeC|\u00C4\u00D6|a]b|t|ind|"},
    {.name = "header sp", .file = headers, .call = String(u"sp", u"k", u"-", 260), .result = u"1"},
    {.name = "header padded sp", .file = headers, .call = String(u" sp ", u"k", u"-", 260),
     .result = u"1"},
    {.name = "header sec", .file = headers, .call = String(u"sec", u"k", u"-", 260),
     .result = u"-"},
    {.name = "header padded SEC", .file = headers, .call = String(u" SEC ", u"k", u"-", 260),
     .result = u"-"},
    {.name = "header latin", .file = headers, .call = String(u"\u00E4\u00F6", u"k", u"-", 260),
     .result = u"3", .wineDiffers = kAsciiFold, .wineResult = u"-"},
    {.name = "header a]b", .file = headers, .call = String(u"a]b", u"k", u"-", 260),
     .result = u"4"},
    {.name = "header tail", .file = headers, .call = String(u"t", u"k", u"-", 260), .result = u"5"},
    {.name = "header indented", .file = headers, .call = String(u"ind", u"k", u"-", 260),
     .result = u"6"},
    {.name = "header noclose", .file = headers, .call = String(u"noclose", u"k", u"-", 260),
     .result = u"-"},
    {.name = "header empty name", .file = headers, .call = String(u"", u"k", u"-", 260),
     .result = u"8", .wineDiffers = kEmptyName, .wineResult = u"-"},
    {.name = "header [noclose", .file = headers, .call = String(u"[noclose", u"k", u"-", 260),
     .result = u"-"},
    {.name = "header key case", .file = headers, .call = String(u"sec", u"key", u"-", 260),
     .result = u"2"},
    {.name = "header section SeC", .file = headers, .call = Section(u"sec", 1024),
     .result = u"KeY=2|"},
    {.name = "header section padded sp", .file = headers, .call = Section(u" sp ", 1024),
     .result = u"k=1|", .wineDiffers = kPaddedSection, .wineResult = u""},
    {.name = "header section sp", .file = headers, .call = Section(u"sp", 1024), .result = u"k=1|"},
    {.name = "header section tail", .file = headers, .call = Section(u"t", 1024),
     .result = u"k=5|"},
    {.name = "header section indented", .file = headers, .call = Section(u"ind", 1024),
     .result = u"k=6|[noclose|k=7|"},
    {.name = "header section empty name", .file = headers, .call = Section(u"", 1024),
     .result = u"k=8|", .wineDiffers = kEmptyName, .wineResult = u""},
    {.name = "leading key", .file = leading, .call = String(u"", u"top", u"-", 260), .result = u"-",
     .wineDiffers = kEmptyName, .wineResult = u"1"},
    {.name = "leading section", .file = leading, .call = Section(u"", 1024), .result = u"",
     .wineDiffers = kEmptyName, .wineResult = u"top=1|"},
    {.name = "comments section", .file = comments, .call = Section(u"s", 1024),
     .result = u"#hash=2|noeq|=ev|==x|k=1|k=2|K=3|", .wineDiffers = kAfterEqualsLine,
     .wineResult = u"#hash=2|noeq|=ev|k=1|k=2|K=3|"},
    {.name = "comments key ;c", .file = comments, .call = String(u"s", u";c", u"-", 260),
     .result = u"1"},
    {.name = "comments key #hash", .file = comments, .call = String(u"s", u"#hash", u"-", 260),
     .result = u"2"},
    {.name = "comments key noeq", .file = comments, .call = String(u"s", u"noeq", u"-", 260),
     .result = u"-"},
    {.name = "comments key duplicate k", .file = comments, .call = String(u"s", u"k", u"-", 260),
     .result = u"1"},
    {.name = "comments key second [S]", .file = comments, .call = String(u"s", u"only2", u"-", 260),
     .result = u"-"},
    {.name = "comments key empty key", .file = comments, .call = String(u"s", u"", u"-", 260),
     .result = u"ev"},
    {.name = "comments key =", .file = comments, .call = String(u"s", u"=", u"-", 260),
     .result = u"-"},
    {.name = "comments names", .file = comments, .call = Names(260), .result = u"s|other|S|"},
    {.name = "names cut 0", .file = cuts, .call = Names(0), .result = u""},
    {.name = "names cut 1", .file = cuts, .call = Names(1), .result = u""},
    {.name = "names cut 2", .file = cuts, .call = Names(2), .result = u""},
    {.name = "names cut 3", .file = cuts, .call = Names(3), .result = u"a|"},
    {.name = "names cut 4", .file = cuts, .call = Names(4), .result = u"ab|"},
    {.name = "names cut 5", .file = cuts, .call = Names(5), .result = u"abc|"},
    {.name = "names cut 6", .file = cuts, .call = Names(6), .result = u"abc|"},
    {.name = "names cut 7", .file = cuts, .call = Names(7), .result = u"abc|d|"},
    {.name = "names cut 8", .file = cuts, .call = Names(8), .result = u"abc|de|"},
    {.name = "names cut 9", .file = cuts, .call = Names(9), .result = u"abc|def|"},
    {.name = "names cut 10", .file = cuts, .call = Names(10), .result = u"abc|defg|"},
    {.name = "names cut 11", .file = cuts, .call = Names(11), .result = u"abc|defg|"},
    {.name = "names cut 12", .file = cuts, .call = Names(12), .result = u"abc|defg|h|"},
    {.name = "names cut 13", .file = cuts, .call = Names(13), .result = u"abc|defg|hi|"},
    {.name = "names cut 14", .file = cuts, .call = Names(14), .result = u"abc|defg|hi|"},
    {.name = "section cut 0", .file = entries, .call = Section(u"s", 0), .result = u""},
    {.name = "section cut 1", .file = entries, .call = Section(u"s", 1), .result = u""},
    {.name = "section cut 2", .file = entries, .call = Section(u"s", 2), .result = u""},
    {.name = "section cut 3", .file = entries, .call = Section(u"s", 3), .result = u"a|"},
    {.name = "section cut 4", .file = entries, .call = Section(u"s", 4), .result = u"ab|"},
    {.name = "section cut 5", .file = entries, .call = Section(u"s", 5), .result = u"ab=|"},
    {.name = "section cut 6", .file = entries, .call = Section(u"s", 6), .result = u"ab=c|"},
    {.name = "section cut 7", .file = entries, .call = Section(u"s", 7), .result = u"ab=cd|"},
    {.name = "section cut 8", .file = entries, .call = Section(u"s", 8), .result = u"ab=cd|"},
    {.name = "section cut 9", .file = entries, .call = Section(u"s", 9), .result = u"ab=cd|n|"},
    {.name = "section cut 10", .file = entries, .call = Section(u"s", 10), .result = u"ab=cd|no|"},
    {.name = "section cut 11", .file = entries, .call = Section(u"s", 11), .result = u"ab=cd|noe|"},
    {.name = "section cut 12", .file = entries, .call = Section(u"s", 12),
     .result = u"ab=cd|noeq|"},
    {.name = "section cut 13", .file = entries, .call = Section(u"s", 13),
     .result = u"ab=cd|noeq|"},
    {.name = "section cut 14", .file = entries, .call = Section(u"s", 14),
     .result = u"ab=cd|noeq|e|"},
    {.name = "section cut 15", .file = entries, .call = Section(u"s", 15),
     .result = u"ab=cd|noeq|ef|"},
    {.name = "section cut 16", .file = entries, .call = Section(u"s", 16),
     .result = u"ab=cd|noeq|ef=|"},
    {.name = "section cut 17", .file = entries, .call = Section(u"s", 17),
     .result = u"ab=cd|noeq|ef=g|"},
    {.name = "value cut 0", .file = values, .call = String(u"s", u"k", u"-", 0), .result = u""},
    {.name = "value cut 1", .file = values, .call = String(u"s", u"k", u"-", 1), .result = u""},
    {.name = "value cut 2", .file = values, .call = String(u"s", u"k", u"-", 2), .result = u"a"},
    {.name = "value cut 6", .file = values, .call = String(u"s", u"k", u"-", 6),
     .result = u"abcde"},
    {.name = "value cut 7", .file = values, .call = String(u"s", u"k", u"-", 7),
     .result = u"abcdef"},
    {.name = "value cut 8", .file = values, .call = String(u"s", u"k", u"-", 8),
     .result = u"abcdef"},
    {.name = "quoted value cut 5", .file = values, .call = String(u"s", u"q", u"-", 5),
     .result = u"abcd"},
    {.name = "quoted value cut 6", .file = values, .call = String(u"s", u"q", u"-", 6),
     .result = u"abcde"},
    {.name = "quoted value cut 7", .file = values, .call = String(u"s", u"q", u"-", 7),
     .result = u"abcdef", .wineDiffers = kQuotedCut, .wineResult = u"abcde"},
    {.name = "quoted value cut 8", .file = values, .call = String(u"s", u"q", u"-", 8),
     .result = u"abcdef"},
    {.name = "quoted value cut 9", .file = values, .call = String(u"s", u"q", u"-", 9),
     .result = u"abcdef"},
    {.name = "default cut", .file = values, .call = String(u"s", u"none", u"default", 4),
     .result = u"def"},
    {.name = "int a", .file = ints, .call = Int(u"s", u"a", 77), .result = u"12"},
    {.name = "int b", .file = ints, .call = Int(u"s", u"b", 77), .result = u"-5"},
    {.name = "int c", .file = ints, .call = Int(u"s", u"c", 77), .result = u"7"},
    {.name = "int d", .file = ints, .call = Int(u"s", u"d", 77), .result = u"16"},
    {.name = "int e", .file = ints, .call = Int(u"s", u"e", 77), .result = u"77"},
    {.name = "int f", .file = ints, .call = Int(u"s", u"f", 77), .result = u"77"},
    {.name = "int g", .file = ints, .call = Int(u"s", u"g", 77), .result = u"0"},
    {.name = "int h", .file = ints, .call = Int(u"s", u"h", 77), .result = u"-1"},
    {.name = "int i", .file = ints, .call = Int(u"s", u"i", 77), .result = u"1215752191"},
    {.name = "int j", .file = ints, .call = Int(u"s", u"j", 77), .result = u"42"},
    {.name = "int k", .file = ints, .call = Int(u"s", u"k", 77), .result = u"1849262357"},
    {.name = "int l", .file = ints, .call = Int(u"s", u"l", 77), .result = u"0"},
    {.name = "int m", .file = ints, .call = Int(u"s", u"m", 77), .result = u"10"},
    {.name = "int n", .file = ints, .call = Int(u"s", u"n", 77), .result = u"-2147483648"},
    {.name = "int o", .file = ints, .call = Int(u"s", u"o", 77), .result = u"-2147483648"},
    {.name = "int p", .file = ints, .call = Int(u"s", u"p", 77), .result = u"31"},
    {.name = "int q", .file = ints, .call = Int(u"s", u"q", 77), .result = u"1"},
    {.name = "int missing", .file = ints, .call = Int(u"s", u"missing", 77), .result = u"77"},
    {.name = "int prefix a", .file = prefixed, .call = Int(u"s", u"a", 77), .result = u"0"},
    {.name = "int prefix b", .file = prefixed, .call = Int(u"s", u"b", 77), .result = u"0"},
    {.name = "int prefix c", .file = prefixed, .call = Int(u"s", u"c", 77), .result = u"15"},
    {.name = "int prefix d", .file = prefixed, .call = Int(u"s", u"d", 77), .result = u"5"},
    {.name = "int prefix e", .file = prefixed, .call = Int(u"s", u"e", 77), .result = u"-16"},
    {.name = "int prefix f", .file = prefixed, .call = Int(u"s", u"f", 77), .result = u"16"},
    {.name = "int prefix g", .file = prefixed, .call = Int(u"s", u"g", 77), .result = u"0"},
    {.name = "int prefix h", .file = prefixed, .call = Int(u"s", u"h", 77), .result = u"0"},
    {.name = "int prefix i", .file = prefixed, .call = Int(u"s", u"i", 77),
     .result = u"2147483647"},
    {.name = "int prefix j", .file = prefixed, .call = Int(u"s", u"j", 77), .result = u"-1"},
    {.name = "int prefix k", .file = prefixed, .call = Int(u"s", u"k", 77), .result = u"1"},
    {.name = "int prefix l", .file = prefixed, .call = Int(u"s", u"l", 77), .result = u"0"},
    {.name = "int prefix m", .file = prefixed, .call = Int(u"s", u"m", 77), .result = u"255"},
    {.name = "int prefix n", .file = prefixed, .call = Int(u"s", u"n", 77), .result = u"0"},
    {.name = "int prefix o", .file = prefixed, .call = Int(u"s", u"o", 77), .result = u"0"},
    {.name = "int prefix p", .file = prefixed, .call = Int(u"s", u"p", 77), .result = u"7"},
    {.name = "int prefix q", .file = prefixed, .call = Int(u"s", u"q", 77), .result = u"0"},
    {.name = "read of a missing file", .file = std::nullopt,
     .call = String(u"s", u"k", u"def", 260), .result = u"def"},
    {.name = "names of a missing file", .file = std::nullopt, .call = Names(260), .result = u""},
    {.name = "write new file", .file = std::nullopt, .call = Write(u"sec", u"key", u"val"),
     .result = u"1", .after = "[sec]\r\nkey=val\r\n"s},
    {.name = "write bom only", .file = Utf16File(u""), .call = Write(u"sec", u"key", u"val"),
     .result = u"1", .after = Utf16File(u"[sec]\r\nkey=val\r\n")},
    {.name = "write empty file", .file = ""s, .call = Write(u"sec", u"key", u"val"), .result = u"1",
     .after = "[sec]\r\nkey=val\r\n"s},
    {.name = "write replace", .file = "[s]\r\n  Key  =  old  \r\nz=1\r\n"s,
     .call = Write(u"S", u"key", u"new"), .result = u"1", .after = "[s]\r\nKey=new\r\nz=1\r\n"s},
    {.name = "write replace same", .file = "[s]\r\n  k  =  same  \r\n\r\n\r\n;c\r\n"s,
     .call = Write(u"s", u"k", u"same"), .result = u"1",
     .after = "[s]\r\n  k  =  same  \r\n\r\n\r\n;c\r\n"s},
    {.name = "write add key", .file = "[s]\r\na=1\r\n\r\n\r\n[t]\r\nb=2\r\n"s,
     .call = Write(u"s", u"new", u"v"), .result = u"1",
     .after = "[s]\r\na=1\r\nnew=v\r\n\r\n\r\n[t]\r\nb=2\r\n"s, .wineDiffers = kRewrite,
     .wineAfter = "[s]\r\na=1\r\nnew=v\r\n[t]\r\nb=2\r\n"s},
    {.name = "write add key after comment", .file = "[s]\r\na=1\r\n;c\r\n\r\n[t]\r\n"s,
     .call = Write(u"s", u"new", u"v"), .result = u"1",
     .after = "[s]\r\na=1\r\n;c\r\nnew=v\r\n\r\n[t]\r\n"s, .wineDiffers = kRewrite,
     .wineAfter = "[s]\r\na=1\r\n;c\r\nnew=v\r\n[t]\r\n"s},
    {.name = "write add key empty section", .file = "[s]\r\n\r\n[t]\r\n"s,
     .call = Write(u"s", u"new", u"v"), .result = u"1", .after = "[s]\r\nnew=v\r\n\r\n[t]\r\n"s,
     .wineDiffers = kRewrite, .wineAfter = "[s]\r\nnew=v\r\n[t]\r\n"s},
    {.name = "write add section", .file = "[s]\r\na=1\r\n"s, .call = Write(u"t", u"new", u"v"),
     .result = u"1", .after = "[s]\r\na=1\r\n[t]\r\nnew=v\r\n"s},
    {.name = "write add section blank end", .file = "[s]\r\na=1\r\n\r\n"s,
     .call = Write(u"t", u"new", u"v"), .result = u"1",
     .after = "[s]\r\na=1\r\n\r\n[t]\r\nnew=v\r\n"s, .wineDiffers = kRewrite,
     .wineAfter = "[s]\r\na=1\r\n[t]\r\nnew=v\r\n"s},
    {.name = "write add section no eol", .file = "[s]\r\na=1"s, .call = Write(u"t", u"new", u"v"),
     .result = u"1", .after = "[s]\r\na=1\r\n[t]\r\nnew=v\r\n"s},
    {.name = "write keeps others",
     .file = "; top\r\n[s]\r\n  a = 1  \r\n\r\n#x\r\nnoeq\r\n[t]\r\nb=2\r\n"s,
     .call = Write(u"t", u"b", u"3"), .result = u"1",
     .after = "; top\r\n[s]\r\n  a = 1  \r\n\r\n#x\r\nnoeq\r\n[t]\r\nb=3\r\n"s,
     .wineDiffers = kRewrite, .wineAfter = "; top\r\n[s]\r\na=1\r\n#x\r\nnoeq\r\n[t]\r\nb=3\r\n"s},
    {.name = "write lf only", .file = "[s]\na=1\nb=2\n"s, .call = Write(u"s", u"a", u"9"),
     .result = u"1", .after = "[s]\r\na=9\r\nb=2\r\n"s},
    {.name = "write cr only", .file = "[s]\ra=1\rb=2\r"s, .call = Write(u"s", u"a", u"9"),
     .result = u"1", .after = "[s]\r\na=9\r\nb=2\r\n"s},
    {.name = "write cr only add", .file = "[s]\ra=1\rb=2\r"s, .call = Write(u"s", u"c", u"9"),
     .result = u"1", .after = "[s]\r\na=1\r\nb=2\r\nc=9\r\n"s},
    {.name = "write padded value", .file = ""s, .call = Write(u"s", u"k", u"  v  "), .result = u"1",
     .after = "[s]\r\nk=v  \r\n"s},
    {.name = "write empty value", .file = "[s]\r\nk=1\r\n"s, .call = Write(u"s", u"k", u""),
     .result = u"1", .after = "[s]\r\nk=\r\n"s},
    {.name = "write utf16 keeps encoding", .file = Utf16File(u"[s]\r\nk=1\r\n"),
     .call = Write(u"s", u"k", u"\u00E9\u4E2D"), .result = u"1",
     .after = Utf16File(u"[s]\r\nk=\u00E9\u4E2D\r\n")},
    {.name = "write ansi non-latin", .file = "[s]\r\nk=1\r\n"s,
     .call = Write(u"s", u"k", u"\u00E9\u4E2D\u0100"), .result = u"0", .after = "[s]\r\nk=1\r\n"s,
     .engineDiffers = kUnreadable, .wineResult = u"1", .wineAfter = "[s]\r\nk=\xE9?A\r\n"s},
    {.name = "write value with crlf", .file = "[s]\r\nk=1\r\n"s,
     .call = Write(u"s", u"k", u"a\r\nb=2"), .result = u"0", .after = "[s]\r\nk=1\r\n"s,
     .engineDiffers = kUnreadable, .wineResult = u"1", .wineAfter = "[s]\r\nk=a\r\nb=2\r\n"s},
    {.name = "write key with eq", .file = "[s]\r\n"s, .call = Write(u"s", u"a=b", u"1"),
     .result = u"0", .after = "[s]\r\n"s, .engineDiffers = kUnreadable, .wineResult = u"1",
     .wineAfter = "[s]\r\na=b=1\r\n"s},
    {.name = "write padded names", .file = ""s, .call = Write(u"  s  ", u"  k  ", u"1"),
     .result = u"1", .after = "[s]\r\nk=1\r\n"s, .wineDiffers = kPaddedWrite,
     .wineAfter = "[s  ]\r\nk  =1\r\n"s},
    {.name = "write duplicate section", .file = "[s]\r\na=1\r\n[s]\r\nk=1\r\n"s,
     .call = Write(u"s", u"k", u"2"), .result = u"1",
     .after = "[s]\r\na=1\r\nk=2\r\n[s]\r\nk=1\r\n"s},
    {.name = "write unclosed header", .file = "[s\r\nk=1\r\n"s, .call = Write(u"s", u"k", u"2"),
     .result = u"1", .after = "[s\r\nk=1\r\n[s]\r\nk=2\r\n"s},
    {.name = "write empty section name", .file = "top=1\r\n[s]\r\n"s,
     .call = Write(u"", u"k", u"2"), .result = u"1", .after = "top=1\r\n[s]\r\n[]\r\nk=2\r\n"s,
     .wineDiffers = kEmptyName, .wineAfter = "top=1\r\nk=2\r\n[s]\r\n"s},
    {.name = "write indented header", .file = "  [s]  \r\n  a=1\r\n"s,
     .call = Write(u"s", u"b", u"2"), .result = u"1", .after = "  [s]  \r\n  a=1\r\nb=2\r\n"s,
     .wineDiffers = kRewrite, .wineAfter = "[s]\r\na=1\r\nb=2\r\n"s},
    {.name = "write cr cr lf", .file = "[s]\r\r\na=1\r\n"s, .call = Write(u"s", u"b", u"2"),
     .result = u"1", .after = "[s]\r\n\r\na=1\r\nb=2\r\n"s, .wineDiffers = kRewrite,
     .wineAfter = "[s]\r\na=1\r\nb=2\r\n"s},
    {.name = "write comment key", .file = "[s]\r\n;c=1\r\n"s, .call = Write(u"s", u";c", u"2"),
     .result = u"1", .after = "[s]\r\n;c=2\r\n"s},
    {.name = "write header-like key", .file = "[s]\r\n"s, .call = Write(u"s", u"[x", u"a]"),
     .result = u"0", .after = "[s]\r\n"s, .engineDiffers = kUnreadable, .wineResult = u"1",
     .wineAfter = "[s]\r\n[x=a]\r\n"s},
    {.name = "nul in value", .file = "[s]\r\nk=ab\0cd\r\n"s, .call = String(u"s", u"k", u"-", 260),
     .result = u"ab"},
    {.name = "nul in key", .file = "[s]\r\nk\0x=1\r\n"s, .call = String(u"s", u"k", u"-", 260),
     .result = u"1"},
    {.name = "odd utf16 byte", .file = Utf16File(u"[s]\r\nk=ab") + "c",
     .call = String(u"s", u"k", u"-", 260), .result = u"abc"},
    {.name = "utf8 bom value", .file = "\xEF\xBB\xBF[s]\r\nk=\xC3\xA9\r\n"s,
     .call = String(u"s", u"k", u"-", 260), .result = u"-", .wineDiffers = kMarks,
     .wineResult = u"\u00E9"},
    {.name = "utf8 bom names", .file = "\xEF\xBB\xBF[s]\r\nk=1\r\n"s, .call = Names(260),
     .result = u"", .wineDiffers = kMarks, .wineResult = u"s|"},
    {.name = "utf16be bom", .file = "\xFE\xFF\0[\0s\0]\0\r\0\n\0k\0=\0v\0\r\0\n"s,
     .call = String(u"s", u"k", u"-", 260), .result = u"-", .wineDiffers = kMarks,
     .wineResult = u"v"},
    {.name = "nbsp ansi", .file = "[s]\r\n\xA0k\xA0=\xA0v\xA0\r\n"s,
     .call = String(u"s", u"k", u"-", 260), .result = u"-"},
    {.name = "nbsp utf16", .file = Blanked(u'\u00A0'), .call = String(u"s", u"k", u"-", 260),
     .result = u"-"},
    {.name = "blank U+001C", .file = Blanked(u'\u001C'), .call = String(u"s", u"k", u"-", 260),
     .result = u"-"},
    {.name = "blank U+001D", .file = Blanked(u'\u001D'), .call = String(u"s", u"k", u"-", 260),
     .result = u"-"},
    {.name = "blank U+001E", .file = Blanked(u'\u001E'), .call = String(u"s", u"k", u"-", 260),
     .result = u"-"},
    {.name = "blank U+001F", .file = Blanked(u'\u001F'), .call = String(u"s", u"k", u"-", 260),
     .result = u"-"},
    {.name = "blank U+0085", .file = Blanked(u'\u0085'), .call = String(u"s", u"k", u"-", 260),
     .result = u"-"},
    {.name = "blank U+1680", .file = Blanked(u'\u1680'), .call = String(u"s", u"k", u"-", 260),
     .result = u"-"},
    {.name = "blank U+2000", .file = Blanked(u'\u2000'), .call = String(u"s", u"k", u"-", 260),
     .result = u"-"},
    {.name = "blank U+200A", .file = Blanked(u'\u200A'), .call = String(u"s", u"k", u"-", 260),
     .result = u"-"},
    {.name = "blank U+200B", .file = Blanked(u'\u200B'), .call = String(u"s", u"k", u"-", 260),
     .result = u"-"},
    {.name = "blank U+2028", .file = Blanked(u'\u2028'), .call = String(u"s", u"k", u"-", 260),
     .result = u"-"},
    {.name = "blank U+2029", .file = Blanked(u'\u2029'), .call = String(u"s", u"k", u"-", 260),
     .result = u"-"},
    {.name = "blank U+202F", .file = Blanked(u'\u202F'), .call = String(u"s", u"k", u"-", 260),
     .result = u"-"},
    {.name = "blank U+205F", .file = Blanked(u'\u205F'), .call = String(u"s", u"k", u"-", 260),
     .result = u"-"},
    {.name = "blank U+3000", .file = Blanked(u'\u3000'), .call = String(u"s", u"k", u"-", 260),
     .result = u"-"},
    {.name = "blank U+FEFF", .file = Blanked(u'\uFEFF'), .call = String(u"s", u"k", u"-", 260),
     .result = u"-"},
    {.name = "vt ff sub blanks", .file = "[s]\r\n\vk\f=\x1Av\v\r\n"s,
     .call = String(u"s", u"k", u"-", 260), .result = u"v"},
    {.name = "fold latin-1", .file = "[s]\r\n\xE9t\xE9=1\r\n"s,
     .call = String(u"s", u"\u00C9T\u00C9", u"-", 260), .result = u"1", .wineDiffers = kAsciiFold,
     .wineResult = u"-"},
    {.name = "fold cyrillic", .file = Utf16File(u"[s]\r\n\u0434\u0430=1\r\n"),
     .call = String(u"s", u"\u0414\u0410", u"-", 260), .result = u"1", .wineDiffers = kAsciiFold,
     .wineResult = u"-"},
    {.name = "fold greek", .file = Utf16File(u"[s]\r\n\u03B1\u03C3=1\r\n"),
     .call = String(u"s", u"\u0391\u03A3", u"-", 260), .result = u"1", .wineDiffers = kAsciiFold,
     .wineResult = u"-"},
    {.name = "fold latin extended-a", .file = Utf16File(u"[s]\r\n\u0101\u013E\u017E\u00FF=1\r\n"),
     .call = String(u"s", u"\u0100\u013D\u017D\u0178", u"-", 260), .result = u"1",
     .wineDiffers = kAsciiFold, .wineResult = u"-"},
    {.name = "fold dotless i", .file = Utf16File(u"[s]\r\n\u0131=1\r\n"),
     .call = String(u"s", u"I", u"-", 260), .result = u"-"},
    {.name = "fold dotted capital i", .file = Utf16File(u"[s]\r\ni=1\r\n"),
     .call = String(u"s", u"\u0130", u"-", 260), .result = u"-"},
    {.name = "fold long s", .file = Utf16File(u"[s]\r\n\u017F=1\r\n"),
     .call = String(u"s", u"S", u"-", 260), .result = u"-"},
    {.name = "empty name value", .file = emptyName, .call = String(u"", u"k", u"-", 260),
     .result = u"empty", .wineDiffers = kEmptyName, .wineResult = u"top"},
    {.name = "empty name section", .file = emptyName, .call = Section(u"", 1024),
     .result = u"k=empty|", .wineDiffers = kEmptyName, .wineResult = u"k=top|"},
    {.name = "empty name names", .file = emptyName, .call = Names(260), .result = u"s|"},
    {.name = "empty name write", .file = emptyName, .call = Write(u"", u"k", u"new"),
     .result = u"1", .after = "k=top\r\n[]\r\nk=new\r\n[s]\r\nk=s\r\n"s, .wineDiffers = kEmptyName,
     .wineAfter = "k=new\r\nk=empty\r\n[s]\r\nk=s\r\n"s},
    {.name = "empty name write absent", .file = "k=top\r\n[s]\r\n"s,
     .call = Write(u"", u"k", u"new"), .result = u"1", .after = "k=top\r\n[s]\r\n[]\r\nk=new\r\n"s,
     .wineDiffers = kEmptyName, .wineAfter = "k=new\r\n[s]\r\n"s},
    {.name = "huge line skipped", .file = huge, .call = String(u"s", u"z", u"-", 260),
     .result = u"1"},
    {.name = "huge line cut", .file = huge, .call = String(u"s", u"k", u"-", 10),
     .result = u"vvvvvvvvv"},
  };
  return cases;
}

}  // namespace qarix::conformance
