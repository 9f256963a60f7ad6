// watermark.enable writes the master switch at once; every per-entry keyword loads the ten
// watermarks, changes one field of entry index + 1 and writes them all back.
#include "cli/watermark_keys.h"

#include "base/text.h"
#include "delivery/watermark_settings.h"
#include "delivery/watermark_style.h"
#include "settings/printer_settings.h"

namespace qarix {

namespace {

// An index outside 0 to kWatermarkCount - 1 is refused before any file is read. A failed load
// returns false with nothing written. Otherwise the result is that of the save.
template <typename Change>
bool ChangeEntry(const Run& run, int index, Change change) {
  if (index < 0 || index >= kWatermarkCount) return false;
  auto settings = LoadWatermarkSettings(run.printer);
  if (!settings) return false;
  change(settings->entries[index]);
  return SaveWatermarkSettings(run.printer, *settings);
}

// Used for the signed fields (type, enable, the offsets). The value is parsed inside the lambda,
// so only after the load has succeeded.
bool SetInt(const Run& run, int index, std::int32_t WatermarkEntry::*field, const Text& value) {
  return ChangeEntry(run, index, [&](WatermarkEntry& e) { e.*field = ParseInt(value); });
}

// Used for the unsigned fields. A negative number wraps, so -1 is stored as 4294967295.
bool SetUnsigned(const Run& run, int index, std::uint32_t WatermarkEntry::*field,
                 const Text& value) {
  return ChangeEntry(run, index, [&](WatermarkEntry& e) {
    e.*field = static_cast<std::uint32_t>(ParseInt(value));
  });
}

// Text fields are cut by Bounded before they are stored.
bool SetText(const Run& run, int index, Text WatermarkEntry::*field, const Text& value) {
  return ChangeEntry(run, index, [&](WatermarkEntry& e) { e.*field = Bounded(value); });
}

}  // namespace

// The master switch is a field of the run's record, not of an entry, so a run without a record is
// refused. The index is ignored, and only this switch is written.
bool HandleWatermarkEnable(Run& run, int, const Text& value) {
  if (!run.settings) return false;
  run.settings->watermarkEnable = static_cast<std::uint32_t>(ParseInt(value));
  return WriteWatermarkEnable(run.printer, *run.settings);
}

bool HandleWatermarkType(Run& run, int i, const Text& v) {
  return SetInt(run, i, &WatermarkEntry::type, v);
}
bool HandleWatermarkEntryEnable(Run& run, int i, const Text& v) {
  return SetInt(run, i, &WatermarkEntry::enable, v);
}
bool HandleWatermarkDisplayName(Run& run, int i, const Text& v) {
  return SetText(run, i, &WatermarkEntry::displayname, v);
}
bool HandleWatermarkText(Run& run, int i, const Text& v) {
  return SetText(run, i, &WatermarkEntry::watermark, v);
}
bool HandleWatermarkFont(Run& run, int i, const Text& v) {
  return SetText(run, i, &WatermarkEntry::font, v);
}
bool HandleWatermarkPageRange(Run& run, int i, const Text& v) {
  return SetText(run, i, &WatermarkEntry::pagerange, v);
}
bool HandleWatermarkSize(Run& run, int i, const Text& v) {
  return SetUnsigned(run, i, &WatermarkEntry::size, v);
}
bool HandleWatermarkOpacity(Run& run, int i, const Text& v) {
  return SetUnsigned(run, i, &WatermarkEntry::opacity, v);
}
bool HandleWatermarkAngle(Run& run, int i, const Text& v) {
  return SetUnsigned(run, i, &WatermarkEntry::angle, v);
}
bool HandleWatermarkPosition(Run& run, int i, const Text& v) {
  return SetUnsigned(run, i, &WatermarkEntry::position, v);
}
bool HandleWatermarkOffsetX(Run& run, int i, const Text& v) {
  return SetInt(run, i, &WatermarkEntry::offsetx, v);
}
bool HandleWatermarkOffsetY(Run& run, int i, const Text& v) {
  return SetInt(run, i, &WatermarkEntry::offsety, v);
}

// "auto" depends on the type the entry holds when the colour is set.
bool HandleWatermarkColor(Run& run, int i, const Text& v) {
  // The parse runs inside ChangeEntry after the load, because it needs the entry's current type.
  return ChangeEntry(run, i, [&](WatermarkEntry& e) {
    e.color = ParseWatermarkColor(Bounded(v), e.type);
  });
}

bool HandleWatermarkStyle(Run& run, int i, const Text& v) {
  // One keyword sets two fields: the style and its writethru flag are stored together and saved in
  // the same write.
  return ChangeEntry(run, i, [&](WatermarkEntry& e) {
    const WatermarkStyle style = ParseWatermarkStyle(Bounded(v));
    e.style = style.style;
    e.writethru = style.writethru;
  });
}

}  // namespace qarix

namespace qarix {

// Read as a signed 32-bit number, so a stored 4294967295 reads as -1, which StageWatermarkEnable
// turns back into the same unsigned value.
std::optional<Text> ReadWatermarkEnable(const PrinterConfig& config, int) {
  return Format(u"%d", {static_cast<std::int32_t>(config.settings.watermarkEnable)});
}

// The staged twin of HandleWatermarkEnable. It changes only the configuration and accepts any
// index.
bool StageWatermarkEnable(PrinterConfig& config, int, const Text& value) {
  config.settings.watermarkEnable = static_cast<std::uint32_t>(ParseInt(value));
  return true;
}

// The automatic colour reads as the word that asks for it.
std::optional<Text> ReadWatermarkColor(const PrinterConfig& config, int index) {
  const std::uint32_t color = config.watermarks.entries[index].color;
  // Any other value is written in the form ComposeWatermarkColor gives, which StageWatermarkColor
  // parses back.
  return color == kWatermarkAutoColor ? Text(u"auto") : ComposeWatermarkColor(color);
}

bool StageWatermarkColor(PrinterConfig& config, int index, const Text& value) {
  if (index < 0 || index >= kWatermarkCount) return false;
  WatermarkEntry& e = config.watermarks.entries[index];
  // The parse uses the type already in the configuration, so what "auto" becomes depends on
  // whether the type was staged before it.
  e.color = ParseWatermarkColor(Bounded(value), e.type);
  return true;
}

std::optional<Text> ReadWatermarkStyle(const PrinterConfig& config, int index) {
  const WatermarkEntry& e = config.watermarks.entries[index];
  // The composed words are trimmed of surrounding blanks, as the hideui words are.
  return TrimBlanks(ComposeWatermarkStyle({e.style, e.writethru}));
}

bool StageWatermarkStyle(PrinterConfig& config, int index, const Text& value) {
  if (index < 0 || index >= kWatermarkCount) return false;
  const WatermarkStyle style = ParseWatermarkStyle(Bounded(value));
  config.watermarks.entries[index].style = style.style;
  config.watermarks.entries[index].writethru = style.writethru;
  return true;
}

}  // namespace qarix
