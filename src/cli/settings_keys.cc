/*
 * Defines the handlers for the settings store's own keys that are not templates. Staging functions
 * change only a PrinterConfig in memory. Handle functions either set a field of the run's record
 * or write a file at once through a helper. Read functions turn a configuration value back into
 * the text its keyword accepts. The event and message handlers each pass a fixed key name to a
 * shared writer, with either the parsed integer or the raw text.
 */
#include "cli/settings_keys.h"

#include <charconv>

#include "settings/event_message.h"
#include "settings/image_format.h"
#include "settings/sentinel_template.h"
#include "settings/settings_files.h"

namespace qarix {

// The keyword takes the stored code, which is mapped to the internal format here;
// ReadFileFormatKey maps it back, so an export reads as an import accepts.
bool HandleFileFormat(Run& run, int, const Text& value) {
  run.settings->image.fileformat = StoredToInternalFormat(ParseInt(value));
  return true;
}

Text FloatText(float value) {
  char digits[64];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  return Text(digits, end);
}

std::optional<Text> ReadFileFormatKey(const PrinterConfig& config, int) {
  return Format(u"%d", {InternalToStoredFormat(config.settings.image.fileformat)});
}

// Flags are tested in table order, so kHideSave | kHideImage gives "save image "; bits not in the
// table add nothing.
Text HideUiWords(std::uint32_t flags) {
  struct Word {
    std::uint32_t flag;
    const char16_t* text;
  };
  static constexpr Word kWords[] = {
      {kHideSave, u"save "},
      {kHideImage, u"image "},
      {kHideSettings, u"settings "},
      {kHideProgInfo, u"proginfo "},
  };
  Text words;
  for (const Word& w : kWords) {
    if (flags & w.flag) words += w.text;
  }
  return words;
}

std::optional<Text> ReadHideUiKey(const PrinterConfig& config, int) {
  // The blank after the last word is trimmed, so no flags read as an empty value and save plus
  // image read as "save image".
  return TrimBlanks(HideUiWords(config.settings.general.hideui));
}

std::optional<Text> ReadSentinelTemplateKey(const PrinterConfig& config, int) {
  return config.sentinelTemplate;
}

std::optional<Text> ReadNothingKey(const PrinterConfig&, int) { return std::nullopt; }

// LoadHideUi parses the words into the configuration's hideui after Bounded has cut the value.
bool StageHideUiKey(PrinterConfig& config, int, const Text& value) {
  LoadHideUi(config.settings.general, Bounded(value));
  return true;
}

bool StageStatusDialogPosKey(PrinterConfig& config, int, const Text& value) {
  // The value is cut to kDialogPosCapacity before the blanks are trimmed.
  config.settings.general.stsdialogpos = TrimBlanks(Bounded(value, kDialogPosCapacity));
  return true;
}

bool StageSentinelTemplateKey(PrinterConfig& config, int, const Text& value) {
  config.sentinelTemplate = value;
  return true;
}

bool HandleHideUi(Run& run, int, const Text& value) { return WriteHideUi(run.printer, value); }

bool HandleStatusDialogPos(Run& run, int, const Text& value) {
  return WriteStatusDialogPos(run.printer, value);
}

bool HandleSentinelTemplate(Run& run, int, const Text& value) {
  return WriteSentinelTemplate(run.printer, value);
}

// The event keys differ only in the key name and in whether the value is parsed as an integer or
// passed as text.
bool HandleEventEnable(Run& run, int, const Text& value) {
  return WriteEventInt(run.printer, u"enable", ParseInt(value));
}
bool HandleEventStartDoc(Run& run, int, const Text& value) {
  return WriteEventString(run.printer, u"startdoc", value);
}
bool HandleEventEndDoc(Run& run, int, const Text& value) {
  return WriteEventString(run.printer, u"enddoc", value);
}
bool HandleEventStartPage(Run& run, int, const Text& value) {
  return WriteEventString(run.printer, u"startpage", value);
}
bool HandleEventEndPage(Run& run, int, const Text& value) {
  return WriteEventString(run.printer, u"endpage", value);
}
bool HandleEventCancelPrint(Run& run, int, const Text& value) {
  return WriteEventString(run.printer, u"cancelprint", value);
}

bool HandleMessageEnable(Run& run, int, const Text& value) {
  return WriteMessageInt(run.printer, u"enable", ParseInt(value));
}
bool HandleMessagePost(Run& run, int, const Text& value) {
  return WriteMessageInt(run.printer, u"msgpost", ParseInt(value));
}
bool HandleMessageType(Run& run, int, const Text& value) {
  return WriteMessageInt(run.printer, u"msgtype", ParseInt(value));
}
bool HandleMessageAppTitle(Run& run, int, const Text& value) {
  return WriteMessageString(run.printer, u"apptitle", value);
}
bool HandleMessageName(Run& run, int, const Text& value) {
  return WriteMessageString(run.printer, u"msgname", value);
}

bool HandleIgnoredKey(Run&, int, const Text&) { return true; }

}  // namespace qarix
