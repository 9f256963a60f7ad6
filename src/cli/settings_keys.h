// Keyword handlers of the settings store's own keys. The record kinds change only the
// loaded PrinterSettings (the save writes them); the others write their file at once.
#pragma once

#include <cstddef>
#include <cstdint>

#include "cli/run.h"
#include "settings/member_of.h"
#include "settings/printer_settings.h"
#include "settings/text.h"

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
