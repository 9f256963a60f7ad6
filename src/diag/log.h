// The diagnostic log that the product's components share, switched on per component in
// the installation's configure.ini (section [eventlog]).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "base/text.h"
#include "platform/platform.h"

namespace qarix {

inline constexpr std::uint32_t kLogConfigValid = 0x12349876;

// Component numbers of the [eventlog] switches; this tool logs as kLogUi.
enum LogComponent : int {
  kLogUi = 0,
  kLogRender = 1,
  kLogService = 2,
  kLogPortMonitor = 3,
  kLogSetup = 4,
  kLogUninstall = 5,
};

struct LogConfig {
  std::uint32_t mark = 0;                  // kLogConfigValid when logging is usable
  std::array<std::int32_t, 12> components{};  // indexed by LogComponent; only 0 to 5 used
  Text logFile;                            // empty: messages go to the debugger output
};

inline bool IsLogOn(const LogConfig& config, int component) {
  return config.mark == kLogConfigValid && component >= 0 && component <= kLogUninstall &&
         config.components[static_cast<std::size_t>(component)] != 0;
}

// A log file named without any folder ("x.log") would land wherever the process happens to
// run, so such a configuration switches logging off.
bool IsBareFileName(TextView path);

// Fills `config` from the [eventlog] values: `logFile` as read, `readInt` reading one key
// (0 when missing). False (and logging off) for a bare file name.
bool FillLogConfig(LogConfig& config, TextView logFile,
                   const std::function<std::int32_t(TextView key)>& readInt);

// Reads configure.ini of the install folder; false (record cleared) when logging is off.
bool LoadLogConfig(LogConfig& config);

// The bytes one entry appends: FF FE first when the file is new, then "H:MM:SS---" and
// the text, all UTF-16LE.
std::string LogEntryBytes(const platform::LocalTime& time, TextView text, bool newFile);

// Appends one entry (the text should end with CR LF) to config.logFile.
bool AppendLogEntry(const LogConfig& config, TextView text);

// Logs a message for this tool's component when configure.ini asks for it; re-reads the
// configuration every time so that a change takes effect at once.
void LogMessage(TextView format, std::initializer_list<Arg> args = {});

}  // namespace qarix
