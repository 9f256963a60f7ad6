/*
 * Exercises the folder and file rules for settings locations against a temporary machine shared by
 * the process. The registered uninstaller command decides the install folder, a configure.ini
 * there may rename the product folder, and per-printer configuration files go per-user unless a
 * machine-wide folder exists. Before and after each test the fixture wipes the registry key and
 * every folder the tests touch. It also forgets the cached install folder after every change that
 * could alter it, so each test starts from the built-in defaults.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/paths.h"
#include "platform/unicode.h"
#include "settings/locations.h"
#include "settings_test_machine.h"

namespace qarix {
namespace {

// The registry key whose UninstallString the tests write; Clean deletes it.
constexpr char16_t kUninstallKey[] =
    u"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\corvaprinter50";

// The suites share one temporary machine per process: every test here removes what it made,
// so that the tests also pass in any order.
class Locations : public testing_support::SettingsMachine {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override { Clean(); }

  // Forgetting the install folder comes last, after the key and folders are gone, so no test
  // inherits a cached answer.
  static void Clean() {
    platform::DeleteMachineRegistryKey(kUninstallKey);
    for (const Text& path : {AppData() + u"\\corvaprinter50", AppData() + u"\\Custom",
                             Common() + u"\\corvaprinter50", Text(u"C:\\qx"),
                             Text(u"C:\\Program Files\\corvaprinter50")}) {
      // Paths go through Host before std::filesystem removes them.
      std::filesystem::remove_all(Host(path));
    }
    ForgetInstallFolder();
  }

  // Both dereference the optional result, relying on the temporary machine to provide these
  // folders.
  static Text AppData() { return *platform::GetKnownFolder(platform::KnownFolder::UserAppData); }
  static Text Common() { return *platform::GetKnownFolder(platform::KnownFolder::CommonAppData); }

  static void WriteFile(const Text& path, std::string_view bytes) {
    // true treats the last component as a file name, so only its parent folders are made.
    ASSERT_TRUE(CreateDirectoryPath(path, true));
    ASSERT_TRUE(platform::ReplaceWholeFile(path, bytes));
    ForgetInstallFolder();  // the file may be the install folder's configure.ini
  }
  // The uninstaller's command line, as the installer writes it.
  static bool Register(const Text& command) {
    const bool written = platform::WriteMachineRegistryString(kUninstallKey, u"UninstallString",
                                                              command);
    ForgetInstallFolder();
    return written;
  }
  // The folder must exist, since a registered path whose folder is missing is ignored.
  static void InstallProductIn(const Text& folder) {
    ASSERT_TRUE(CreateDirectoryPath(folder, false));
    ASSERT_TRUE(Register(folder + u"\\uninstall.exe"));
  }
};

TEST_F(Locations, CreateDirectoryPathMakesEveryMissingLevel) {
  // Every missing level is made, and the folder is found with or without a trailing backslash.
  EXPECT_TRUE(CreateDirectoryPath(u"C:\\qx\\a\\b\\c", false));
  EXPECT_TRUE(DirExists(u"C:\\qx\\a\\b\\c"));
  EXPECT_TRUE(DirExists(u"C:\\qx\\a\\b\\c\\"));

  // Forward slashes count as separators; with the file flag the last component is made neither as
  // a folder nor as a file.
  EXPECT_TRUE(CreateDirectoryPath(u"C:\\qx\\d/e\\file.ini", true));
  EXPECT_TRUE(DirExists(u"C:\\qx\\d\\e"));
  EXPECT_FALSE(DirExists(u"C:\\qx\\d\\e\\file.ini"));
  EXPECT_FALSE(FileExists(u"C:\\qx\\d\\e\\file.ini"));

  // A relative name with no folder part returns false.
  EXPECT_FALSE(CreateDirectoryPath(u"nofolder", false));
}

// A run asks for the same missing files many times; one made meanwhile, in whatever
// letter case, is found at once, whether its folder was there or not.
TEST_F(Locations, AMissingFileIsFoundOnceMadeInAnotherLetterCase) {
  ASSERT_TRUE(CreateDirectoryPath(u"C:\\qx\\cfg", false));
  struct Case {
    Text asked;
    Text made;
  };
  const Case cases[] = {
      {u"C:\\qx\\CFG\\SAVE.INI", u"C:\\qx\\cfg\\save.ini"},
      {u"C:\\qx\\cfg\\Sub\\Deeper\\SAVE.INI", u"C:\\qx\\cfg\\sub\\deeper\\save.ini"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf16ToUtf8(c.asked));
    // The second miss repeats the question about the same absent file; the file made next in
    // another letter case must still be found.
    EXPECT_FALSE(FileExists(c.asked));
    EXPECT_FALSE(FileExists(c.asked));
    WriteFile(c.made, "x");
    EXPECT_TRUE(FileExists(c.asked));
    // Reading through the asked spelling returns the contents written under the other.
    EXPECT_EQ(platform::ReadWholeFile(c.asked).value_or(""), "x");
  }
}

TEST_F(Locations, PathHelpers) {
  // With no separator ParentDirectory returns its input unchanged, while LastPathComponent accepts
  // a forward slash as well as a backslash.
  EXPECT_EQ(ParentDirectory(u"C:\\a\\b.ini"), u"C:\\a");
  EXPECT_EQ(ParentDirectory(u"b.ini"), u"b.ini");
  EXPECT_EQ(LastPathComponent(u"C:\\a\\b.ini"), u"b.ini");
  EXPECT_EQ(LastPathComponent(u"a/b.gpd"), u"b.gpd");
  EXPECT_EQ(LastPathComponent(u"b.ini"), u"b.ini");

  WriteFile(u"C:\\qx\\five.bin", "12345");
  EXPECT_TRUE(FileExists(u"C:\\qx\\five.bin"));
  EXPECT_FALSE(DirExists(u"C:\\qx\\five.bin"));
  EXPECT_FALSE(FileExists(u"C:\\qx"));
  // FileSizeOf yields 0 both for a missing path and for a folder.
  EXPECT_EQ(FileSizeOf(u"C:\\qx\\five.bin"), 5u);
  EXPECT_EQ(FileSizeOf(u"C:\\qx\\missing.bin"), 0u);
  EXPECT_EQ(FileSizeOf(u"C:\\qx"), 0u);
}

TEST_F(Locations, InstallDirComesFromTheUninstallerWhenItsFolderExists) {
  // With nothing registered, the default place and its default subfolder are used.
  EXPECT_EQ(GetInstallDir(), u"C:\\Program Files\\corvaprinter50\\");
  EXPECT_EQ(GetDefaultsDir(), u"C:\\Program Files\\corvaprinter50\\default\\");

  // A registered uninstaller in a folder that does not exist is ignored.
  ASSERT_TRUE(Register(u"C:\\qx\\missing\\uninstall.exe"));
  EXPECT_EQ(GetInstallDir(), u"C:\\Program Files\\corvaprinter50\\");

  InstallProductIn(u"C:\\qx\\Product");
  EXPECT_EQ(GetInstallDir(), u"C:\\qx\\Product\\");

  // Surrounding quotes are stripped from the program path.
  ASSERT_TRUE(Register(u"\"C:\\qx\\Product\\uninstall.exe\""));
  EXPECT_EQ(GetInstallDir(), u"C:\\qx\\Product\\");
}

// The value is the uninstaller's command line: switches after the program, which may be
// quoted and may hold blanks, name no folder.
TEST_F(Locations, InstallDirIsTheFolderOfTheUninstallersProgramPath) {
  InstallProductIn(u"C:\\qx\\Apps\\Corva");
  InstallProductIn(u"C:\\qx\\My Apps\\Corva");
  const struct {
    Text value;
    Text folder;
  } cases[] = {
      {u"C:\\qx\\Apps\\Corva\\uninstall.exe /S", u"C:\\qx\\Apps\\Corva\\"},
      {u"C:\\qx\\Apps\\Corva\\uninstall.exe -quiet", u"C:\\qx\\Apps\\Corva\\"},
      {u"C:\\qx\\Apps\\Corva\\uninstall.exe /log=C:\\tmp\\u.log",
       u"C:\\qx\\Apps\\Corva\\"},
      {u"\"C:\\qx\\My Apps\\Corva\\uninstall.exe\" /S", u"C:\\qx\\My Apps\\Corva\\"},
      {u"  C:\\qx\\My Apps\\Corva\\uninstall.exe  ", u"C:\\qx\\My Apps\\Corva\\"},
      {u"C:\\qx\\My Apps\\Corva\\uninstall.exe /S /D=x", u"C:\\qx\\My Apps\\Corva\\"},
      // No folder at all: the default place.
      {u"uninstall.exe /S", u"C:\\Program Files\\corvaprinter50\\"},
      {u"\"\" /S", u"C:\\Program Files\\corvaprinter50\\"},
  };
  // Each value is registered in turn. The folder is the program path's folder, found even when it
  // holds blanks and is unquoted, and switches after it are ignored. With no folder in the path,
  // the default place is used.
  for (const auto& c : cases) {
    ASSERT_TRUE(Register(c.value));
    EXPECT_EQ(GetInstallDir(), c.folder) << Utf16ToUtf8(c.value);
  }
}

TEST_F(Locations, ProductFolderIsTheLastComponentOfTheUserDataPath) {
  EXPECT_EQ(GetProductFolder(), u"corvaprinter50");  // no install folder at all
  InstallProductIn(u"C:\\qx\\Product");
  EXPECT_EQ(GetProductFolder(), u"corvaprinter50");  // no configure.ini

  struct Case {
    std::string path;
    Text folder;
  };
  const Case cases[] = {
      {"D:\\Data\\Custom", u"Custom"},
      {"  D:\\Data\\Custom  ", u"Custom"},
      {"Custom", u"Custom"},
      {"D:\\Data\\Custom\\", u"Custom"},
      {"", u"corvaprinter50"},
      {"   ", u"corvaprinter50"},
      {"D:\\Data\\..", u"corvaprinter50"},
  };
  // Only the last component of the [userdata] path counts, after trimming blanks and a trailing
  // backslash; an empty, blank or .. path keeps the default name.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    WriteFile(u"C:\\qx\\Product\\configure.ini", "[userdata]\r\npath=" + c.path + "\r\n");
    EXPECT_EQ(GetProductFolder(), c.folder);
  }
  // A configure.ini without a [userdata] path falls back as well.
  WriteFile(u"C:\\qx\\Product\\configure.ini", "[eventlog]\r\nenable=0\r\n");
  EXPECT_EQ(GetProductFolder(), u"corvaprinter50");
}

TEST_F(Locations, ConfigFilesArePerUserUnlessAMachineWideFolderExists) {
  const Text perUser = AppData() + u"\\corvaprinter50\\P\\save.ini";
  // Only the file name of the second argument is used, and the per-user printer folder is created
  // on the way.
  EXPECT_EQ(GetConfigFilePath(u"P", u"D:\\elsewhere\\save.ini"), perUser);
  EXPECT_TRUE(DirExists(AppData() + u"\\corvaprinter50\\P"));

  // Once the machine-wide folder for Q exists, Q's files go there and no per-user folder is made;
  // P, without one, stays per-user.
  ASSERT_TRUE(CreateDirectoryPath(Common() + u"\\corvaprinter50\\Q", false));
  EXPECT_EQ(GetConfigFilePath(u"Q", u"image.ini"), Common() + u"\\corvaprinter50\\Q\\image.ini");
  EXPECT_FALSE(DirExists(AppData() + u"\\corvaprinter50\\Q"));
  EXPECT_EQ(GetConfigFilePath(u"P", u"image.ini"), AppData() + u"\\corvaprinter50\\P\\image.ini");

  // The product folder named in configure.ini moves both.
  InstallProductIn(u"C:\\qx\\Product");
  WriteFile(u"C:\\qx\\Product\\configure.ini", "[userdata]\r\npath=D:\\Data\\Custom\r\n");
  EXPECT_EQ(GetConfigFilePath(u"P", u"save.ini"), AppData() + u"\\Custom\\P\\save.ini");
  EXPECT_EQ(GetToolIniPath(u"qarixcfg.ini"), AppData() + u"\\Custom\\qarixcfg.ini");
}

TEST_F(Locations, PrinterNamesNeverLeaveTheProductFolder) {
  struct Case {
    Text name;
    bool safe;
  };
  // Empty or blank names are refused, and so is any name with a component made only of dots and
  // blanks, such as ., .. or ...; ..a passes because its component is not only dots.
  const Case cases[] = {
      {u"RID Izavo Virurir", true}, {u"\\\\server\\printer", true}, {u"a.b", true},
      {u"..a", true},               {u"", false},                   {u"   ", false},
      {u"..", false},               {u"..\\..\\x", false},          {u"a\\..\\b", false},
      {u"a/../b", false},           {u"x\\..", false},              {u". .", false},
      {u"...", false},              {u".", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf16ToUtf8(c.name));
    EXPECT_EQ(IsSafePrinterFolderName(c.name), c.safe);
    if (!c.safe) {
      // A refused name yields an empty path and makes no folder, as the check for x below
      // confirms.
      EXPECT_EQ(GetConfigFilePath(c.name, u"save.ini"), u"");
    }
  }
  EXPECT_FALSE(DirExists(AppData() + u"\\x"));

  // A connection name becomes nested folders inside the product folder.
  const Text path = GetConfigFilePath(u"\\\\server\\printer", u"save.ini");
  ASSERT_FALSE(path.empty());
  // rfind from position 0 is a starts-with test: the nested path stays inside the product folder.
  EXPECT_EQ(path.rfind(AppData() + u"\\corvaprinter50\\", 0), 0u);
  EXPECT_TRUE(DirExists(AppData() + u"\\corvaprinter50\\server\\printer"));
}

TEST_F(Locations, ToolIniPathIsFoundWithoutCreatingAndGotWithCreating) {
  const Text expected = AppData() + u"\\corvaprinter50\\qarixcfg.ini";
  // FindToolIniPath only computes the path; GetToolIniPath also creates the product folder.
  EXPECT_EQ(FindToolIniPath(u"qarixcfg.ini"), expected);
  EXPECT_FALSE(DirExists(AppData() + u"\\corvaprinter50"));
  EXPECT_EQ(GetToolIniPath(u"qarixcfg.ini"), expected);
  EXPECT_TRUE(DirExists(AppData() + u"\\corvaprinter50"));
}

TEST_F(Locations, ReleaseReadOnlyHonoursTheReadOnlyMarker) {
  const Text file = u"C:\\qx\\cfg\\save.ini";
  // ReleaseReadOnly returns -1 for a missing file and 0 for a writable one. With readonly.ini in
  // the same folder it returns 1 and the file stays read-only; without that marker it returns 2
  // and clears the attribute.
  EXPECT_EQ(ReleaseReadOnly(file), -1);
  WriteFile(file, "\xFF\xFE");
  EXPECT_EQ(ReleaseReadOnly(file), 0);

  ASSERT_TRUE(platform::SetReadOnly(file, true));
  WriteFile(u"C:\\qx\\cfg\\readonly.ini", "");
  EXPECT_EQ(ReleaseReadOnly(file), 1);
  EXPECT_TRUE(platform::GetFileInfo(file)->readOnly);

  ASSERT_TRUE(platform::RemoveFile(u"C:\\qx\\cfg\\readonly.ini"));
  EXPECT_EQ(ReleaseReadOnly(file), 2);
  EXPECT_FALSE(platform::GetFileInfo(file)->readOnly);
}

TEST_F(Locations, RestoreDefaultIniCopiesOnlyAMissingFileAndMakesItWritable) {
  // The factory copy lives in the install folder's default subfolder and is itself read-only.
  InstallProductIn(u"C:\\qx\\Product");
  WriteFile(u"C:\\qx\\Product\\default\\image.ini", "factory");
  ASSERT_TRUE(platform::SetReadOnly(u"C:\\qx\\Product\\default\\image.ini", true));

  const Text target = u"C:\\qx\\cfg\\image.ini";
  ASSERT_TRUE(CreateDirectoryPath(target, true));
  // A missing target is copied and made writable; an existing one is left as it is, and with no
  // factory file nothing is created.
  RestoreDefaultIni(target);
  EXPECT_EQ(platform::ReadWholeFile(target).value_or(""), "factory");
  EXPECT_FALSE(platform::GetFileInfo(target)->readOnly);

  WriteFile(target, "mine");
  RestoreDefaultIni(target);
  EXPECT_EQ(platform::ReadWholeFile(target).value_or(""), "mine");

  const Text noFactory = u"C:\\qx\\cfg\\paper.ini";
  RestoreDefaultIni(noFactory);
  EXPECT_FALSE(FileExists(noFactory));
}

}  // namespace
}  // namespace qarix
