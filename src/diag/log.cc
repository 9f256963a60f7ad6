/*
 * Reads the [eventlog] switches from configure.ini in the install folder and appends timestamped
 * UTF-16LE entries to the configured log file. LogMessage ties these together: on each call it
 * reloads the configuration, formats and bounds the message, and sends it to the file or, when no
 * file is named, to the debugger output.
 */
#include "diag/log.h"

#include "base/paths.h"
#include "platform/unicode.h"
#include "settings/ini.h"
#include "settings/locations.h"

namespace qarix {

namespace {

constexpr std::size_t kMessageChars = 1024;

// Per-component keys, in component order.
constexpr const char16_t* kComponentKeys[] = {u"ui",      u"render", u"qarixsrv",
                                              u"portmon", u"setup",  u"uninstall"};

}  // namespace

bool IsBareFileName(TextView path) {
  return !path.empty() && path.find_first_of(u":\\/") == TextView::npos;
}

bool FillLogConfig(LogConfig& config, TextView logFile,
                   const std::function<std::int32_t(TextView key)>& readInt) {
  config = LogConfig{};
  const Text file = TrimBlanks(Bounded(logFile));
  // An empty name is not bare, so the configuration stays valid with no file and messages go to
  // the debugger output.
  if (IsBareFileName(file)) return false;
  config.mark = kLogConfigValid;
  config.logFile = file;
  if (readInt(u"enable") != 0) {
    // "enable" switches on every component but the uninstaller.
    for (int c = kLogUi; c <= kLogSetup; ++c) config.components[static_cast<std::size_t>(c)] = 1;
    return true;
  }
  for (std::size_t c = 0; c < std::size(kComponentKeys); ++c)
    config.components[c] = readInt(kComponentKeys[c]);
  return true;
}

bool LoadLogConfig(LogConfig& config) {
  config = LogConfig{};
  Text dir = GetInstallDir();
  if (dir.empty() || !DirExists(dir)) return false;
  // A separator is added only when the folder does not already end in one, so a trailing slash is
  // never doubled.
  if (dir.back() != u'\\' && dir.back() != u'/') dir.push_back(u'\\');
  const Text ini = Bounded(dir + u"configure.ini");
  if (!FileExists(ini)) return false;
  const Text logFile = ReadIniString(ini, u"eventlog", u"logfile", u"");
  return FillLogConfig(config, logFile, [&ini](TextView key) {
    return ReadIniInt(ini, u"eventlog", key, 0);
  });
}

std::string LogEntryBytes(const platform::LocalTime& time, TextView text, bool newFile) {
  std::string bytes = newFile ? std::string("\xFF\xFE") : std::string();
  const Text stamp = Format(u"%d:%02d:%02d---", {time.hour, time.minute, time.second});
  bytes += TextToUtf16LeBytes(stamp);
  bytes += TextToUtf16LeBytes(text);
  return bytes;
}

bool AppendLogEntry(const LogConfig& config, TextView text) {
  // Paths of at most two characters and empty text are refused before the file is touched.
  if (config.logFile.size() <= 2 || text.empty()) return false;
  const auto info = platform::GetFileInfo(config.logFile);
  // A file that does not exist yet gets the FF FE mark, so its readers see UTF-16LE text.
  const bool newFile = !info.has_value();
  bool created = false;
  return platform::AppendToFile(config.logFile,
                                LogEntryBytes(platform::GetLocalTime(), text, newFile), &created);
}

void LogMessage(TextView format, std::initializer_list<Arg> args) {
  LogConfig config;
  if (format.empty() || !LoadLogConfig(config) || !IsLogOn(config, kLogUi)) return;
  // The bound applies before CR LF is appended, so even a cut message still ends with a line
  // break.
  Text message = Bounded(Format(format, args), kMessageChars + 1);
  message += u"\r\n";
  if (!config.logFile.empty()) {
    AppendLogEntry(config, message);
    return;
  }
  platform::DebugOutput(message);
}

}  // namespace qarix
