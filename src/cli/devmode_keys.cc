#include "cli/devmode_keys.h"

#include "base/text.h"

namespace qarix {

namespace {

struct QualityPair {
  std::int16_t x;
  std::int16_t y;
};

// The resolutions the printer's device mode may ask for.
constexpr QualityPair kSupportedQualityTable[] = {
    {600, 600}, {300, 300}, {200, 200}, {150, 150}, {120, 120}, {200, 100}, {100, 100},
};

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Leading blanks, an optional sign, digits up to the first other character; nullopt when
// there are no digits. A number too large for any field saturates instead of wrapping
// around, so that it can never pass for a small valid one.
std::optional<long long> ReadInteger(TextView text, std::size_t& pos) {
  while (pos < text.size() && (text[pos] == u' ' || (text[pos] >= u'\t' && text[pos] <= u'\r')))
    ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) negative = text[pos++] == u'-';
  if (pos >= text.size() || !IsDigit(text[pos])) return std::nullopt;
  long long value = 0;
  for (; pos < text.size() && IsDigit(text[pos]); ++pos)
    if (value < 1000000000) value = value * 10 + (text[pos] - u'0');
  return negative ? -value : value;
}

std::optional<long long> ReadInteger(TextView text) {
  std::size_t pos = 0;
  return ReadInteger(text, pos);
}

std::optional<DevModeChange> OneField(TextView value, long long low, long long high,
                                      std::size_t offset, std::uint32_t bit) {
  const auto number = ReadInteger(value);
  if (!number || *number < low || *number > high) return std::nullopt;
  return DevModeChange{{{offset, static_cast<std::int16_t>(*number)}}, bit};
}

using Parser = std::optional<DevModeChange> (*)(TextView);

// Reads the current device mode of the level, changes it and stores it; false, with
// nothing changed, when the value is refused or the spooler has no device mode or refuses.
bool ChangeDevMode(const Run& run, int level, Parser parse, const Text& value) {
  const Text what = Format(u"device mode %d of %s", {level, run.printer});
  const auto change = parse(value);
  if (!change) {
    platform::RecordFailure(u"set", what, u"the value is not one the printer takes");
    return false;
  }
  auto devMode = ReadPrinterDevMode(run.printer, level);
  if (!devMode) {
    if (!platform::LastFailure()) platform::RecordFailure(u"read", what, u"the printer has none");
    return false;
  }
  ApplyDevModeChange(*devMode, *change);
  return WritePrinterDevMode(run.printer, level, *devMode);
}

}  // namespace

std::optional<DevModeChange> ParsePaperSizeValue(TextView value) {
  return OneField(value, 1, 118, kDmPaperSizeOffset, kDmPaperSizeBit);
}

std::optional<DevModeChange> ParseColorValue(TextView value) {
  return OneField(value, 1, 2, kDmColorOffset, kDmColorBit);
}

std::optional<DevModeChange> ParseOrientationValue(TextView value) {
  return OneField(value, 1, 2, kDmOrientationOffset, kDmOrientationBit);
}

std::optional<DevModeChange> ParsePrintQualityValue(TextView value) {
  // Any non-digit separates the numbers, so "200x100", "200 100" and "200,100" agree,
  // and a sign is not part of them.
  Text digits(Bounded(value));
  for (auto& c : digits)
    if (!IsDigit(c)) c = u' ';
  std::size_t pos = 0;
  const long long x = ReadInteger(digits, pos).value_or(0);
  const long long y = ReadInteger(digits, pos).value_or(0);
  for (const QualityPair& pair : kSupportedQualityTable) {
    if (pair.x == x && pair.y == y)
      return DevModeChange{{{kDmPrintQualityOffset, pair.x}, {kDmYResolutionOffset, pair.y}},
                           kDmPrintQualityBit};
  }
  return std::nullopt;
}

bool HandlePrinter8PaperSize(Run& run, int, const Text& value) {
  return ChangeDevMode(run, 8, ParsePaperSizeValue, value);
}
bool HandlePrinter9PaperSize(Run& run, int, const Text& value) {
  return ChangeDevMode(run, 9, ParsePaperSizeValue, value);
}
bool HandlePrinter8PrintQuality(Run& run, int, const Text& value) {
  return ChangeDevMode(run, 8, ParsePrintQualityValue, value);
}
bool HandlePrinter9PrintQuality(Run& run, int, const Text& value) {
  return ChangeDevMode(run, 9, ParsePrintQualityValue, value);
}
bool HandlePrinter8Color(Run& run, int, const Text& value) {
  return ChangeDevMode(run, 8, ParseColorValue, value);
}
bool HandlePrinter9Color(Run& run, int, const Text& value) {
  return ChangeDevMode(run, 9, ParseColorValue, value);
}
bool HandlePrinter8Orientation(Run& run, int, const Text& value) {
  return ChangeDevMode(run, 8, ParseOrientationValue, value);
}
bool HandlePrinter9Orientation(Run& run, int, const Text& value) {
  return ChangeDevMode(run, 9, ParseOrientationValue, value);
}

}  // namespace qarix

namespace qarix {

std::optional<Text> ReadDevModeField(const PrinterConfig& config, int level, std::size_t offset) {
  const auto& devMode = DevModeOf(config, level);
  if (!devMode) return std::nullopt;
  return Format(u"%d", {GetDevModeI16(*devMode, offset)});
}

}  // namespace qarix
