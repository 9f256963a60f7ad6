#include "cli/restriction_keys.h"

#include <algorithm>
#include <functional>
#include <span>

#include "base/paths.h"
#include "base/text.h"
#include "gpd/feature_scan.h"
#include "gpd/generator.h"
#include "gpd/gpd_lock.h"
#include "gpd/gpd_text.h"
#include "gpd/paper_table.h"
#include "spooler/printer_identity.h"

namespace qarix {

namespace {

using RestrictionField = std::optional<Text> GpdRestriction::*;

// "list:default", split at the last colon; without one the whole value is the list.
void SplitListAndDefault(const Text& value, Text& list, Text& wanted) {
  const Text bounded = Bounded(value);
  const auto colon = bounded.rfind(u':');
  list = colon == Text::npos ? bounded : bounded.substr(0, colon);
  wanted = colon == Text::npos ? Text() : bounded.substr(colon + 1);
}

// Regenerates the printer's GPD file with one feature restricted; the others stay.
bool Restrict(const Run& run, RestrictionField listField, RestrictionField defaultField,
              const Text& value) {
  GpdRestriction restriction;
  // The printer was accepted before any handler runs; only its GPD path is wanted here.
  IsProductPrinter(run.printer, &restriction.gpdPath);
  if (restriction.gpdPath.empty()) return false;
  restriction.printerName = run.printer;
  Text list, wanted;
  SplitListAndDefault(value, list, wanted);
  restriction.*listField = list;
  restriction.*defaultField = wanted;
  const auto lock = LockGpdFile(restriction.gpdPath);
  return lock && GenerateGPDFile(restriction);
}

}  // namespace

bool HandleGpdPaperSize(Run& run, int, const Text& value) {
  return Restrict(run, &GpdRestriction::paperList, &GpdRestriction::paperDefault, value);
}
bool HandleGpdDpi(Run& run, int, const Text& value) {
  return Restrict(run, &GpdRestriction::dpiList, &GpdRestriction::dpiDefault, value);
}
bool HandleGpdColor(Run& run, int, const Text& value) {
  return Restrict(run, &GpdRestriction::colorList, &GpdRestriction::colorDefault, value);
}
bool HandleGpdOrientation(Run& run, int, const Text& value) {
  return Restrict(run, &GpdRestriction::orientationList, &GpdRestriction::orientationDefault,
                  value);
}

}  // namespace qarix

namespace qarix {

namespace {

// The keyword's word for one option the description offers (empty when it has none), and
// where the word goes in the list: the order the generator writes the options in, so that a
// list read back from a generated description reads the same.
struct Word {
  Text text;
  std::size_t rank = 0;
};
using OptionWord = std::function<Word(const gpd::OfferedOption&, std::size_t position)>;

// "word,word:default" from the feature's options; nothing when the description lacks the
// feature or offers nothing the keyword has a word for.
std::optional<Text> ReadOffered(const PrinterConfig& config, std::string_view feature,
                                const OptionWord& wordOf) {
  if (!config.gpd) return std::nullopt;
  const auto offered = gpd::ScanFeature(*config.gpd, feature);
  if (!offered) return std::nullopt;
  std::vector<Word> words;
  Text wanted;
  for (std::size_t i = 0; i < offered->options.size(); ++i) {
    const Word word = wordOf(offered->options[i], i);
    if (word.text.empty()) continue;
    if (gpd::SameText(offered->options[i].name, offered->defaultOption)) wanted = word.text;
    if (std::none_of(words.begin(), words.end(), [&](const Word& w) { return w.text == word.text; }))
      words.push_back(word);
  }
  if (words.empty()) return std::nullopt;
  std::stable_sort(words.begin(), words.end(),
                   [](const Word& a, const Word& b) { return a.rank < b.rank; });
  Text list;
  for (const Word& w : words) list += (list.empty() ? u"" : u",") + w.text;
  return wanted.empty() ? list : list + u":" + wanted;
}

struct NamedOption {
  const char* contains;  // in the option's name, without case
  const char16_t* word;
};

OptionWord WordTable(std::span<const NamedOption> table) {
  return [table](const gpd::OfferedOption& option, std::size_t) {
    for (std::size_t i = 0; i < table.size(); ++i)
      if (gpd::Contains(option.name, table[i].contains)) return Word{table[i].word, i};
    return Word{};
  };
}

constexpr NamedOption kColorWords[] = {{"mono", u"mono"}, {"24bpp", u"color"}};
constexpr NamedOption kOrientationWords[] = {{"portrait", u"portrait"},
                                             {"landscape", u"landscape"}};

Word PaperWord(const gpd::OfferedOption& option, std::size_t) {
  const auto table = gpd::PaperTable();
  for (std::size_t i = 0; i < table.size(); ++i)
    if (gpd::SameText(table[i].name, option.name)) return {Widen(table[i].name), i};
  return {};
}

// "PAIR(200, 100)" as "200x100", in the description's order (the generator keeps the order
// it is given).
Word DpiWord(const gpd::OfferedOption& option, std::size_t position) {
  const Text pair = Widen(option.dpi);
  const auto open = pair.find(u'('), comma = pair.find(u','), close = pair.find(u')');
  if (open == Text::npos || comma < open || comma == Text::npos || close < comma) return {};
  const std::int32_t x = ParseInt(TextView(pair).substr(open + 1));
  const std::int32_t y = ParseInt(TextView(pair).substr(comma + 1));
  if (x <= 0 || y <= 0) return {};
  return {Format(u"%dx%d", {x, y}), position};
}

bool Stage(PrinterConfig& config, RestrictionField listField, RestrictionField defaultField,
           const Text& value) {
  if (!config.gpdAsRead || config.gpdAsRead->empty()) return false;
  Text list, wanted;
  SplitListAndDefault(value, list, wanted);
  config.gpdChange.*listField = list;
  config.gpdChange.*defaultField = wanted;
  config.gpdChange.gpdPath = config.gpdPath;
  config.gpdChange.printerName = config.printer;
  config.gpd = gpd::RestrictTemplate(*config.gpdAsRead, config.gpdChange,
                                     platform::ToAnsi(LastPathComponent(config.gpdPath)))
                   .bytes;
  return true;
}

}  // namespace

std::optional<Text> ReadGpdPaperSize(const PrinterConfig& config, int) {
  return ReadOffered(config, "PaperSize", PaperWord);
}
std::optional<Text> ReadGpdDpi(const PrinterConfig& config, int) {
  return ReadOffered(config, "Resolution", DpiWord);
}
std::optional<Text> ReadGpdColor(const PrinterConfig& config, int) {
  return ReadOffered(config, "ColorMode", WordTable(kColorWords));
}
std::optional<Text> ReadGpdOrientation(const PrinterConfig& config, int) {
  return ReadOffered(config, "Orientation", WordTable(kOrientationWords));
}

bool StageGpdPaperSize(PrinterConfig& config, int, const Text& value) {
  return Stage(config, &GpdRestriction::paperList, &GpdRestriction::paperDefault, value);
}
bool StageGpdDpi(PrinterConfig& config, int, const Text& value) {
  return Stage(config, &GpdRestriction::dpiList, &GpdRestriction::dpiDefault, value);
}
bool StageGpdColor(PrinterConfig& config, int, const Text& value) {
  return Stage(config, &GpdRestriction::colorList, &GpdRestriction::colorDefault, value);
}
bool StageGpdOrientation(PrinterConfig& config, int, const Text& value) {
  return Stage(config, &GpdRestriction::orientationList, &GpdRestriction::orientationDefault,
               value);
}

}  // namespace qarix
