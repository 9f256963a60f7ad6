#include "cli/settings_keys.h"

#include "settings/event_message.h"
#include "settings/sentinel_template.h"

namespace qarix {

bool SetFileFormatKey(Run& run, int, const Text& value) {
  run.settings->image.fileformat = StoredToInternalFormat(ParseInt(value));
  return true;
}

bool SetHideUiKey(Run& run, int, const Text& value) { return WriteHideUi(run.printer, value); }

bool SetStatusDialogPosKey(Run& run, int, const Text& value) {
  return WriteStatusDialogPos(run.printer, value);
}

bool SetSentinelTemplateKey(Run& run, int, const Text& value) {
  return WriteSentinelTemplate(run.printer, value);
}

bool SetEventEnableKey(Run& run, int, const Text& value) {
  return WriteEventInt(run.printer, u"enable", ParseInt(value));
}
bool SetEventStartDocKey(Run& run, int, const Text& value) {
  return WriteEventString(run.printer, u"startdoc", value);
}
bool SetEventEndDocKey(Run& run, int, const Text& value) {
  return WriteEventString(run.printer, u"enddoc", value);
}
bool SetEventStartPageKey(Run& run, int, const Text& value) {
  return WriteEventString(run.printer, u"startpage", value);
}
bool SetEventEndPageKey(Run& run, int, const Text& value) {
  return WriteEventString(run.printer, u"endpage", value);
}
bool SetEventCancelPrintKey(Run& run, int, const Text& value) {
  return WriteEventString(run.printer, u"cancelprint", value);
}

bool SetMessageEnableKey(Run& run, int, const Text& value) {
  return WriteMessageInt(run.printer, u"enable", ParseInt(value));
}
bool SetMessagePostKey(Run& run, int, const Text& value) {
  return WriteMessageInt(run.printer, u"msgpost", ParseInt(value));
}
bool SetMessageTypeKey(Run& run, int, const Text& value) {
  return WriteMessageInt(run.printer, u"msgtype", ParseInt(value));
}
bool SetMessageAppTitleKey(Run& run, int, const Text& value) {
  return WriteMessageString(run.printer, u"apptitle", value);
}
bool SetMessageNameKey(Run& run, int, const Text& value) {
  return WriteMessageString(run.printer, u"msgname", value);
}

bool IgnoreKey(Run&, int, const Text&) { return true; }

}  // namespace qarix
