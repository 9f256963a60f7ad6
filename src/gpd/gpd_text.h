// Tests and edits on the 8-bit lines of a GPD file. "Without case" folds only A to Z.
#pragma once

#include <string>
#include <string_view>

namespace qarix::gpd {

// Lines written by the generator stay below this many characters when a placeholder is
// filled in (the product's other components read them into buffers of that size).
inline constexpr std::size_t kLineLimit = 260;

bool Contains(std::string_view line, std::string_view pattern);  // without case
// Blanks at the start of the line are skipped first; without case.
bool BeginsWith(std::string_view line, std::string_view prefix);
// Equal without case.
bool SameText(std::string_view a, std::string_view b);
std::string_view Trim(std::string_view text);  // blanks only

// Replaces occurrences written exactly as `placeholder`, left to right, while the line stays
// shorter than kLineLimit; the first one that would not fit, and all after it, stay.
void ReplacePlaceholder(std::string& line, std::string_view placeholder,
                        std::string_view replacement);

// The text and CR LF.
void WriteLine(std::string& out, std::string_view line);

// "PAIR(x, y)".
std::string Pair(long long x, long long y);

}  // namespace qarix::gpd
