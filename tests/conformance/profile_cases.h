// One table of INI cases that pins the emulated profile engine to the Windows profile
// functions: each case is a file's bytes, one call with its arguments, and what the call
// returns and leaves in the file. The unit tests run every case against the engine; a
// small Windows program runs every case against GetPrivateProfile*W and
// WritePrivateProfileStringW under Wine (scripts/wine-profile.sh, which also shows what Wine
// answers to a new case). Standard C++ only, so that both compile it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qarix::conformance {

struct ProfileCall {
  enum class Kind { SectionNames, Section, String, Int, Write };
  Kind kind = Kind::String;
  std::u16string section;
  std::u16string key;
  std::u16string text;       // the default of String, the value of Write
  unsigned bufferChars = 0;  // the caller's buffer, in characters, for the list and string reads
  int fallback = 0;          // the default of Int
};

ProfileCall Names(unsigned bufferChars);
ProfileCall Section(std::u16string section, unsigned bufferChars);
ProfileCall String(std::u16string section, std::u16string key, std::u16string fallback,
                   unsigned bufferChars);
ProfileCall Int(std::u16string section, std::u16string key, int fallback);
ProfileCall Write(std::u16string section, std::u16string key, std::u16string value);

// What a call gave, in one form for every kind of call: the string read; a list read as
// each item followed by "|"; an integer in decimal; a write's result as "1" or "0".
struct ProfileObservation {
  std::u16string result;
  std::optional<std::string> file;  // the file's bytes afterwards; none when there is none
};

struct ProfileCase {
  const char* name = "";
  std::optional<std::string> file{};  // the bytes before the call; none: no such file
  ProfileCall call{};
  // What Windows returns, and a write's file afterwards (a read must leave the file as it
  // was); where the engine departs from Windows on purpose, what the engine gives.
  std::u16string result{};
  std::string after{};
  // Why Wine is known to differ from Windows here, or why the engine departs from Windows
  // on purpose, and what Wine gives instead (a field left empty is as above).
  const char* wineDiffers = nullptr;
  const char* engineDiffers = nullptr;
  std::optional<std::u16string> wineResult{};
  std::optional<std::string> wineAfter{};
};

const std::vector<ProfileCase>& ProfileCases();

// Who answers the calls. Where the engine departs from Windows on purpose, what Windows
// does is not in the table, and Windows does not run the case.
enum class Target { Engine, Windows, Wine };
bool Runs(const ProfileCase& c, Target target);

// Empty when the observation is what the case expects of `target`, otherwise a readable
// account of the difference.
std::string CheckProfileCase(const ProfileCase& c, const ProfileObservation& seen, Target target);

// The observation's form of a list read.
std::u16string JoinedList(const std::vector<std::u16string>& items);

}  // namespace qarix::conformance
