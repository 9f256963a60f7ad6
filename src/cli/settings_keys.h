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
auto& FieldOf(Run& run) {
  return (*run.settings).*Group.*Field;
}

template <auto Group, auto Field>
using FieldType = MemberTypeOf<Field>;

}  // namespace settings_keys

// int: the value as _wtoi reads it.
template <auto Group, auto Field>
bool SetIntKey(Run& run, int, const Text& value) {
  using T = settings_keys::FieldType<Group, Field>;
  settings_keys::FieldOf<Group, Field>(run) = static_cast<T>(ParseInt(value));
  return true;
}

// byte: only the low 8 bits of the number (300 is 44, -1 is 255).
template <auto Group, auto Field>
bool SetByteKey(Run& run, int, const Text& value) {
  using T = settings_keys::FieldType<Group, Field>;
  settings_keys::FieldOf<Group, Field>(run) = static_cast<T>(ParseInt(value) & 0xFF);
  return true;
}

// text: at most 259 characters; the save cuts the shorter fields further.
template <auto Group, auto Field>
bool SetTextKey(Run& run, int, const Text& value) {
  settings_keys::FieldOf<Group, Field>(run) = Bounded(value);
  return true;
}

// float: read as atof reads it, with a point as decimal separator.
template <auto Group, auto Field>
bool SetFloatKey(Run& run, int, const Text& value) {
  settings_keys::FieldOf<Group, Field>(run) = ParseAnsiFloat(value);
  return true;
}

// front: the value goes to the front of a recent-first list.
template <auto Group, auto Field>
bool PushFrontKey(Run& run, int, const Text& value) {
  PushRecentString(settings_keys::FieldOf<Group, Field>(run), kTextCapacity, value);
  return true;
}

// format: image.fileformat and its bmp., tiff. and jpeg. twins take the stored code.
bool SetFileFormatKey(Run& run, int index, const Text& value);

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
bool SetHideUiKey(Run& run, int index, const Text& value);
bool SetStatusDialogPosKey(Run& run, int index, const Text& value);
bool SetSentinelTemplateKey(Run& run, int index, const Text& value);
bool SetEventEnableKey(Run& run, int index, const Text& value);
bool SetEventStartDocKey(Run& run, int index, const Text& value);
bool SetEventEndDocKey(Run& run, int index, const Text& value);
bool SetEventStartPageKey(Run& run, int index, const Text& value);
bool SetEventEndPageKey(Run& run, int index, const Text& value);
bool SetEventCancelPrintKey(Run& run, int index, const Text& value);
bool SetMessageEnableKey(Run& run, int index, const Text& value);
bool SetMessagePostKey(Run& run, int index, const Text& value);
bool SetMessageTypeKey(Run& run, int index, const Text& value);
bool SetMessageAppTitleKey(Run& run, int index, const Text& value);
bool SetMessageNameKey(Run& run, int index, const Text& value);

// none: copy.ini is accepted and changes nothing.
bool IgnoreKey(Run& run, int index, const Text& value);

}  // namespace qarix
