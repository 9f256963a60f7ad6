// Keyword handlers of the settings store's own keys. The record kinds change only the
// loaded PrinterSettings (the save writes them); the others write their file at once.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/member_of.h"
#include "base/text.h"
#include "cli/printer_config.h"
#include "cli/run.h"
#include "settings/printer_settings.h"

namespace qarix {

namespace settings_keys {

// The field `Field` of the group `Group` of the run's record.
template <auto Group, auto Field>
auto& RecordField(Run& run) {
  return (*run.settings).*Group.*Field;
}

}  // namespace settings_keys

// int: the value as _wtoi reads it.
template <auto Group, auto Field>
bool HandleIntKey(Run& run, int, const Text& value) {
  settings_keys::RecordField<Group, Field>(run) = static_cast<MemberTypeOf<Field>>(ParseInt(value));
  return true;
}

// byte: only the low 8 bits of the number (300 is 44, -1 is 255).
template <auto Group, auto Field>
bool HandleByteKey(Run& run, int, const Text& value) {
  settings_keys::RecordField<Group, Field>(run) =
      static_cast<MemberTypeOf<Field>>(ParseInt(value) & 0xFF);
  return true;
}

// text: at most 259 characters; the save cuts the shorter fields further.
template <auto Group, auto Field>
bool HandleTextKey(Run& run, int, const Text& value) {
  settings_keys::RecordField<Group, Field>(run) = Bounded(value);
  return true;
}

// float: read as atof reads it, with a point as decimal separator.
template <auto Group, auto Field>
bool HandleFloatKey(Run& run, int, const Text& value) {
  settings_keys::RecordField<Group, Field>(run) = ParseAnsiFloat(value);
  return true;
}

// front: the value goes to the front of a recent-first list.
template <auto Group, auto Field>
bool HandleFrontKey(Run& run, int, const Text& value) {
  PushRecentString(settings_keys::RecordField<Group, Field>(run), kTextCapacity, value);
  return true;
}

// format: image.fileformat and its bmp., tiff. and jpeg. twins take the stored code.
bool HandleFileFormat(Run& run, int index, const Text& value);

// The record kinds change nothing but the record, so a configuration is changed by the very
// handler a keyword run uses.
template <KeywordHandler Handler>
bool StageRecordKey(PrinterConfig& config, int index, const Text& value) {
  Run run{config.printer, true, &config.settings};
  return Handler(run, index, value);
}

// Reading a record field back in the form its keyword takes: numbers as the signed 32-bit
// value _wtoi gives back, so that every unsigned value survives the round trip.
template <auto Group, auto Field>
std::optional<Text> ReadIntKey(const PrinterConfig& config, int) {
  return Format(u"%d", {static_cast<std::int32_t>(config.settings.*Group.*Field)});
}
template <auto Group, auto Field>
std::optional<Text> ReadTextKey(const PrinterConfig& config, int) {
  return config.settings.*Group.*Field;
}
template <auto Group, auto Field>
std::optional<Text> ReadFirstKey(const PrinterConfig& config, int) {
  return (config.settings.*Group.*Field).First();
}
// The shortest decimal that reads back as the same float.
Text FloatText(float value);
template <auto Group, auto Field>
std::optional<Text> ReadFloatKey(const PrinterConfig& config, int) {
  return FloatText(config.settings.*Group.*Field);
}
std::optional<Text> ReadFileFormatKey(const PrinterConfig& config, int index);
std::optional<Text> ReadHideUiKey(const PrinterConfig& config, int index);
std::optional<Text> ReadSentinelTemplateKey(const PrinterConfig& config, int index);
// Nothing to read: copy.ini holds no value, and the password is never read back.
std::optional<Text> ReadNothingKey(const PrinterConfig& config, int index);

// The words of [general] hideui, each followed by a blank, as the dialogs write them.
Text HideUiWords(std::uint32_t flags);

// Keys that a keyword run writes at once are staged into the record (the files they live in
// are then written once, with everything else an import changes).
bool StageHideUiKey(PrinterConfig& config, int index, const Text& value);
bool StageStatusDialogPosKey(PrinterConfig& config, int index, const Text& value);
bool StageSentinelTemplateKey(PrinterConfig& config, int index, const Text& value);

// Immediate writes.
bool HandleHideUi(Run& run, int index, const Text& value);
bool HandleStatusDialogPos(Run& run, int index, const Text& value);
bool HandleSentinelTemplate(Run& run, int index, const Text& value);
bool HandleEventEnable(Run& run, int index, const Text& value);
bool HandleEventStartDoc(Run& run, int index, const Text& value);
bool HandleEventEndDoc(Run& run, int index, const Text& value);
bool HandleEventStartPage(Run& run, int index, const Text& value);
bool HandleEventEndPage(Run& run, int index, const Text& value);
bool HandleEventCancelPrint(Run& run, int index, const Text& value);
bool HandleMessageEnable(Run& run, int index, const Text& value);
bool HandleMessagePost(Run& run, int index, const Text& value);
bool HandleMessageType(Run& run, int index, const Text& value);
bool HandleMessageAppTitle(Run& run, int index, const Text& value);
bool HandleMessageName(Run& run, int index, const Text& value);

// none: copy.ini is accepted and changes nothing.
bool HandleIgnoredKey(Run& run, int index, const Text& value);

}  // namespace qarix
