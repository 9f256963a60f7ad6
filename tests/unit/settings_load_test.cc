/*
 * Checks how loading a printer's settings turns its ini files into a PrinterSettings record. Each
 * test writes a few files into the printer's folder through the SettingsMachine fixture, calls
 * Load, and compares fields with the defaults, range rules and matching rules the loader is
 * expected to keep. The fixture clears the folder before and after each test, so a file a test
 * does not write is absent on disk. Cases cover missing files, stored-to-internal image format
 * codes, narrowing wide values to their low byte, hideui words, exact key and section matching,
 * text trimming and truncation, read-only release, and restoring missing files from a factory
 * defaults folder.
 */
#include <filesystem>

#include "settings/locations.h"
#include "settings/settings_files.h"
#include "settings_test_machine.h"

namespace qarix {
namespace {

using Settings = testing_support::SettingsMachine;

// The known-folder result is dereferenced without a check, so these tests rely on the platform
// layer reporting a Documents folder; the default save folder is this path plus a trailing
// backslash.
Text Documents() { return *platform::GetKnownFolder(platform::KnownFolder::Documents); }

// With no file in the folder, Load creates the config directory but writes no ini file, and every
// field keeps its default; popupdialog comes out 2 because the hideui rule forces it.
TEST_F(Settings, NoFilesGiveEveryDefaultAndCreateTheFolder) {
  const PrinterSettings s = Load();
  EXPECT_TRUE(DirExists(ConfigDir()));
  EXPECT_EQ(s.save.folder.First(), Documents() + u"\\");
  EXPECT_EQ(s.save.basefilename.First(), u"[%DocName]");
  EXPECT_EQ(s.save.popupdialog, 2);  // a missing hideui hides every part
  EXPECT_EQ(s.general.hideui, kHideAll);
  EXPECT_EQ(s.general.sentinelfile, u"sentinel.txt");
  EXPECT_EQ(s.image.fileformat, 1);
  EXPECT_EQ(s.image.qfactor, 75);
  EXPECT_EQ(s.tiffFax.lineheight, 2200u);
  EXPECT_EQ(s.rotate.angle, 90u);
  EXPECT_EQ(s.landscape.angle, 90u);
  EXPECT_EQ(s.paper.unit, 2);
  EXPECT_EQ(s.event.enable, 1);
  EXPECT_EQ(s.message.msgpost, 1u);
  EXPECT_EQ(s.message.enable, 0u);
  EXPECT_EQ(s.watermarkEnable, 0u);
  EXPECT_EQ(s.signature, kPrinterSettingsSignature);
  // Loading writes nothing.
  EXPECT_FALSE(Exists(u"save.ini"));
}

// Stored format codes are mapped to internal ones on load, where stored 2 is internal 5 and stored
// 5 is internal 2. The colour is then fitted to the format: with internal 5 a colour of 0 becomes
// 3, and with internal 2 a colour of 3 becomes 2. An unknown stored code such as 9 falls back to
// 1.
TEST_F(Settings, ImageFormatCodesAndColourRules) {
  WriteIni(u"image.ini", "[image]\nfileformat=2\nimagecolor=0\n");
  PrinterSettings s = Load();
  EXPECT_EQ(s.image.fileformat, 5);
  EXPECT_EQ(s.image.imagecolor, 3u);

  WriteIni(u"image.ini", "[image]\nfileformat=5\nimagecolor=3\n");
  s = Load();
  EXPECT_EQ(s.image.fileformat, 2);
  EXPECT_EQ(s.image.imagecolor, 2u);

  WriteIni(u"image.ini", "[image]\nfileformat=9\n");
  EXPECT_EQ(Load().image.fileformat, 1);
}

// Integers read into one-byte fields keep only their low 8 bits before the range rules run. For
// example, qfactor=-1 becomes 255 and is then capped at 100, zip=257 becomes 1, and
// color2bwthreshold=513 becomes 1.
TEST_F(Settings, NarrowFieldsKeepTheLowBits) {
  WriteIni(u"general.ini", "[general]\nopacity=300\nstartsubdlgindex=260\nzip=257\n");
  WriteIni(u"image.ini", "[image]\nqfactor=-1\ncolor2bwthreshold=513\n");
  const PrinterSettings s = Load();
  EXPECT_EQ(s.general.opacity, 44);          // 300 & 255, within the range
  EXPECT_EQ(s.general.startsubdlgindex, 4u);  // 260 & 255
  EXPECT_EQ(s.general.zip, 1u);
  EXPECT_EQ(s.image.qfactor, 100);  // 255, then capped
  EXPECT_EQ(s.image.color2bwthreshold, 1u);
}

// Each case rewrites general.ini over the same save.ini, which asks for popupdialog 0. Only when
// the parsed flags equal kHideAll, including when the key is missing, is popupdialog forced to 2.
// Words may be separated by commas or blanks and are matched without regard to case. An unknown
// word adds no flag, and an empty value clears every flag.
TEST_F(Settings, HideUiWordsAndTheForcedPopupDialog) {
  struct {
    const char* line;
    std::uint32_t flags;
    std::int32_t popupdialog;
  } const cases[] = {
      {"hideui=\n", 0, 0},
      {"hideui=Save,PROGINFO\n", kHideSave | kHideProgInfo, 0},
      {"hideui=proginfo settings image save\n", kHideAll, 2},
      {"hideui=nothing\n", 0, 0},
      {"", kHideAll, 2},
  };
  WriteIni(u"save.ini", "[save]\npopupdialog=0\n");
  for (const auto& c : cases) {
    WriteIni(u"general.ini", std::string("[general]\n") + c.line);
    const PrinterSettings s = Load();
    EXPECT_EQ(s.general.hideui, c.flags) << c.line;
    EXPECT_EQ(s.save.popupdialog, c.popupdialog) << c.line;
  }
}

// Key names are compared with their case, so Folder is ignored. Some keys are read from any
// section, such as filexistact and the image keys, while fillorder is read only from [tiff-fax]. A
// horizontal under [crop] leaves the scale at 1.0, and the [Rotate], [Event] and [msg] entries
// leave their fields at defaults.
TEST_F(Settings, NamesAreMatchedExactlyAndSectionsWhereTheyMatter) {
  WriteIni(u"save.ini", "[save]\nFolder=D:\\upper\n[other]\nfilexistact=2\n");
  WriteIni(u"image.ini",
           "[image]\nfillorder=1\n[tiff-fax]\nfileformat=0\nlineheight=100\n[TIFF]\nt4options=9\n");
  WriteIni(u"advimage.ini", "[crop]\nhorizontal=2.5\n[Rotate]\nenable=1\n[flip]\ntype=1\n");
  WriteIni(u"event.ini", "[Event]\nenable=0\n[general]\nstartdoc=go\n");
  WriteIni(u"message.ini", "[message]\nmsgtype=4\n[msg]\nmsgpost=9\n");
  const PrinterSettings s = Load();
  EXPECT_EQ(s.save.folder.First(), Documents() + u"\\");  // Folder is not folder
  EXPECT_EQ(s.save.filexistact, 2);                        // any section will do
  EXPECT_EQ(s.tiffFax.fillorder, 2u);                      // only from [tiff-fax]
  EXPECT_EQ(s.image.fileformat, 0);                        // image keys from any section
  EXPECT_EQ(s.tiffFax.lineheight, 100u);
  EXPECT_EQ(s.tiffFax.t4options, 4u);
  EXPECT_EQ(s.scale.horizontal, 1.0f);
  EXPECT_EQ(s.rotate.enable, 0u);
  EXPECT_EQ(s.flip.type, 1u);
  EXPECT_EQ(s.event.enable, 1);
  EXPECT_EQ(s.event.startdoc, u"");
  EXPECT_EQ(s.message.msgtype, 4u);
  EXPECT_EQ(s.message.msgpost, 1u);
}

// When a key appears more than once, even in different sections, the value read last is kept.
TEST_F(Settings, LastOccurrenceWins) {
  WriteIni(u"app.ini", "[application]\nenableapp=1\n[other]\nenableapp=3\n");
  EXPECT_EQ(Load().application.enableapp, 3u);
}

// The folder gets a trailing backslash, and an empty basefilename falls back to its default.
// Surrounding blanks are trimmed, but inner blanks and semicolons survive. Values are cut to their
// field's capacity: 19 characters for stsdialogpos and 255 for the application name.
TEST_F(Settings, TextLoadRules) {
  const std::string longName(300, 'n');
  WriteIni(u"save.ini", "[save]\nfolder=D:\\Out\nbasefilename=\n");
  WriteIni(u"general.ini",
           "[general]\nsentinelfile=  s.txt  \nstsdialogpos=123456789012345678901234\n");
  WriteIni(u"app.ini", "[application]\nname=" + longName + "\n");
  WriteIni(u"docuname.ini", "[docuname]\nunwantedstrings=  Microsoft Word -  \n");
  WriteIni(u"event.ini", "[event]\nenddoc=a  b ; c\n");
  const PrinterSettings s = Load();
  EXPECT_EQ(s.save.folder.First(), u"D:\\Out\\");
  EXPECT_EQ(s.save.basefilename.First(), u"[%DocName]");
  EXPECT_EQ(s.general.sentinelfile, u"s.txt");
  EXPECT_EQ(s.general.stsdialogpos, u"1234567890123456789");  // 19 characters
  EXPECT_EQ(s.application.name, Text(255, u'n'));
  EXPECT_EQ(s.docuname.unwantedstrings, u"Microsoft Word -");
  EXPECT_EQ(s.event.enddoc, u"a  b ; c");
}

// A folder value only one character long is not used; the Documents default takes its place.
TEST_F(Settings, OneCharacterFolderIsTheDocumentsFolder) {
  WriteIni(u"save.ini", "[save]\nfolder=D\n");
  EXPECT_EQ(Load().save.folder.First(), Documents() + u"\\");
}

// The three delivery enable flags are read as whole unsigned values, so 7 stays 7. Each flag is
// read only from a section named after its file, so email.ini's key under [other] is ignored.
TEST_F(Settings, EnableFlagsOfTheDeliveryFiles) {
  WriteIni(u"watermark.ini", "[watermark]\nenable=1\n");
  WriteIni(u"email.ini", "[other]\nenable=1\n");
  WriteIni(u"printerredirection.ini", "[printerredirection]\nenable=7\n");
  const PrinterSettings s = Load();
  EXPECT_EQ(s.watermarkEnable, 1u);
  EXPECT_EQ(s.emailEnable, 0u);  // only from its own section
  EXPECT_EQ(s.redirectionEnable, 7u);
}

// Load clears the read-only attribute of save.ini but not of event.ini, matching releaseReadOnly
// in the file list. Once readonly.ini exists, no attribute is cleared, yet the locked file's
// values are still read. The test clears both attributes at the end.
TEST_F(Settings, ReadOnlyFilesAreReleasedUnlessTheMarkerKeepsThem) {
  WriteIni(u"save.ini", "[save]\nfilexistact=2\n");
  WriteIni(u"event.ini", "[event]\nenable=0\n");
  ASSERT_TRUE(platform::SetReadOnly(PathOf(u"save.ini"), true));
  ASSERT_TRUE(platform::SetReadOnly(PathOf(u"event.ini"), true));
  Load();
  EXPECT_FALSE(platform::GetFileInfo(PathOf(u"save.ini"))->readOnly);
  EXPECT_TRUE(platform::GetFileInfo(PathOf(u"event.ini"))->readOnly);  // never released

  ASSERT_TRUE(platform::SetReadOnly(PathOf(u"save.ini"), true));
  WriteIni(u"readonly.ini", "");
  EXPECT_EQ(Load().save.filexistact, 2);  // still read
  EXPECT_TRUE(platform::GetFileInfo(PathOf(u"save.ini"))->readOnly);
  platform::SetReadOnly(PathOf(u"save.ini"), false);
  platform::SetReadOnly(PathOf(u"event.ini"), false);
}

// The factory copies stand in InstallDir\default (Program Files when not registered).
class FactoryDefaults : public Settings {
 protected:
  // The default folder is created by passing a path inside it, just as WriteIni passes a file
  // path. ForgetInstallFolder runs after this and again in TearDown, so each test starts and ends
  // without a remembered install location.
  void SetUp() override {
    Settings::SetUp();
    defaults_ = *platform::GetKnownFolder(platform::KnownFolder::ProgramFiles) +
                u"\\corvaprinter50\\default\\";
    ASSERT_TRUE(CreateDirectoryPath(defaults_ + u"x", true));
    ForgetInstallFolder();
  }
  void TearDown() override {
    std::filesystem::remove_all(
        Host(*platform::GetKnownFolder(platform::KnownFolder::ProgramFiles) + u"\\corvaprinter50"));
    ForgetInstallFolder();
    Settings::TearDown();
  }
  Text defaults_;
};

// A file missing from the printer folder is copied from the factory folder and then read, so
// qfactor comes out 50, and the copy is not read-only although its source is. paper.ini is not
// copied, so unit keeps its default of 2.
TEST_F(FactoryDefaults, MissingFilesAreRestoredExceptPaper) {
  ASSERT_TRUE(platform::ReplaceWholeFile(defaults_ + u"image.ini", "[image]\r\nqfactor=50\r\n"));
  ASSERT_TRUE(platform::SetReadOnly(defaults_ + u"image.ini", true));
  ASSERT_TRUE(platform::ReplaceWholeFile(defaults_ + u"paper.ini", "[paper]\r\nunit=0\r\n"));
  const PrinterSettings s = Load();
  EXPECT_EQ(s.image.qfactor, 50);
  ASSERT_TRUE(Exists(u"image.ini"));
  EXPECT_FALSE(platform::GetFileInfo(PathOf(u"image.ini"))->readOnly);
  EXPECT_EQ(s.paper.unit, 2);
  EXPECT_FALSE(Exists(u"paper.ini"));
  platform::SetReadOnly(defaults_ + u"image.ini", false);
}

// Pins the names and order of the fourteen files. The first twelve release a read-only attribute
// on load, while event.ini and message.ini do not.
TEST_F(Settings, SettingsFilesAreTheFourteenInLoadingOrder) {
  const char16_t* expected[] = {u"save.ini",      u"image.ini",    u"orientation.ini",
                                u"general.ini",   u"app.ini",      u"docuname.ini",
                                u"text.ini",      u"advimage.ini", u"paper.ini",
                                u"watermark.ini", u"email.ini",    u"printerredirection.ini",
                                u"event.ini",     u"message.ini"};
  const auto& files = SettingsFiles();
  for (std::size_t i = 0; i < files.size(); ++i) {
    EXPECT_EQ(Text(files[i].name), expected[i]);
    EXPECT_EQ(files[i].releaseReadOnly, i < 12);
  }
}

}  // namespace
}  // namespace qarix
