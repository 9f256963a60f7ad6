// Reading the command line: one joined line, switches found anywhere in it, and the
// keyword=value pair split off its end.
#pragma once

#include <vector>

#include "platform/platform.h"

namespace qarix {

// The longest command line the tool accepts, in characters.
inline constexpr std::size_t kMaxCommandLine = 259;

// The arguments joined by blanks, quotes turned into blanks, outer blanks removed. Nothing
// is cut: the caller refuses a line longer than kMaxCommandLine.
Text JoinArguments(const std::vector<Text>& args);

// True when `word` occurs anywhere in the line, case ignored (also inside a name or value).
bool HasSwitch(TextView line, TextView word);
// HasSwitch, and when true every occurrence of `word` is removed from the line.
bool TakeSwitch(Text& line, TextView word);

// Splits "printer keyword=value" at the last "=": the keyword starts after the last blank
// before the last dot before that "=". True when a pair was found; the line is then the
// printer part. The line stays cut at the last "=" even when no pair is found.
bool SplitKeyValue(Text& line, Text& keyword, Text& value);

}  // namespace qarix
