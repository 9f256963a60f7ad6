/*
 * Tests writing a PrinterSettings record back to the printer's ini files through
 * SavePrinterSettings and the immediate writers. The SettingsSave fixture finds which files a save
 * rewrote by comparing inode numbers from stat before and after. It reads a file back as UTF-16
 * when it starts with FF FE and as UTF-8 otherwise. Most tests first call SaveDefaults so that
 * every tracked file exists, then load, change one thing and save, expecting only the changed file
 * plus orientation.ini to be rewritten. Others check the written text, keys that survive a
 * rewrite, normalized values written back, and failures when readonly.ini is present and files are
 * read-only.
 */
#include <sys/stat.h>

#include <map>
#include <set>

#include "base/text.h"
#include "platform/unicode.h"
#include "settings_test_machine.h"

namespace qarix {
namespace {

// Adds inode tracking and read-back helpers to the shared settings machine.
class SettingsSave : public testing_support::SettingsMachine {
 protected:
  // Every file is replaced through a new file renamed over it, so a rewritten file has a new
  // inode even when its bytes are the same.
  std::map<std::string, ino_t> Inodes() const {
    std::map<std::string, ino_t> inodes;
    for (const char16_t* name : kSaved) {
      struct stat st {};
      // A file whose stat fails is left out of the map, so a file the save creates shows up as
      // rewritten.
      if (stat(Host(PathOf(name)).c_str(), &st) == 0) inodes[Utf16ToUtf8(name)] = st.st_ino;
    }
    return inodes;
  }
  // Returns the names that are new or whose inode differs from before. Only the current map is
  // scanned, so a file that disappeared would not be reported.
  std::set<std::string> Rewritten(const std::map<std::string, ino_t>& before) const {
    std::set<std::string> changed;
    const auto after = Inodes();
    for (const auto& [name, inode] : after) {
      const auto old = before.find(name);
      if (old == before.end() || old->second != inode) changed.insert(name);
    }
    return changed;
  }
  // Files starting with FF FE are decoded as UTF-16LE after dropping those two bytes. Anything
  // else, including the <missing> text that ReadBytes returns for an absent file, is decoded as
  // UTF-8.
  std::u16string Text16(const Text& name) const {
    const std::string bytes = ReadBytes(name);
    if (bytes.rfind("\xFF\xFE", 0) != 0) return Utf8ToUtf16(bytes);
    return Utf16LeBytesToText(bytes.substr(2));
  }
  // Requires CR LF right after the text, so unit=0 does not match a line holding unit=00.
  bool Holds(const Text& name, const Text& line) const {
    return Text16(name).find(line + u"\r\n") != Text::npos;
  }
  // Saves a freshly loaded record once, so that every saved file exists.
  void SaveDefaults() {
    PrinterSettings s = Load();
    ASSERT_TRUE(SavePrinterSettings(Printer(), s));
    ASSERT_TRUE(WriteHideUi(Printer(), u""));  // so that popupdialog is not forced
  }

