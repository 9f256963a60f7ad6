// qarixenv: prepares a machine for qarixcfg and reads back what only the spooler or the
// registry holds.
#include <string_view>

#include "commands.h"

namespace qarixenv {

namespace {

// Pairs a command's name on the command line with the function that runs it.
struct Command {
  std::u16string_view name;
  int (*run)(const Args&);
};

// ProgramMain searches this table from the top and stops at the first match, so each name must
// appear once.
constexpr Command kCommands[] = {
    {u"add-printer", AddPrinter},         {u"remove-printer", RemovePrinter},
    {u"printers", Printers},              {u"default", Default},
    {u"devmode", DevMode},                {u"forms", Forms},
    {u"install-product", InstallProduct}, {u"uninstall-product", UninstallProduct},
    {u"set-os", SetOs},                   {u"path", Path},
    {u"folder", Folder},
};

constexpr std::u16string_view kUsage =
    u"usage: qarixenv COMMAND [ARGS]\n"
    u"  add-printer NAME --data-file WINPATH [--gpd HOSTFILE] [--no-user-devmode]\n"
    u"  remove-printer NAME\n"
    u"  printers\n"
    u"  default\n"
    u"  devmode NAME 8|9\n"
    u"  forms\n"
    u"  install-product WINDIR [--uninstall-string TEXT]\n"
    u"  uninstall-product\n"
    u"  set-os MAJOR MINOR BUILD SP PRODUCTTYPE SUITEMASK ARCH [R2]\n"
    u"  path WINPATH\n"
    u"  folder documents|appdata|commonappdata|programfiles|windows|system\n";

}  // namespace

// Every line of a command's standard output goes through here, so each output line ends in a
// newline.
void Line(const qarix::Text& text) { qarix::platform::WriteStdout(text + u"\n"); }

// The system's reason, when the failing call recorded one, ends the line.
int Fail(const qarix::Text& message) {
  const auto& failure = qarix::platform::LastFailure();
  // When no failure is recorded, the message ends without a colon.
  const qarix::Text reason = failure ? u": " + failure->reason : qarix::Text();
  qarix::platform::WriteStderr(u"qarixenv: " + message + reason + u"\n");
  return 1;
}

int Usage() {
  qarix::platform::WriteStderr(kUsage);
  return 2;
}

// The scan starts at index 3 to skip a drive root such as "C:\". For "C:\a\b", it checks "C:\a"
// and then "C:\a\b", creating each one that does not exist.
bool CreateFolders(const qarix::Text& path) {
  for (std::size_t at = 3; at <= path.size(); ++at) {
    if (at == path.size() || path[at] == u'\\' || path[at] == u'/') {
      const qarix::Text prefix = path.substr(0, at);
      // The result of CreateFolder is ignored; the check below of the full path decides success,
      // so a folder that appears by other means also counts.
      if (!qarix::platform::GetFileInfo(prefix)) qarix::platform::CreateFolder(prefix);
    }
  }
  const auto info = qarix::platform::GetFileInfo(path);
  return info && info->directory;
}

}  // namespace qarixenv

// args[0] is the command name, and the matched command receives only the arguments after it. An
// empty list or an unknown name gives the usage and returns 2.
int ProgramMain(const std::vector<qarix::Text>& args) {
  if (args.empty()) return qarixenv::Usage();
  for (const auto& command : qarixenv::kCommands) {
    if (args[0] == command.name) {
      return command.run(qarixenv::Args(args.begin() + 1, args.end()));
    }
  }
  return qarixenv::Usage();
}
