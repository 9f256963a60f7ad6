// The e-mail, watermark and printer-redirection settings as files and as -show shows them.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "harness.h"

namespace {

using e2e::Bom16;
using e2e::Crlf;
using e2e::Machine;
using e2e::Result;

// Installed as a product printer in SetUp, so every Delivery test starts with its configuration
// folder available.
const std::string kPrinter = "Img P";

// UTF-16LE (after an FF FE mark) to UTF-8; empty lines are dropped, so that the check
// does not depend on how a profile writer separates sections.
std::string UnicodeIniLines(const std::string& bytes) {
  // Returns a marker text instead of failing, so an EXPECT_EQ shows plainly that the file had no
  // UTF-16LE mark.
  if (bytes.size() < 2 || bytes.substr(0, 2) != "\xFF\xFE") return "(no FF FE mark)";
  std::u16string text;
  // Reads little-endian pairs starting after the mark. The condition i + 1 < size ignores a
  // trailing odd byte. For example, the bytes 41 00 give u'A'.
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                         static_cast<unsigned char>(bytes[i + 1]) << 8));
  }
  std::string out, line;
  auto flush = [&] {
    if (!line.empty()) out += line + "\n";
    line.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    // A high surrogate is joined with the next unit. For example, D83D DE00 gives 0x10000 + (0x3D
    // << 10) + 0x200 = 0x1F600.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size()) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    }
    // Dropping CR makes CR LF files and LF files give the same lines.
    if (c == '\r') continue;
    if (c == '\n') {
      // flush skips empty lines, so blank separators between sections disappear from the
      // comparison.
      flush();
    } else if (c < 0x80) {
      line += static_cast<char>(c);
    } else if (c < 0x800) {
      line += static_cast<char>(0xC0 | (c >> 6));
      line += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      line += static_cast<char>(0xE0 | (c >> 12));
      line += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      line += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      line += static_cast<char>(0xF0 | (c >> 18));
      line += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      line += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      line += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  // Keeps a final line that has no newline after it.
  flush();
  return out;
}

// The lines of -show that begin with `prefix`.
std::string ShowLines(Machine& m, const std::string& prefix) {
  // Each call runs the tool again, so several ShowLines calls in one expectation see the same
  // stored state only if nothing changes between them.
  const Result r = m.Cfg({kPrinter, "-show"});
  EXPECT_EQ(r.exitCode, 1);
  std::string out;
  std::size_t pos = 0;
  while (pos < r.out.size()) {
    const std::size_t end = r.out.find('\n', pos);
    // For the last line without a newline, end is npos and substr takes the rest; the break then
    // ends the loop.
    const std::string line = r.out.substr(pos, end - pos);
    // An rfind starting at 0 is a starts-with test, so "email.port" would also match a longer
    // keyword with that prefix.
    if (line.rfind(prefix, 0) == 0) out += line + "\n";
    if (end == std::string::npos) break;
    pos = end + 1;
  }
  return out;
}

class Delivery : public ::testing::Test {
 protected:
  void SetUp() override { m.AddProductPrinter(kPrinter); }

  Result Set(const std::string& pair) { return m.Cfg({kPrinter, pair}); }
  // The key is the text before the first '=' and the value everything after it, so values that
  // contain '=' are still echoed whole.
  void ExpectStored(const std::string& pair) {
    const Result r = Set(pair);
    const std::string key = pair.substr(0, pair.find('='));
    // The password is never echoed, not even in the outcome line.
    const std::string shown = key == "email.password" ? "********" : pair.substr(pair.find('=') + 1);
    EXPECT_EQ(r.exitCode, 0) << pair;
    EXPECT_EQ(r.out, "Succeed: key=" + key + ", value=" + shown + "\n");
  }
  std::string File(const std::string& name) { return m.ConfigDir(kPrinter) + "\\" + name; }
  // A missing file reads as "(missing)", so a comparison fails readably instead of with an empty
  // string.
  std::string Bytes(const std::string& name) { return m.Read(File(name)).value_or("(missing)"); }

  Machine m;
};

// ---------------------------------------------------------------------------------------
// email.ini

std::string EmailIni(const std::string& port, const std::string& auth,
                     const std::string& password = "") {
  // The e-mail keys in the order a first save writes them. Only port, auth and password vary
  // between callers.
  return "[email]\nenable=0\nmethod=0\nport=" + port +
         "\nfrom=\nto=\ncc=\ndisplayname=\nservername=\nusername=\npassword=" + password +
         "\nprofile=\npriority=0\nssl=0\nauth=" + auth +
         "\nencoding=21\nsubject=\nzip=1\nmaxsize=5\ndeletefiles=0\nsharedsession=1\n";
}

TEST_F(Delivery, FirstEmailKeywordWritesEveryOwnedKeyInOrder) {
  ExpectStored("email.port=587");
  // A missing file loads the plain defaults (auth 2); the UTF-16 mark keeps any text.
  EXPECT_EQ(Bytes("email.ini"), Bom16(Crlf(EmailIni("587", "2"))));
  // Method 0 with automatic settings forces port 25, no SSL, no authentication on load.
  EXPECT_EQ(ShowLines(m, "email.port=") + ShowLines(m, "email.auth="),
            "email.port=25\nemail.auth=0\n");
  // The next save writes back the values that the load forced, so the file now holds port 25 and
  // auth 0 instead of 587 and 2.
  ExpectStored("email.zip=1");
  EXPECT_EQ(Bytes("email.ini"), Bom16(Crlf(EmailIni("25", "0"))));
}

TEST_F(Delivery, EmailIniIsPrivateToItsOwner) {
  if (m.Wine()) GTEST_SKIP() << "file modes are the emulated machine's";
  ExpectStored("email.password=Geheim!1");
  struct stat st {};
  ASSERT_EQ(::stat(m.HostPath(File("email.ini")).c_str(), &st), 0);
  // The mask keeps only the permission bits. The value 0600 means read and write for the owner
  // alone, both after creation and after a rewrite.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ExpectStored("email.subject=Scans");
  ASSERT_EQ(::stat(m.HostPath(File("email.ini")).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(Delivery, PasswordIsStoredEncodedAndNeverShown) {
  ExpectStored("email.password=p\xC3\xA4sswo\xCC\x88rd\xE2\x82\xAC");  // the o with a combining mark
  // With the debug switch set, neither standard output nor standard error may show part of the
  // password. -show leaves the password keyword out entirely.
  m.SetEnv("QARIXCFG_DEBUG", "1");
  const Result show = m.Cfg({kPrinter, "-show"});
  EXPECT_EQ(show.out.find("sswo"), std::string::npos);
  EXPECT_EQ(show.err.find("sswo"), std::string::npos);
  EXPECT_EQ(show.out.find("password"), std::string::npos);
  const std::string ini = UnicodeIniLines(Bytes("email.ini"));
  EXPECT_NE(ini.find("\npassword=********cAHmA3cFdQd/CWULBA58D3QRvjM=\n"), std::string::npos)
      << ini;

  // Another keyword keeps the stored form as it was.
  ExpectStored("email.to=a@example.com");
  EXPECT_NE(UnicodeIniLines(Bytes("email.ini")).find("\npassword=********cAHmA3cFdQd/CWULBA58D3QRvjM=\n"),
            std::string::npos);

  // An empty password is stored as an empty value, without the asterisk prefix.
  ExpectStored("email.password=");
  EXPECT_NE(UnicodeIniLines(Bytes("email.ini")).find("\npassword=\n"), std::string::npos);
}

TEST_F(Delivery, PasswordLongerThan93CharactersIsRefused) {
  const std::string fits(93, 'k');
  ExpectStored("email.password=" + fits);
  const std::string before = Bytes("email.ini");
  const std::string ini = UnicodeIniLines(before);
  const auto at = ini.find("\npassword=");
  ASSERT_NE(at, std::string::npos);
  // at points to "\npassword=", which is 10 characters long, so the value runs from at + 10 up to
  // the next newline. A 93-character password is stored as 256 characters.
  EXPECT_EQ(ini.find('\n', at + 1) - (at + 10), 256u);

  const std::string tooLong(94, 'k');
  // One more character is refused with the masked value, and the file stays byte-identical.
  Result r = Set("email.password=" + tooLong);
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.out, "Failed: key=email.password, value=********\n");
  EXPECT_EQ(Bytes("email.ini"), before);

  r = m.Cfg({kPrinter, "email.password=" + tooLong, "-silent"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(Bytes("email.ini"), before);
}

TEST_F(Delivery, PlainTextPasswordIsEncodedByTheNextSave) {
  // Written without Bom16, so the file is ANSI. The password carries blanks on both sides.
  m.Write(File("email.ini"), Crlf("[email]\nmethod=1\npassword=  abc  \n"));
  ExpectStored("email.zip=0");
  // The file was ANSI and stays so; the password is now in its stored form.
  const std::string ini = Bytes("email.ini");
  EXPECT_NE(ini.find("password=********YQFgA2cF\r\n"), std::string::npos) << ini;
}

TEST_F(Delivery, PlainPasswordTooLongToEncodeStaysAsItWas) {
  // Encoded, 120 characters would not fit what a read delivers: it is kept in plain text
  // rather than lost.
  const std::string plain(120, 'p');
  m.Write(File("email.ini"), Crlf("[email]\nmethod=1\npassword=" + plain + "\n"));
  ExpectStored("email.zip=0");
  const std::string ini = Bytes("email.ini");
  EXPECT_NE(ini.find("\npassword=" + plain + "\r\n"), std::string::npos) << ini;
  // The oversized plain value is kept, and the requested zip=0 is still saved next to it.
  EXPECT_NE(ini.find("\nzip=0\r\n"), std::string::npos) << ini;
}

TEST_F(Delivery, EmailLoadTimeRules) {
  m.Write(File("email.ini"),
          Crlf("[email]\nmethod=7\nport=587\nssl=1\npriority=9\nauth=9\nencoding=-1\n"
               "maxsize=99\nmaxfiles=900\nbcc=hidden@example.com\nmime=0\nresolve=3\n"));
  // Out-of-range stored values are shown bounded: method 7 becomes 0, encoding -1 becomes 22, and
  // maxsize 99 becomes 10.
  EXPECT_EQ(ShowLines(m, "email.method") + ShowLines(m, "email.port") +
                ShowLines(m, "email.priority") + ShowLines(m, "email.ssl") +
                ShowLines(m, "email.auth") + ShowLines(m, "email.encoding") +
                ShowLines(m, "email.maxsize"),
            "email.method=0\nemail.port=25\nemail.priority=0\nemail.ssl=0\nemail.auth=0\n"
            "email.encoding=22\nemail.maxsize=10\n");

  // The next save writes the bounded values and leaves the keys it does not own alone.
  ExpectStored("email.enable=1");
  // The file stays ANSI. Existing keys are updated in place, the keys the tool does not own keep
  // their place, and the missing owned keys are appended in their usual order.
  EXPECT_EQ(Bytes("email.ini"),
            Crlf("[email]\nmethod=0\nport=25\nssl=0\npriority=0\nauth=0\nencoding=22\n"
                 "maxsize=10\nmaxfiles=900\nbcc=hidden@example.com\nmime=0\nresolve=3\n"
                 "enable=1\nfrom=\nto=\ncc=\ndisplayname=\nservername=\nusername=\npassword=\n"
                 "profile=\nsubject=\nzip=1\ndeletefiles=0\nsharedsession=1\n"));
}

TEST_F(Delivery, EmailValuesAreStoredUnboundedExceptMaxSize) {
  // With method 1 and automatic settings off, the load does not force port, SSL or authentication,
  // so the cases below see their own values.
  m.Write(File("email.ini"), Crlf("[email]\nmethod=1\nmxautosettings=0\n"));
  const std::pair<std::string, std::string> cases[] = {
      {"email.maxsize=-1", "maxsize=10"},    {"email.maxsize=99", "maxsize=10"},
      {"email.maxsize=7", "maxsize=7"},      {"email.method=7", "method=7"},
      {"email.port=465x", "port=465"},      {"email.auth=abc", "auth=0"},
      {"email.priority=-2", "priority=-2"},
  };
  for (const auto& [pair, line] : cases) {
    ExpectStored(pair);
    // Each case is applied in turn to the same ANSI file, so the search looks for the raw line
    // with CR LF.
    EXPECT_NE(Bytes("email.ini").find("\n" + line + "\r\n"), std::string::npos) << pair;
  }
  // What was stored out of range is shown bounded.
  EXPECT_EQ(ShowLines(m, "email.method=") + ShowLines(m, "email.priority="),
            "email.method=0\nemail.priority=0\n");
}

// ---------------------------------------------------------------------------------------
// emailbody.txt

TEST_F(Delivery, BodyIsWrittenAsUtf16AndReadInEveryEncoding) {
  ExpectStored("email.body=Gr\xC3\xBC\xC3\x9F" "e aus \xE2\x82\xAC-Land");
  // Stored as UTF-16LE after the mark, with no line end added.
  EXPECT_EQ(Bytes("emailbody.txt"), Bom16("Gr\xC3\xBC\xC3\x9F" "e aus \xE2\x82\xAC-Land"));
  EXPECT_EQ(ShowLines(m, "email.body="), "email.body=Gr\xC3\xBC\xC3\x9F" "e aus \xE2\x82\xAC-Land\n");

  const std::string expected = "email.body=Gr\xC3\xBC\xC3\x9F" "e\n";
  m.Write(File("emailbody.txt"), "\xEF\xBB\xBFGr\xC3\xBC\xC3\x9F" "e");
  EXPECT_EQ(ShowLines(m, "email.body="), expected);
  // A UTF-16BE file: the two mark bytes plus five characters of two bytes each make 12 bytes.
  m.Write(File("emailbody.txt"), std::string("\xFE\xFF\0G\0r\0\xFC\0\xDF\0e", 12));
  EXPECT_EQ(ShowLines(m, "email.body="), expected);
  m.Write(File("emailbody.txt"), "Gr\xFC\xDF" "e");  // Windows-1252
  EXPECT_EQ(ShowLines(m, "email.body="), expected);

  // Whatever the old file held, the keyword writes UTF-16LE.
  ExpectStored("email.body=neu");
  EXPECT_EQ(Bytes("emailbody.txt"), Bom16("neu"));
}

TEST_F(Delivery, BodyEdgeCases) {
  EXPECT_EQ(ShowLines(m, "email.body"), "");  // no file, no line
  m.Write(File("emailbody.txt"), "");
  EXPECT_EQ(ShowLines(m, "email.body"), "");  // an empty file, no line
  ExpectStored("email.body=");
  // An empty body writes only the two mark bytes. Unlike a missing or empty file, it then shows a
  // line with an empty value.
  EXPECT_EQ(Bytes("emailbody.txt"), "\xFF\xFE");
  EXPECT_EQ(ShowLines(m, "email.body"), "email.body=\n");

  m.Write(File("emailbody.txt"), Bom16(std::string(300, 'b')));
  // A 300-character body is shown cut to its first 259 characters.
  EXPECT_EQ(ShowLines(m, "email.body"), "email.body=" + std::string(259, 'b') + "\n");

  // Other e-mail keywords leave the body alone.
  ExpectStored("email.subject=Hello");
  // The file keeps all 300 characters, so the cut happens only in the display.
  EXPECT_EQ(Bytes("emailbody.txt"), Bom16(std::string(300, 'b')));
}

TEST_F(Delivery, ReadOnlyBodyIsNotReplacedAndTheFailureIsSaid) {
  m.Write(File("emailbody.txt"), Bom16("old"));
  m.SetReadOnly(File("emailbody.txt"), true);
  const Result r = Set("email.body=new");
  EXPECT_EQ(r.exitCode, 2);
  // Unlike the password, a refused body is echoed as given.
  EXPECT_EQ(r.out, "Failed: key=email.body, value=new\n");
  EXPECT_EQ(Bytes("emailbody.txt"), Bom16("old"));
}

// ---------------------------------------------------------------------------------------
// watermark.ini

std::string WatermarkSection(int n, const std::string& size, const std::string& position,
                             const std::string& extra = "") {
  // The expected lines of one entry. Only the size, the position and the watermark text vary; the
  // colour has blanks after its commas.
  return "[watermark_" + std::to_string(n) + "]\nenable=0\ndisplayname=\ntype=0\nwatermark=" +
         extra + "\npagerange=\nfont=\nsize=" + size + "\nopacity=100\nposition=" + position +
         "\nstyle=\ncolor=0, 0, 0\noffsetx=0\noffsety=0\nangle=0\n";
}

TEST_F(Delivery, FirstWatermarkKeywordWritesAllTenSections) {
  ExpectStored("watermark.watermark_3.size=50");
  std::string expected;
  // With no file present, all ten entries get size 10 and position 6, except entry 3, which gets
  // the requested 50.
  for (int n = 1; n <= 10; ++n) expected += WatermarkSection(n, n == 3 ? "50" : "10", "6");
  EXPECT_EQ(UnicodeIniLines(Bytes("watermark.ini")), expected);
}

TEST_F(Delivery, WatermarkKeysMissingFromAnExistingFileReadAsZero) {
  m.Write(File("watermark.ini"), Bom16(Crlf("[watermark]\nenable=1\n")));
  ExpectStored("watermark.watermark_3.size=50");
  std::string expected = "[watermark]\nenable=1\n";
  // Starting from an existing file, the new entries get size 8 and position 0, and the old
  // [watermark] section stays ahead of them.
  for (int n = 1; n <= 10; ++n) expected += WatermarkSection(n, n == 3 ? "50" : "8", "0");
  EXPECT_EQ(UnicodeIniLines(Bytes("watermark.ini")), expected);
  EXPECT_EQ(ShowLines(m, "watermark.enable"), "watermark.enable=1\n");
}

TEST_F(Delivery, WatermarkStyleAndColourRoundTrips) {
  // The cases run in order on the same entry, so their order matters: type=1 turns it into a
  // picture, after which "Auto" gives an empty colour. Several expected lines end in a blank.
  const struct {
    std::string pair, line;
  } cases[] = {
      {"watermark.watermark_1.style=Bold and ITALIC", "style=bold, italic, "},
      {"watermark.watermark_1.style=bold,tile", "style=tile "},
      {"watermark.watermark_1.style=tile-x tile-y", "style=tile-y "},
      {"watermark.watermark_1.style=writethru", "style=writethru"},
      {"watermark.watermark_1.color=300,20,10", "color=0, 20, 10"},
      {"watermark.watermark_1.color=-5,7,9", "color=5, 7, 9"},
      {"watermark.watermark_1.color=auto", "color=0, 0, 0"},  // a text watermark
      {"watermark.watermark_1.type=1", "type=1"},
      {"watermark.watermark_1.color=Auto", "color="},          // now a picture
  };
  for (const auto& c : cases) {
    ExpectStored(c.pair);
    const std::string ini = UnicodeIniLines(Bytes("watermark.ini"));
    // Only entry 1's section is compared, which is everything before [watermark_2].
    std::string first = ini.substr(0, ini.find("[watermark_2]"));
    std::string line = c.line;
    // Wine's profile writer keeps or drops the blanks that end a value depending on how the
    // file was cached; a read never sees them.
    if (m.Wine()) {
      // Trims the blanks from the end of the expected line, and removes any blank before a newline
      // in the file text.
      line.erase(line.find_last_not_of(' ') + 1);
      for (std::size_t at; (at = first.find(" \n")) != std::string::npos;) first.erase(at, 1);
    }
    EXPECT_NE(first.find("\n" + line + "\n"), std::string::npos) << c.pair << "\n" << first;
  }
}

TEST_F(Delivery, WatermarkLoadRulesApplyAtTheNextLoad) {
  ExpectStored("watermark.watermark_1.watermark=logo.bmp");
  const std::pair<std::string, std::string> stored[] = {
      {"size=2", "size=8"}, {"type=7", "type=0"}, {"opacity=-1", "opacity=100"}};
  // The file keeps each raw value, while -show already reports the bounded one: size 2 becomes 8,
  // type 7 becomes 0, and opacity -1 becomes 100.
  for (const auto& [value, shown] : stored) {
    ExpectStored("watermark.watermark_1." + value);
    EXPECT_NE(UnicodeIniLines(Bytes("watermark.ini")).find("\n" + value + "\n"),
              std::string::npos);
    const std::string key = "watermark.watermark_1." + value.substr(0, value.find('='));
    EXPECT_EQ(ShowLines(m, key), "watermark.watermark_1." + shown + "\n");
  }
  // The next keyword of any entry stores the bounded values.
  ExpectStored("watermark.watermark_2.enable=1");
  const std::string ini = UnicodeIniLines(Bytes("watermark.ini"));
  // A keyword of entry 2 made the save rewrite entry 1 with its bounded values.
  EXPECT_EQ(ini.substr(0, ini.find("[watermark_2]")),
            "[watermark_1]\nenable=0\ndisplayname=\ntype=0\nwatermark=logo.bmp\npagerange=\n"
            "font=\nsize=8\nopacity=100\nposition=6\nstyle=\ncolor=0, 0, 0\noffsetx=0\n"
            "offsety=0\nangle=0\n");

  // A tiled picture cannot be turned; a tile-x row can.
  ExpectStored("watermark.watermark_1.type=1");
  ExpectStored("watermark.watermark_1.style=tile");
  ExpectStored("watermark.watermark_1.angle=45");
  // With the tile style, the angle of 45 is stored but shown as 0.
  EXPECT_EQ(ShowLines(m, "watermark.watermark_1.angle"), "watermark.watermark_1.angle=0\n");
  ExpectStored("watermark.watermark_1.style=tile-x");
  ExpectStored("watermark.watermark_1.angle=45");
  EXPECT_EQ(ShowLines(m, "watermark.watermark_1.angle"), "watermark.watermark_1.angle=45\n");
}

TEST_F(Delivery, WatermarkTextOutsideTheAnsiCodePageSurvives) {
  const std::string text = "\xE6\xA9\x9F\xE5\xAF\x86 \xE2\x9C\x93 Entwurf";  // 機密 ✓ Entwurf
  ExpectStored("watermark.watermark_2.watermark=" + text);
  EXPECT_EQ(ShowLines(m, "watermark.watermark_2.watermark"),
            "watermark.watermark_2.watermark=" + text + "\n");
}

TEST_F(Delivery, WatermarkEntryOutOfRangeIsUnknown) {
  const Result r = Set("watermark.watermark_11.size=5");
  // Only ten entries exist, so entry 11 fails and no file is created.
  EXPECT_NE(r.exitCode, 0);
  EXPECT_FALSE(m.Exists(File("watermark.ini")));
}

TEST_F(Delivery, ReadOnlyWatermarkIniFailsAndStaysAsItWas) {
  const std::string before = Bom16(Crlf("[watermark]\nenable=0\n[readonly]\nkeep=1\n"));
  m.Write(File("watermark.ini"), before);
  m.Write(File("readonly.ini"), "");
  m.SetReadOnly(File("watermark.ini"), true);
  const Result r = Set("watermark.watermark_1.size=20");
  EXPECT_EQ(r.exitCode, 2);
  // The save is refused with exit code 2, and the file, including its [readonly] section, keeps
  // its bytes.
  EXPECT_EQ(Bytes("watermark.ini"), before);
}

// ---------------------------------------------------------------------------------------
// printerredirection.ini

std::string RedirectionIni(const std::string& copies, const std::string& fit, int named,
                           const std::string& name, const std::string& enable = "0") {
  // The expected file: copies and fit come first, then ten printer sections, where only entry
  // `named` gets the name and the enable value.
  std::string ini = "[printerredirection]\ncopies=" + copies + "\nfit=" + fit + "\n";
  for (int n = 1; n <= 10; ++n) {
    ini += "[printer_" + std::to_string(n) + "]\nenable=" + (n == named ? enable : "0") +
           "\nname=" + (n == named ? name : "") + "\n";
  }
  return ini;
}

TEST_F(Delivery, FirstRedirectionKeywordWritesAllSectionsWithoutCheckingTheName) {
  ExpectStored("printerredirection.printer_3.name=Not Installed");
  // The name is stored even though no such printer is installed.
  EXPECT_EQ(UnicodeIniLines(Bytes("printerredirection.ini")),
            RedirectionIni("1", "1", 3, "Not Installed"));
}

TEST_F(Delivery, TargetsThatAreGoneOrAreThisProductAreCleared) {
  m.AddProductPrinter("Other Img");
  m.AddOtherPrinter("Laser Office");
  ExpectStored("printerredirection.enable=1");
  // A foreign printer named in a different case is kept, exactly as typed.
  ExpectStored("printerredirection.printer_1.name=LASER office");  // case differs: kept
  ExpectStored("printerredirection.printer_1.enable=1");
  ExpectStored("printerredirection.printer_2.name=Not Installed");
  // Entry 2 is cleared by the load before its switch is set.
  ExpectStored("printerredirection.printer_2.enable=1");
  // Another product printer does not count as a target, so the next load clears it.
  ExpectStored("printerredirection.printer_4.name=Other Img");
  ExpectStored("printerredirection.copies=3");
  // Only entry 1 survives in -show, and fit and copies are reported under it.
  EXPECT_EQ(ShowLines(m, "printerredirection."),
            "printerredirection.enable=1\n"
            "printerredirection.printer_1.enable=1\n"
            "printerredirection.printer_1.name=LASER office\n"
            "printerredirection.printer_1.fit=1\n"
            "printerredirection.printer_1.copies=3\n");
  // The last save dropped entry 4; entry 2 was dropped before it.
  const std::string ini = UnicodeIniLines(Bytes("printerredirection.ini"));
  // Entry 2 keeps enable=1 with an empty name: the load cleared its name before that switch was
  // stored.
  EXPECT_EQ(ini, "[printerredirection]\nenable=1\ncopies=3\nfit=1\n[printer_1]\nenable=1\n"
                 "name=LASER office\n[printer_2]\nenable=1\nname=\n[printer_3]\nenable=0\nname=\n"
                 "[printer_4]\nenable=0\nname=\n[printer_5]\nenable=0\nname=\n"
                 "[printer_6]\nenable=0\nname=\n[printer_7]\nenable=0\nname=\n"
                 "[printer_8]\nenable=0\nname=\n[printer_9]\nenable=0\nname=\n"
                 "[printer_10]\nenable=0\nname=\n");
}

TEST_F(Delivery, RedirectionCopiesAreBoundedAtLoad) {
  m.AddOtherPrinter("Laser Office");
  ExpectStored("printerredirection.printer_1.name=Laser Office");
  const std::pair<std::string, std::string> cases[] = {
      {"0", "1"}, {"75", "50"}, {"-1", "50"}, {"49", "49"}};
  for (const auto& [stored, shown] : cases) {
    ExpectStored("printerredirection.copies=" + stored);
    EXPECT_NE(UnicodeIniLines(Bytes("printerredirection.ini")).find("\ncopies=" + stored + "\n"),
              std::string::npos);
    EXPECT_EQ(ShowLines(m, "printerredirection.printer_1.copies"),
              "printerredirection.printer_1.copies=" + shown + "\n");
  }
  // Fit is shown per entry as it was stored.
  ExpectStored("printerredirection.fit=0");
  EXPECT_EQ(ShowLines(m, "printerredirection.printer_1.fit"),
            "printerredirection.printer_1.fit=0\n");
}

}  // namespace