  // The nine files whose inodes are compared. The watermark, email, redirection, event and message
  // files are not tracked.
  static constexpr const char16_t* kSaved[] = {
      u"save.ini", u"image.ini",    u"general.ini",     u"app.ini",  u"text.ini",
      u"docuname.ini", u"advimage.ini", u"orientation.ini", u"paper.ini"};
};

// A save into an empty folder writes each tracked file with FF FE and CR LF line endings, with
// sections and keys in the writer's fixed order. The pushed folder becomes the first recent entry
// and is the value written as folder=.
TEST_F(SettingsSave, NewFilesAreUtf16InTheWritersOrder) {
  PrinterSettings s = Load();
  PushRecentString(s.save.folder, kTextCapacity, u"C:\\out");
  s.scale.horizontal = 1.5f;
  ASSERT_TRUE(SavePrinterSettings(Printer(), s));
  for (const char16_t* name : kSaved) EXPECT_EQ(ReadBytes(name).substr(0, 2), "\xFF\xFE");
  EXPECT_EQ(Text16(u"save.ini"),
            u"[save]\r\nfolder=C:\\out\r\nbasefilename=[%DocName]\r\nfilenameindex=1\r\n"
            u"filexistact=1\r\npopupdialog=2\r\n");
  // "%7.4f"; the profile service drops the padding blank before the value, as Windows does.
  EXPECT_TRUE(Holds(u"advimage.ini", u"type=1\r\nhorizontal=1.5000\r\nvertical=1.0000"));
  EXPECT_EQ(Text16(u"orientation.ini"), u"[landscape]\r\nautorotate=0\r\nangle=90\r\n");
  EXPECT_EQ(Text16(u"paper.ini"), u"[paper]\r\nunit=2\r\n");
  EXPECT_TRUE(Holds(u"image.ini", u"color2bwthreshold=200\r\n[tiff-fax]\r\npagenumber=0"));
}

// Saving an unchanged record leaves every tracked file alone except orientation.ini, which is
// rewritten on each save.
TEST_F(SettingsSave, SavingWhatWasLoadedRewritesOnlyOrientation) {
  SaveDefaults();
  const auto before = Inodes();
  PrinterSettings s = Load();
  ASSERT_TRUE(SavePrinterSettings(Printer(), s));
  EXPECT_EQ(Rewritten(before), std::set<std::string>{"orientation.ini"});

  // The same holds for a record whose load is not known: the files are read again.
  PrinterSettings again = Load();
  again.loaded.reset();
  const auto second = Inodes();
  ASSERT_TRUE(SavePrinterSettings(Printer(), again));
  EXPECT_EQ(Rewritten(second), std::set<std::string>{"orientation.ini"});
}

// Each case changes one field of a fresh load and expects only that field's file, plus
// orientation.ini, to be rewritten. All cases share one folder, so each case starts from what the
// previous case saved.
TEST_F(SettingsSave, OnlyTheChangedFileIsRewritten) {
  struct {
    const char* file;
    void (*change)(PrinterSettings&);
  } const cases[] = {
      {"save.ini", [](PrinterSettings& s) { PushRecentString(s.save.folder, 260, u"E:\\Out"); }},
      {"image.ini", [](PrinterSettings& s) { s.tiffFax.software = Text(u"scanner 2"); }},
      {"general.ini", [](PrinterSettings& s) { s.general.opacity = 50; }},
      {"app.ini", [](PrinterSettings& s) { s.application.apptimeoutinterval = 9; }},
      {"text.ini", [](PrinterSettings& s) { s.text.formfeed = 0; }},
      {"docuname.ini", [](PrinterSettings& s) { s.docuname.removepath = 0; }},
      {"advimage.ini", [](PrinterSettings& s) { s.flip.enable = 1; }},
      {"paper.ini", [](PrinterSettings& s) { s.paper.unit = 1; }},
      // Not written by the save, yet part of the file's group: the file is written again.
      {"general.ini", [](PrinterSettings& s) { s.general.deletefiles = 0; }},
      {"image.ini", [](PrinterSettings& s) { s.image.interleaved = 1; }},
  };
  SaveDefaults();
  for (const auto& c : cases) {
    PrinterSettings s = Load();
    c.change(s);
    const auto before = Inodes();
    ASSERT_TRUE(SavePrinterSettings(Printer(), s));
    EXPECT_EQ(Rewritten(before), (std::set<std::string>{c.file, "orientation.ini"}))
        << c.file;
  }
}

// Only the first recent folder entry is compared, without regard to ASCII case, and older
// basefilename entries are not saved. Neither change causes a rewrite, and the file keeps the
// original spelling.
TEST_F(SettingsSave, SameFirstEntryIsNoChange) {
  SaveDefaults();
  PrinterSettings s = Load();
  const Text folder = s.save.folder.First();
  PushRecentString(s.save.folder, kTextCapacity, LowerAscii(folder));  // same, other case
  s.save.basefilename.entries.push_back(u"older entry");                 // never saved
  const auto before = Inodes();
  ASSERT_TRUE(SavePrinterSettings(Printer(), s));
  EXPECT_EQ(Rewritten(before), std::set<std::string>{"orientation.ini"});
  EXPECT_TRUE(Holds(u"save.ini", u"folder=" + folder));
}

// Values loaded out of range are written back in their normalized form: rotate angle 45 as 0,
// scale 4.25 as 3.0000 and opacity 10 as 30. popupdialog 0 is written as 2 because the rule forces
// it.
TEST_F(SettingsSave, OutOfRangeAndForcedValuesAreWrittenBack) {
  SaveDefaults();
  WriteIni(u"advimage.ini", "[rotate]\nangle=45\n[scale]\ntype=1\nhorizontal=4.25\n");
  WriteIni(u"general.ini", "[general]\nopacity=10\n");  // no hideui: popupdialog forced to 2
  WriteIni(u"save.ini", "[save]\npopupdialog=0\n");
  PrinterSettings s = Load();
  ASSERT_TRUE(SavePrinterSettings(Printer(), s));
  EXPECT_TRUE(Holds(u"advimage.ini", u"angle=0"));
  EXPECT_TRUE(Holds(u"advimage.ini", u"horizontal=3.0000"));
  EXPECT_TRUE(Holds(u"general.ini", u"opacity=30"));
  EXPECT_TRUE(Holds(u"save.ini", u"popupdialog=2"));
}

// Keys the save does not write, such as batchnumber, batchlogfile, hideui, deletefiles and
// stsdialogpos, stay in the rewritten files next to the changed enableapp and tipdlg values.
TEST_F(SettingsSave, KeysTheWritersLeaveOutSurvive) {
  WriteIni(u"app.ini", "[application]\nbatchnumber=5\nbatchlogfile=log.txt\nenableapp=1\n");
  WriteIni(u"general.ini", "[general]\nhideui=save\ndeletefiles=0\nstsdialogpos=10,20\n");
  PrinterSettings s = Load();
  s.application.enableapp = 0;
  s.general.tipdlg = 1;
  ASSERT_TRUE(SavePrinterSettings(Printer(), s));
  EXPECT_TRUE(Holds(u"app.ini", u"batchnumber=5"));
  EXPECT_TRUE(Holds(u"app.ini", u"batchlogfile=log.txt"));
  EXPECT_TRUE(Holds(u"app.ini", u"enableapp=0"));
  EXPECT_TRUE(Holds(u"general.ini", u"hideui=save"));
  EXPECT_TRUE(Holds(u"general.ini", u"deletefiles=0"));
  EXPECT_TRUE(Holds(u"general.ini", u"tipdlg=1"));
}

// WriteHideUi and WriteStatusDialogPos write to disk at once, before SavePrinterSettings. The
// later save must not replace those keys with the values it loaded.
TEST_F(SettingsSave, ImmediateWritesDuringTheRunAreKept) {
  // general.ini did not exist when loaded: the save must still write all of its keys.
  PrinterSettings s = Load();
  ASSERT_TRUE(WriteHideUi(Printer(), u"image"));
  ASSERT_TRUE(WriteStatusDialogPos(Printer(), u"5,5"));
  ASSERT_TRUE(SavePrinterSettings(Printer(), s));
  EXPECT_TRUE(Holds(u"general.ini", u"hideui=image"));
  EXPECT_TRUE(Holds(u"general.ini", u"stsdialogpos=5,5"));
  EXPECT_TRUE(Holds(u"general.ini", u"sentinelfile=sentinel.txt"));

  // It existed: the immediate write stays whether or not the save rewrites the file.
  PrinterSettings t = Load();
  ASSERT_TRUE(WriteHideUi(Printer(), u"settings"));
  // Changing sentinel makes this save rewrite general.ini, so the immediate hideui write is
  // checked on the rewrite path.
  t.general.sentinel = 1;
  ASSERT_TRUE(SavePrinterSettings(Printer(), t));
  EXPECT_TRUE(Holds(u"general.ini", u"hideui=settings"));
  EXPECT_TRUE(Holds(u"general.ini", u"sentinel=1"));
}

// Each writer produces a one-key UTF-16 file at once. 0xFFFFFFFF is written as -1 and read back as
// the same unsigned value.
TEST_F(SettingsSave, EnableFlagsAreWrittenAtOnceIntoTheirOwnFiles) {
  PrinterSettings s = Load();
  s.watermarkEnable = 1;
  s.redirectionEnable = 0xFFFFFFFF;
  ASSERT_TRUE(WriteWatermarkEnable(Printer(), s));
  ASSERT_TRUE(WriteRedirectionEnable(Printer(), s));
  EXPECT_EQ(Text16(u"watermark.ini"), u"[watermark]\r\nenable=1\r\n");
  EXPECT_EQ(Text16(u"printerredirection.ini"), u"[printerredirection]\r\nenable=-1\r\n");
  EXPECT_EQ(ReadBytes(u"watermark.ini").substr(0, 2), "\xFF\xFE");
  const PrinterSettings back = Load();
  EXPECT_EQ(back.watermarkEnable, 1u);
  EXPECT_EQ(back.redirectionEnable, 0xFFFFFFFFu);
}

// With readonly.ini present, read-only files stay locked. A save that needs no write still returns
// true, while one that must rewrite save.ini returns false and leaves the file byte for byte
// unchanged. A change to orientation data alone also returns false.
TEST_F(SettingsSave, ReadOnlyMarkerMakesTheSaveFail) {
  SaveDefaults();
  WriteIni(u"readonly.ini", "");
  for (const char16_t* name : kSaved) ASSERT_TRUE(platform::SetReadOnly(PathOf(name), true));
  const std::string saveIni = ReadBytes(u"save.ini");

  // Nothing to change: the files already hold the record, nothing is lost.
  PrinterSettings same = Load();
  EXPECT_TRUE(SavePrinterSettings(Printer(), same));

  PrinterSettings s = Load();
  PushRecentString(s.save.folder, kTextCapacity, u"E:\\Locked");
  EXPECT_FALSE(SavePrinterSettings(Printer(), s));
  EXPECT_EQ(ReadBytes(u"save.ini"), saveIni);

  PrinterSettings o = Load();
  o.landscape.autorotate = 1;
  EXPECT_FALSE(SavePrinterSettings(Printer(), o));

  for (const char16_t* name : kSaved) platform::SetReadOnly(PathOf(name), false);
}

// A failure on one file does not stop the others: paper.ini still gets unit=0 while the save
// returns false.
TEST_F(SettingsSave, OtherFilesAreStillWrittenWhenOneFails) {
  SaveDefaults();
  WriteIni(u"readonly.ini", "");
  ASSERT_TRUE(platform::SetReadOnly(PathOf(u"save.ini"), true));
  PrinterSettings s = Load();
  PushRecentString(s.save.folder, kTextCapacity, u"E:\\Locked");
  s.paper.unit = 0;
  EXPECT_FALSE(SavePrinterSettings(Printer(), s));
  EXPECT_TRUE(Holds(u"paper.ini", u"unit=0"));
  platform::SetReadOnly(PathOf(u"save.ini"), false);
}

// A change that touches two files is stored whole or not at all.
TEST_F(SettingsSave, AChangeIsPutBackWholeWhenOneOfItsFilesCannotBeWritten) {
  SaveDefaults();
  WriteIni(u"readonly.ini", "");
  ASSERT_TRUE(platform::SetReadOnly(PathOf(u"image.ini"), true));
  const std::string saveIni = ReadBytes(u"save.ini");
  const PrinterSettings before = Load();
  PrinterSettings s = before;
  PushRecentString(s.save.folder, kTextCapacity, u"E:\\Half");
  s.image.qfactor = 50;

  // SavePrinterChange is also given the record as it was before the change. When image.ini cannot
  // be written, save.ini is left with its earlier bytes, and LastFailure names the file that
  // failed.
  const SaveOutcome outcome = SavePrinterChange(Printer(), s, before);
  EXPECT_FALSE(outcome.changeStored);
  EXPECT_EQ(ReadBytes(u"save.ini"), saveIni);
  ASSERT_TRUE(platform::LastFailure().has_value());
  EXPECT_NE(platform::LastFailure()->object.find(u"image.ini"), Text::npos);
  platform::SetReadOnly(PathOf(u"image.ini"), false);
}

}  // namespace
}  // namespace qarix
