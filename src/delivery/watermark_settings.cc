/*
 * Reads and writes the ten watermark sections of watermark.ini. Loading reads each section through
 * ReadEntry and then bounds it with ApplyWatermarkLoadRules, while a missing file yields the
 * struct defaults without the rules. Saving builds one IniBatch through WatermarkBatch, writing
 * every key of every entry, and commits it in a single call. A caller may add its own keys to the
 * same batch before committing it.
 */
#include "delivery/watermark_settings.h"

#include "base/paths.h"
#include "base/text.h"
#include "delivery/watermark_style.h"
#include "settings/ini.h"
#include "settings/locations.h"

namespace qarix {

namespace {

constexpr TextView kIniFile = u"watermark.ini";

// Entry index 0 maps to watermark_1, and index 9 to watermark_10.
Text SectionOf(int entry) { return Format(u"watermark_%d", {entry + 1}); }

// A key missing from an existing file reads as 0 where the plain defaults say otherwise
// (size, position); the load rules then bring the entry into bounds.
WatermarkEntry ReadEntry(const Text& file, const Text& section) {
  WatermarkEntry e;
  e.enable = ReadIniInt(file, section, u"enable", 0);
  e.displayname = ReadIniTrimmed(file, section, u"displayname");
  e.type = ReadIniInt(file, section, u"type", 0);
  e.watermark = ReadIniTrimmed(file, section, u"watermark");
  e.pagerange = ReadIniTrimmed(file, section, u"pagerange");
  e.font = ReadIniTrimmed(file, section, u"font");
  // A missing size reads as 0 and the load rules raise it to 8, not to the default 10. A missing
  // position stays 0, since the rules only cap it at 10.
  e.size = ReadIniUnsigned(file, section, u"size", 0);
  e.opacity = ReadIniUnsigned(file, section, u"opacity", 100);
  e.position = ReadIniUnsigned(file, section, u"position", 0);
  // The style words and the writethru flag share one key, so both come from a single parse.
  const WatermarkStyle style = ParseWatermarkStyle(ReadIniTrimmed(file, section, u"style"));
  e.style = style.style;
  e.writethru = style.writethru;
  // The type is already read: "auto" means something only for a picture.
  e.color = ParseWatermarkColor(ReadIniTrimmed(file, section, u"color"), e.type);
  e.offsetx = ReadIniInt(file, section, u"offsetx", 0);
  e.offsety = ReadIniInt(file, section, u"offsety", 0);
  e.angle = ReadIniUnsigned(file, section, u"angle", 0);
  return e;
}

void WriteEntry(IniBatch& batch, const Text& section, const WatermarkEntry& e) {
  WriteIniInt(batch, section, u"enable", e.enable);
  WriteIniString(batch, section, u"displayname", e.displayname);
  WriteIniInt(batch, section, u"type", e.type);
  WriteIniString(batch, section, u"watermark", e.watermark);
  WriteIniString(batch, section, u"pagerange", e.pagerange);
  WriteIniString(batch, section, u"font", e.font);
  WriteIniInt(batch, section, u"size", static_cast<std::int32_t>(e.size));
  WriteIniInt(batch, section, u"opacity", static_cast<std::int32_t>(e.opacity));
  WriteIniInt(batch, section, u"position", static_cast<std::int32_t>(e.position));
  // Style and writethru are recombined into the one text key they were read from. An automatic
  // colour is written as an empty value, which reads back as automatic only for a picture and as
  // black for a text.
  WriteIniString(batch, section, u"style", ComposeWatermarkStyle({e.style, e.writethru}));
  WriteIniString(batch, section, u"color", ComposeWatermarkColor(e.color));
  WriteIniInt(batch, section, u"offsetx", e.offsetx);
  WriteIniInt(batch, section, u"offsety", e.offsety);
  WriteIniInt(batch, section, u"angle", static_cast<std::int32_t>(e.angle));
}

bool IsTileOrStretch(std::uint32_t style) {
  return style == kWatermarkTile || style == kWatermarkStretchedToWidth ||
         style == kWatermarkStretchedToHeight || style == kWatermarkStretchedToFit;
}

}  // namespace

void ApplyWatermarkLoadRules(WatermarkEntry& e) {
  // Any type other than 0 (text) or 1 (picture) falls back to text, before the angle rule below
  // tests for a picture.
  if (e.type != 0 && e.type != 1) e.type = 0;
  if (e.opacity > 100) e.opacity = 100;
  if (e.position > 10) e.position = 10;
  // Sizes are bounded to 8 to 400: a size of 3 becomes 8 and 500 becomes 400.
  if (e.size < 8) e.size = 8;
  if (e.size > 400) e.size = 400;
  if (e.angle > 360) e.angle = 360;
  // A tiled or stretched picture fills the page and cannot be turned; a tile-x or tile-y
  // row or column can.
  if (e.type == 1 && e.angle != 0 && IsTileOrStretch(e.style)) e.angle = 0;
}

std::optional<WatermarkSettings> LoadWatermarkSettings(const Text& printer) {
  const Text file = GetConfigFilePath(printer, Text(kIniFile));
  if (file.empty()) return std::nullopt;
  WatermarkSettings settings;
  // The defaults skip the load rules because they already lie inside the bounds: size 10, position
  // 6, opacity 100.
  if (!FileExists(file)) return settings;
  for (int i = 0; i < kWatermarkCount; ++i) {
    settings.entries[i] = ReadEntry(file, SectionOf(i));
    ApplyWatermarkLoadRules(settings.entries[i]);
  }
  return settings;
}

IniBatch WatermarkBatch(const Text& printer, const WatermarkSettings& settings) {
  IniBatch batch{GetConfigFilePath(printer, Text(kIniFile)),
                 platform::NewFileEncoding::Utf16Le, {}};
  // All ten sections are written, including disabled and empty entries, so a saved file carries
  // every key of every entry.
  for (int i = 0; i < kWatermarkCount; ++i) WriteEntry(batch, SectionOf(i), settings.entries[i]);
  return batch;
}

bool SaveWatermarkSettings(const Text& printer, const WatermarkSettings& settings) {
  return CommitIni(WatermarkBatch(printer, settings));
}

}  // namespace qarix
