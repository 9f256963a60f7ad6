// The product's install folder as the installer registers it: the uninstaller's command
// line, quoted or not, perhaps with switches.
#include <gtest/gtest.h>

#include "harness.h"

namespace e2e {
namespace {

// The factory copy in the install folder's default\ fills a printer's missing settings
// file, so -show tells which folder the run took for the installation.
TEST(InstallFolder, IsTheFolderOfTheUninstallerWhateverFollowsIt) {
  const std::string folder = "C:\\qarixe2e\\Apps\\Corva";
  for (const std::string& value :
       {folder + "\\uninstall.exe /S", "\"" + folder + "\\uninstall.exe\" /S",
        folder + "\\uninstall.exe"}) {
    SCOPED_TRACE(value);
    Machine m;
    m.AddProductPrinter("Image One");
    ASSERT_EQ(m.Env({"install-product", folder, "--uninstall-string", value}).exitCode, 0);
    m.Write(folder + "\\default\\save.ini", Crlf("[save]\nfolder=C:\\factory\n"));
    const Result show = m.Cfg({"Image One", "-show"});
    EXPECT_EQ(show.exitCode, 1);
    EXPECT_NE(show.out.find("save.folder=C:\\factory"), std::string::npos) << show.out;
  }
}

}  // namespace
}  // namespace e2e
