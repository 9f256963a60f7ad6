/*
 * Byte-level helpers for GPD lines: case-insensitive matching that folds only ASCII letters, blank
 * trimming, placeholder filling under the line limit, and CR LF line output. Contains, BeginsWith
 * and SameText all rest on SameNoCase, which relies on its callers to ensure enough bytes follow
 * its first argument.
 */
#include "gpd/gpd_text.h"

#include <cstring>

namespace qarix::gpd {

namespace {

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c; }

// Compares b.size() bytes of a with b; a must have at least that many.
bool SameNoCase(const char* a, std::string_view b) {
  for (std::size_t i = 0; i < b.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

}  // namespace

bool Contains(std::string_view line, std::string_view pattern) {
  if (pattern.empty() || pattern.size() > line.size()) return false;
  // Scanning with memchr for the first character's two spellings keeps long files fast;
  // each spelling's next hit is remembered so that no stretch is scanned twice.
  const char lower = Lower(pattern[0]);
  const char upper = (lower >= 'a' && lower <= 'z') ? static_cast<char>(lower - ('a' - 'A'))
                                                    : lower;
  const char* begin = line.data();
  // Starts past this point could not fit the pattern: for line "abcde" and pattern "cd", positions
  // 0 to 3 are scanned.
  const char* end = begin + (line.size() - pattern.size()) + 1;  // last start + 1
  auto next = [end](const char* from, char c) -> const char* {
    if (from >= end) return end;
    const void* hit = std::memchr(from, c, static_cast<std::size_t>(end - from));
    return hit ? static_cast<const char*>(hit) : end;
  };
  const char* nextLower = next(begin, lower);
  const char* nextUpper = upper == lower ? end : next(begin, upper);
  while (nextLower != end || nextUpper != end) {
    // The earlier of the two spellings' hits is tested; only the spelling that hit is searched
    // again.
    const char* hit = nextLower < nextUpper ? nextLower : nextUpper;
    if (SameNoCase(hit, pattern)) return true;
    if (hit == nextLower) nextLower = next(hit + 1, lower);
    if (hit == nextUpper) nextUpper = next(hit + 1, upper);
  }
  return false;
}

bool BeginsWith(std::string_view line, std::string_view prefix) {
  const auto start = line.find_first_not_of(' ');
  // An all-blank line matches only an empty prefix; tabs are not skipped.
  if (start == std::string_view::npos) return prefix.empty();
  line.remove_prefix(start);
  return line.size() >= prefix.size() && SameNoCase(line.data(), prefix);
}

bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && SameNoCase(a.data(), b);
}

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

void ReplacePlaceholder(std::string& line, std::string_view placeholder,
                        std::string_view replacement) {
  if (placeholder.empty()) return;
  // The search resumes after the inserted text, so a replacement that holds the placeholder is not
  // filled again.
  for (std::size_t at = line.find(placeholder); at != std::string::npos;
       at = line.find(placeholder, at + replacement.size())) {
    // A 250-character line, "[%gpdfile]" (10) and a 25-character name give 265, not below 260, so
    // that occurrence stays.
    if (line.size() - placeholder.size() + replacement.size() >= kLineLimit) return;
    line.replace(at, placeholder.size(), replacement);
  }
}

void WriteLine(std::string& out, std::string_view line) {
  out += line;
  out += "\r\n";
}

std::string Pair(long long x, long long y) {
  return "PAIR(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

}  // namespace qarix::gpd
