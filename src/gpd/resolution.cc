/*
 * Turns the caller's resolution list into an ordered set of dpi pairs, picks the default among
 * them and derives master units that every pair divides. Then it writes the Resolution feature. A
 * keyword names a whole set. Otherwise each listed pair is read, given the index of the first set
 * that holds it, and kept only when it shares the group of the first pair read. ScanMasterUnits
 * separately reads the units a template declares.
 */
#include "gpd/resolution.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <span>

#include "base/text.h"
#include "gpd/gpd_text.h"
#include "gpd/template_reader.h"

namespace qarix::gpd {

namespace {

// Taken for an empty list or one containing "def"; kExtendedSet repeats these pairs and adds 720,
// 1200 and 2400.
constexpr DpiPair kStandardSet[] = {{75, 75},   {100, 100}, {120, 120}, {150, 150},
                                    {200, 100}, {200, 200}, {240, 240}, {300, 300},
                                    {360, 360}, {400, 400}, {600, 600}};
constexpr DpiPair kExtendedSet[] = {{75, 75},   {100, 100}, {120, 120},   {150, 150},
                                    {200, 100}, {200, 200}, {240, 240},   {300, 300},
                                    {360, 360}, {400, 400}, {600, 600},   {720, 720},
                                    {1200, 1200}, {2400, 2400}};
constexpr DpiPair kFaxSet[] = {{204, 98}, {204, 196}};
constexpr DpiPair kGroup3Set[] = {{96, 96}, {144, 144}, {288, 144}, {288, 288}};
constexpr DpiPair kGroup4Set[] = {{240, 144}, {240, 288}};

// A pair's group is the first of these sets that holds it.
constexpr std::span<const DpiPair> kGroups[] = {kExtendedSet, kFaxSet, kGroup3Set, kGroup4Set};

// Keywords naming a whole set; tested in this order, anywhere in the list.
struct GroupKeyword {
  const char16_t* word;
  std::span<const DpiPair> set;
};
// Each word is searched for anywhere in the list and the first match in this order wins, so
// "group2,group3" gives the fax set.
constexpr GroupKeyword kGroupKeywords[] = {
    {u"group1", kExtendedSet}, {u"group0", kExtendedSet}, {u"group2", kFaxSet},
    {u"group3", kGroup3Set},   {u"group4", kGroup4Set},
};

// Stands in for any token that is empty or names no known pair; it belongs to group 0.
constexpr DpiPair kFallbackPair = {300, 300};

// group is the index into kGroups of the first set that holds the pair.
struct GroupedPair {
  DpiPair pair;
  std::size_t group = 0;
};

// Only ASCII digits count; every other character acts as a separator.
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Reads the next run of digits at or after `pos` (0 when there is none).
int NextNumber(TextView text, std::size_t& pos) {
  while (pos < text.size() && !IsDigit(text[pos])) ++pos;
  const std::size_t start = pos;
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  return ParseInt(text.substr(start, pos - start));
}

// kExtendedSet comes first, so every standard pair is in group 0 and the fax pairs are in group 1.
std::optional<std::size_t> GroupOf(DpiPair pair) {
  for (std::size_t g = 0; g < std::size(kGroups); ++g)
    for (const DpiPair& known : kGroups[g])
      if (known == pair) return g;
  return std::nullopt;
}

// "200", "200x100", "200 100": one number is used for both directions. Anything that is
// not a pair some set offers reads as 300x300.
GroupedPair ReadPair(TextView token) {
  // Everything except digits, "," and ";" becomes a blank, so "200x100" reads as "200 100" and
  // "200dpi" reads as "200".
  Text cleaned(token);
  for (auto& c : cleaned)
    if (!IsDigit(c) && c != u',' && c != u';') c = u' ';
  cleaned = TrimBlanks(cleaned);
  if (cleaned.empty()) return {kFallbackPair, 0};
  std::size_t pos = 0;
  DpiPair pair;
  pair.x = NextNumber(cleaned, pos);
  // A second number is read only when a blank survives trimming; "200x100" gives (200, 100), while
  // "200x" trims to "200" and gives (200, 200).
  pair.y = cleaned.find(u' ') != Text::npos ? NextNumber(cleaned, pos) : pair.x;
  const auto group = GroupOf(pair);
  // Example: "300x200" is in no set, so it reads as 300x300 in group 0.
  if (!group) return {kFallbackPair, 0};
  return {pair, *group};
}

// The first token's group decides which pairs are kept; pairs from other groups and repeats are
// dropped. Example: "600, 204x196, 300, 600" gives 600x600 and 300x300. A first token without
// digits, such as "abc", reads as 300x300 and fixes group 0.
std::vector<DpiPair> ParseList(TextView list) {
  Text cleaned(list);
  for (auto& c : cleaned)
    if (!IsDigit(c) && c != u',' && c != u';') c = u' ';
  std::vector<DpiPair> taken;
  std::size_t group = 0;
  std::size_t start = 0;
  while (start <= cleaned.size()) {
    std::size_t end = cleaned.find_first_of(u",;", start);
    if (end == Text::npos) end = cleaned.size();
    // Skips the empty tokens between adjacent separators.
    if (end > start) {
      const GroupedPair read = ReadPair(TextView(cleaned).substr(start, end - start));
      if (taken.empty()) {
        group = read.group;
        taken.push_back(read.pair);
      } else if (read.group == group &&
                 std::find(taken.begin(), taken.end(), read.pair) == taken.end()) {
        taken.push_back(read.pair);
      }
    }
    start = end + 1;
  }
  return taken;
}

// Keywords take precedence over "def", and "def" over parsed pairs; a list such as "600,def"
// therefore gets the standard set.
std::vector<DpiPair> ChoosePairs(const Text& list) {
  for (const GroupKeyword& keyword : kGroupKeywords)
    if (ContainsNoCase(list, keyword.word)) return {keyword.set.begin(), keyword.set.end()};
  // "default", "defaults" and "defs" all contain "def".
  if (list.empty() || ContainsNoCase(list, u"def"))
    return {std::begin(kStandardSet), std::end(kStandardSet)};
  std::vector<DpiPair> pairs = ParseList(list);
  // A list of separators only, such as ",;,", parses to nothing and falls back to the standard
  // set.
  if (pairs.empty()) return {std::begin(kStandardSet), std::end(kStandardSet)};
  return pairs;
}

}  // namespace

ResolutionSelection SelectResolutions(TextView list, TextView wantedDefault) {
  ResolutionSelection selection;
  selection.pairs = ChoosePairs(TrimBlanks(list));
  // The default is read like a list token, so an empty or unknown default means 300x300; if the
  // chosen pairs lack it, index 0 is used.
  const DpiPair wanted = ReadPair(TrimBlanks(wantedDefault)).pair;
  const auto at = std::find(selection.pairs.begin(), selection.pairs.end(), wanted);
  selection.defaultIndex =
      at == selection.pairs.end() ? 0 : static_cast<std::size_t>(at - selection.pairs.begin());
  // Example: pairs 200x100 and 300x300 give x = lcm(200, 300) = 600 and y = lcm(100, 300) = 300,
  // so each dpi divides its axis's units.
  selection.units = {1, 1};
  for (const DpiPair& pair : selection.pairs) {
    selection.units.x = std::lcm(selection.units.x, static_cast<long long>(pair.x));
    selection.units.y = std::lcm(selection.units.y, static_cast<long long>(pair.y));
  }
  return selection;
}

MasterUnits ScanMasterUnits(std::string_view templateBytes) {
  TemplateReader reader(templateBytes);
  std::string_view line;
  while (reader.ReadLine(line)) {
    if (!BeginsWith(line, "*MasterUnits:")) continue;
    // The numbers are taken after the last colon of the first "*MasterUnits:" line only.
    std::string_view numbers = line.substr(line.rfind(':') + 1);
    long long values[2] = {0, 0};
    std::size_t pos = 0;
    // A value stops taking digits once it reaches 1000000000, so it stays below 10^10 without
    // overflow; the rest of that digit run is skipped so it is not read as the second number.
    for (long long& value : values) {
      while (pos < numbers.size() && !(numbers[pos] >= '0' && numbers[pos] <= '9')) ++pos;
      while (pos < numbers.size() && numbers[pos] >= '0' && numbers[pos] <= '9' &&
             value < 1000000000)
        value = value * 10 + (numbers[pos++] - '0');
      while (pos < numbers.size() && numbers[pos] >= '0' && numbers[pos] <= '9') ++pos;
    }
    // A placeholder such as "[%masterunits]" or a damaged line holds no usable units;
    // writing sizes in zero units would make every paper size empty.
    if (values[0] <= 0 || values[1] <= 0) return {};
    return {values[0], values[1]};
  }
  // Without such a line the struct defaults, 1200 by 1200, are used.
  return {};
}

void WriteResolutionFeature(std::string& out, const ResolutionSelection& selection) {
  const bool single = selection.pairs.size() == 1;
  // A single pair names its option after itself, for example "600x600"; with several pairs the
  // names are "Option1", "Option2" and so on in list order. DefaultOption uses the same naming.
  auto optionName = [&selection, single](std::size_t i) {
    const DpiPair& p = selection.pairs[i];
    return single ? std::to_string(p.x) + "x" + std::to_string(p.y)
                  : "Option" + std::to_string(i + 1);
  };
  WriteLine(out, "*Feature: Resolution");
  WriteLine(out, "{");
  WriteLine(out, "    *rcNameID: =RESOLUTION_DISPLAY");
  WriteLine(out, "    *DefaultOption: " + optionName(selection.defaultIndex));
  for (std::size_t i = 0; i < selection.pairs.size(); ++i) {
    const DpiPair& p = selection.pairs[i];
    const std::string x = std::to_string(p.x), y = std::to_string(p.y);
    WriteLine(out, "    *Option: " + optionName(i));
    WriteLine(out, "    {");
    // The display name keeps a blank before its closing quote, for example "300 x 300 ".
    WriteLine(out, "        *Name: \"" + x + " x " + y + " \" =DOTS_PER_INCH");
    WriteLine(out, "        *DPI: " + Pair(p.x, p.y));
    WriteLine(out, "        *TextDPI: " + Pair(p.x, p.y));
    WriteLine(out, "        *SpotDiameter: 1");
    WriteLine(out, "        *Command: CmdSendBlockData { *Cmd : \"\" }");
    WriteLine(out, "    }");
  }
  WriteLine(out, "}");
}

}  // namespace qarix::gpd
