#include "settings/locations.h"

#include <map>

#include "base/paths.h"
#include "base/text.h"
#include "settings/ini.h"

namespace qarix {

namespace {

constexpr char16_t kDefaultProductFolder[] = u"corvaprinter50";
constexpr char16_t kUninstallKey[] =
    u"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\corvaprinter50";

Text WithBackslash(Text path) {
  if (path.empty() || !IsPathSeparator(path.back())) path.push_back(u'\\');
  return path;
}

// Windows drops trailing dots and blanks from a path component, so "..", ". ." and "..."
// all name a parent or the folder itself: none of them is a folder of its own.
bool IsDotsOnly(TextView component) {
  if (component.empty()) return false;
  bool dot = false;
  for (char16_t c : component) {
    if (c == u'.') {
      dot = true;
    } else if (c != u' ') {
      return false;
    }
  }
  return dot;
}

// The program of a command line, without the switches after it. Quotes enclose a path
// with blanks; without them a switch is a blank followed by "/" or "-" and something more
// (a "/" inside a switch, "/log=C:\x\y", is no folder of the program).
TextView ProgramOfCommand(TextView command) {
  if (command.starts_with(u'"')) {
    command.remove_prefix(1);
    return command.substr(0, command.find(u'"'));
  }
  for (std::size_t i = 0; i + 2 < command.size(); ++i) {
    const bool blank = command[i] == u' ' || command[i] == u'\t';
    const bool dash = command[i + 1] == u'/' || command[i + 1] == u'-';
    if (blank && dash && command[i + 2] != u' ') return command.substr(0, i);
  }
  return command;
}

// The installer writes the uninstaller's command line: its path, sometimes in quotes,
// sometimes followed by switches ("D:\Apps\Corva\uninstall.exe /S").
Text UninstallerFolder() {
  const auto value = platform::ReadMachineRegistryString(kUninstallKey, u"UninstallString");
  if (!value) return {};
  const Text command = TrimBlanks(Bounded(*value));
  const TextView program = ProgramOfCommand(command);
  const auto cut = program.rfind(u'\\');
  if (cut == TextView::npos) return {};
  return Text(program.substr(0, cut + 1));
}

Text ProductFolderUnder(platform::KnownFolder folder) {
  auto base = platform::GetKnownFolder(folder);
  if (!base || base->empty()) return {};
  return WithBackslash(*base) + GetProductFolder();
}

Text FindInstallDir() {
  const Text registered = UninstallerFolder();
  if (!registered.empty() && DirExists(registered)) return registered;
  const auto programFiles = platform::GetKnownFolder(platform::KnownFolder::ProgramFiles);
  if (!programFiles || programFiles->empty()) return {};
  return WithBackslash(*programFiles) + kDefaultProductFolder + u"\\";
}

Text FindProductFolder(const Text& install, bool installExists) {
  if (!installExists) return kDefaultProductFolder;
  const Text configure = install + u"configure.ini";
  if (!FileExists(configure)) return kDefaultProductFolder;
  Text path = ReadIniTrimmed(configure, u"userdata", u"path", kDefaultProductFolder);
  // "D:\Data\Custom\" names the folder Custom, not an empty one; a name made of dots
  // would climb out of the application-data folder.
  while (!path.empty() && IsPathSeparator(path.back())) path.pop_back();
  const Text name = TrimBlanks(LastPathComponent(path));
  if (name.empty() || IsDotsOnly(name)) return kDefaultProductFolder;
  return name;
}

// Every path into the product's folders starts from these, and nothing a run does installs
// or moves the product: they are looked up once, not once per path (each look-up asks the
// file system about folders that are usually missing).
struct InstallFacts {
  bool known = false;
  Text installDir;
  Text productFolder;
  bool defaultsExist = false;
  std::map<Text, Text> configFolders;  // by printer name, as found
};

InstallFacts& RememberedInstall() {
  static InstallFacts facts;
  return facts;
}

const InstallFacts& Install() {
  InstallFacts& facts = RememberedInstall();
  if (facts.known) return facts;
  facts.installDir = FindInstallDir();
  const bool installExists = !facts.installDir.empty() && DirExists(facts.installDir);
  facts.productFolder = FindProductFolder(facts.installDir, installExists);
  facts.defaultsExist = installExists && DirExists(facts.installDir + u"default\\");
  facts.known = true;
  return facts;
}

// The printer's ConfigDir with a trailing backslash; empty when none could be found or made.
Text FindConfigFolder(const Text& printer) {
  // A machine-wide folder, when an administrator made one, holds all of the printer's files.
  const Text common = ProductFolderUnder(platform::KnownFolder::CommonAppData);
  if (!common.empty()) {
    const Text dir = common + u"\\" + printer + u"\\";
    if (DirExists(dir)) return dir;
  }

  const Text user = ProductFolderUnder(platform::KnownFolder::UserAppData);
  if (user.empty()) return {};
  const Text dir = user + u"\\" + printer;
  if (!DirExists(dir)) CreateDirectoryPath(dir, false);
  if (!DirExists(dir)) return {};
  return dir + u"\\";
}

// A run asks for a printer's files a dozen times; all of them come from the folder found
// first, so that one run never reads from one folder and writes to another.
Text ConfigFolder(const Text& printer) {
  auto& folders = RememberedInstall().configFolders;
  if (const auto known = folders.find(printer); known != folders.end()) return known->second;
  Text folder = FindConfigFolder(printer);
  if (!folder.empty()) folders.emplace(printer, folder);
  return folder;
}

}  // namespace

void ForgetInstallFolder() { RememberedInstall() = InstallFacts{}; }

Text GetInstallDir() { return Install().installDir; }

Text GetDefaultsDir() {
  const Text install = GetInstallDir();
  if (install.empty()) return {};
  return install + u"default\\";
}

Text GetProductFolder() { return Install().productFolder; }

bool IsSafePrinterFolderName(const Text& printer) {
  if (TrimBlanks(printer).empty()) return false;
  std::size_t start = 0;
  while (start <= printer.size()) {
    std::size_t end = start;
    while (end < printer.size() && !IsPathSeparator(printer[end])) ++end;
    if (IsDotsOnly(TextView(printer).substr(start, end - start))) return false;
    start = end + 1;
  }
  return true;
}

Text GetConfigFilePath(const Text& printer, const Text& fileName) {
  if (!IsSafePrinterFolderName(printer)) return {};
  const Text file = LastPathComponent(fileName);
  if (file.empty()) return {};
  const Text folder = ConfigFolder(printer);
  if (folder.empty()) return {};
  return folder + file;
}

Text FindToolIniPath(const Text& fileName) {
  const Text folder = ProductFolderUnder(platform::KnownFolder::UserAppData);
  if (folder.empty()) return {};
  return folder + u"\\" + fileName;
}

Text GetToolIniPath(const Text& fileName) {
  const Text path = FindToolIniPath(fileName);
  if (path.empty()) return {};
  const Text dir = ParentDirectory(path);
  if (!DirExists(dir) && !CreateDirectoryPath(dir, false)) return {};
  return path;
}

int ReleaseReadOnly(const Text& file) {
  const auto info = platform::GetFileInfo(file);
  if (!info || info->directory) return -1;
  if (!info->readOnly) return 0;
  // An administrator locks a printer's settings by putting readonly.ini beside them.
  if (FileExists(ParentDirectory(file) + u"\\readonly.ini")) return 1;
  return platform::SetReadOnly(file, false) ? 2 : 3;
}

void RestoreDefaultIni(const Text& file) {
  if (file.empty() || !Install().defaultsExist || FileExists(file)) return;
  const Text defaults = GetDefaultsDir();
  const Text factory = defaults + LastPathComponent(file);
  // Only while the file is still missing: a run that only reads must never put the
  // factory copy over a change another run stored since the check above.
  if (const auto bytes = platform::ReadWholeFile(factory)) platform::CreateNewFile(file, *bytes);
}

}  // namespace qarix
