/*
 * Turns the argument list into one line and reads switches and a trailing keyword=value pair from
 * it. TakeSwitch removes a found switch through ReplaceAllNoCase, and SplitKeyValue cuts the line
 * down to its printer part.
 */
#include "cli/command_line.h"

#include "base/text.h"

namespace qarix {

Text JoinArguments(const std::vector<Text>& args) {
  Text line;
  for (const Text& arg : args) {
    line.push_back(u' ');
    line += arg;
  }
  for (auto& c : line) {
    // Once quotes become blanks, a quoted printer name with spaces reads as plain words.
    if (c == u'"') c = u' ';
  }
  return TrimBlanks(line);
}

bool HasSwitch(TextView line, TextView word) { return ContainsNoCase(line, word); }

bool TakeSwitch(Text& line, TextView word) {
  if (!HasSwitch(line, word)) return false;
  ReplaceAllNoCase(line, word, u"", kTextCapacity);
  return true;
}

bool SplitKeyValue(Text& line, Text& keyword, Text& value) {
  keyword.clear();
  value.clear();
  // A line of three characters or fewer is too short to hold a pair.
  if (line.size() <= 3) return false;

  const auto equals = line.rfind(u'=');
  if (equals == Text::npos || equals == 0) return false;
  value = TrimBlanks(TextView(line).substr(equals + 1));
  line.resize(equals);

  // Position 0 never counts: a line starting with "." or "=" holds no keyword.
  const auto dot = line.rfind(u'.');
  if (dot == Text::npos || dot == 0) return false;

  auto blank = line.rfind(u' ', dot);
  // Without a blank before the dot, the keyword starts at 0: "HP Laser email.to=x" gives the
  // keyword "email.to", the value "x" and the line "HP Laser", while "email.to=x" leaves the line
  // empty.
  if (blank == Text::npos || blank == 0) blank = 0;
  keyword = TrimBlanks(TextView(line).substr(blank));
  line = TrimBlanks(TextView(line).substr(0, blank));
  return true;
}

}  // namespace qarix
