/*
 * Each function writes one key at once into the printer's event.ini under [event] or its
 * message.ini under [message]. It calls WriteIniStringNow or WriteIniIntNow with the path that
 * GetConfigFilePath gives.
 */
#include "settings/event_message.h"

#include "settings/ini.h"
#include "settings/locations.h"

namespace qarix {

bool WriteEventString(const Text& printer, TextView key, TextView value) {
  return WriteIniStringNow(GetConfigFilePath(printer, u"event.ini"), u"event", key, value);
}

bool WriteEventInt(const Text& printer, TextView key, std::int32_t value) {
  return WriteIniIntNow(GetConfigFilePath(printer, u"event.ini"), u"event", key, value);
}

bool WriteMessageString(const Text& printer, TextView key, TextView value) {
  return WriteIniStringNow(GetConfigFilePath(printer, u"message.ini"), u"message", key, value);
}

bool WriteMessageInt(const Text& printer, TextView key, std::int32_t value) {
  return WriteIniIntNow(GetConfigFilePath(printer, u"message.ini"), u"message", key, value);
}

}  // namespace qarix
