// Each e-mail keyword loads email.ini whole, changes one field and writes it back at once.
#include "cli/email_keys.h"

#include <algorithm>

#include "base/text.h"
#include "delivery/email_body.h"
#include "delivery/email_settings.h"
#include "delivery/password.h"

namespace qarix {

namespace {

// Loads the printer's e-mail settings, applies one change and saves them. A failed load returns
// false before anything is changed or written; otherwise the result is the save's.
template <typename Change>
bool ChangeEmail(const Run& run, Change change) {
  auto email = LoadEmailSettings(run.printer);
  if (!email) return false;
  change(*email);
  return SaveEmailSettings(run.printer, *email);
}

bool SetInt(const Run& run, std::int32_t EmailSettings::*field, const Text& value) {
  // ParseInt turns a value with no digits into 0, and no range is checked.
  return ChangeEmail(run, [&](EmailSettings& e) { e.*field = ParseInt(value); });
}

bool SetText(const Run& run, Text EmailSettings::*field, const Text& value) {
  // Text fields are cut to 259 characters.
  return ChangeEmail(run, [&](EmailSettings& e) { e.*field = Bounded(value); });
}

}  // namespace

// Every handler ignores the row index and passes the value on unchanged.
bool HandleEmailEnable(Run& run, int, const Text& v) { return SetInt(run, &EmailSettings::enable, v); }
bool HandleEmailMethod(Run& run, int, const Text& v) { return SetInt(run, &EmailSettings::method, v); }
bool HandleEmailPort(Run& run, int, const Text& v) { return SetInt(run, &EmailSettings::port, v); }
bool HandleEmailFrom(Run& run, int, const Text& v) { return SetText(run, &EmailSettings::from, v); }
bool HandleEmailTo(Run& run, int, const Text& v) { return SetText(run, &EmailSettings::to, v); }
bool HandleEmailCc(Run& run, int, const Text& v) { return SetText(run, &EmailSettings::cc, v); }
bool HandleEmailDisplayName(Run& run, int, const Text& v) {
  return SetText(run, &EmailSettings::displayname, v);
}
bool HandleEmailServerName(Run& run, int, const Text& v) {
  return SetText(run, &EmailSettings::servername, v);
}
bool HandleEmailUserName(Run& run, int, const Text& v) {
  return SetText(run, &EmailSettings::username, v);
}
bool HandleEmailPriority(Run& run, int, const Text& v) {
  return SetInt(run, &EmailSettings::priority, v);
}
bool HandleEmailSsl(Run& run, int, const Text& v) { return SetInt(run, &EmailSettings::ssl, v); }
bool HandleEmailAuth(Run& run, int, const Text& v) { return SetInt(run, &EmailSettings::auth, v); }
bool HandleEmailSubject(Run& run, int, const Text& v) {
  return SetText(run, &EmailSettings::subject, v);
}
bool HandleEmailZip(Run& run, int, const Text& v) { return SetInt(run, &EmailSettings::zip, v); }
bool HandleEmailDeleteFiles(Run& run, int, const Text& v) {
  return SetInt(run, &EmailSettings::deletefiles, v);
}
bool HandleEmailProfile(Run& run, int, const Text& v) {
  return SetText(run, &EmailSettings::profile, v);
}
bool HandleEmailSharedSession(Run& run, int, const Text& v) {
  return SetInt(run, &EmailSettings::sharedsession, v);
}

bool HandleEmailEncoding(Run& run, int, const Text& v) {
  return ChangeEmail(run, [&](EmailSettings& e) {
    // The signed result is reinterpreted, so "-1" is stored as 4294967295.
    e.encoding = static_cast<std::uint32_t>(ParseInt(v));
  });
}

// The only value bounded when it is set: a negative size counts as a huge one.
bool HandleEmailMaxSize(Run& run, int, const Text& v) {
  return ChangeEmail(run, [&](EmailSettings& e) {
    // "-1" first becomes 4294967295 and is then capped at kEmailMaxSizeLimit.
    e.maxsize = static_cast<std::uint32_t>(ParseInt(v));
    if (e.maxsize > kEmailMaxSizeLimit) e.maxsize = kEmailMaxSizeLimit;
  });
}

// A password whose stored form could not be read back whole is refused, not cut.
bool HandleEmailPassword(Run& run, int, const Text& v) {
  // The password is bounded first, so the length check sees exactly what would be stored.
  const Text password = Bounded(v);
  if (!EmailPasswordFits(password)) {
    // The recorded failure is what DispatchKeyword reads after the handler and reports as the
    // reason.
    platform::RecordFailure(u"store", u"the password",
                            Format(u"longer than %d characters", {kMaxEmailPasswordChars}));
    return false;
  }
  // A refused password returns before the settings are loaded, so email.ini is not touched.
  return ChangeEmail(run, [&](EmailSettings& e) { e.password = password; });
}

// The body lives in its own file; email.ini is not touched.
bool HandleEmailBody(Run& run, int, const Text& v) { return WriteEmailBody(run.printer, v); }

}  // namespace qarix

namespace qarix {

bool StageEmailMaxSize(PrinterConfig& config, int, const Text& v) {
  // Only the in-memory configuration changes, with the same cap as HandleEmailMaxSize.
  config.email.maxsize = std::min(static_cast<std::uint32_t>(ParseInt(v)), kEmailMaxSizeLimit);
  return true;
}

bool StageEmailPassword(PrinterConfig& config, int, const Text& v) {
  const Text password = Bounded(v);
  // Refused without recording a failure, unlike HandleEmailPassword.
  if (!EmailPasswordFits(password)) return false;
  config.email.password = password;
  return true;
}

// Always returns a value, even when the body is empty.
std::optional<Text> ReadEmailBodyKey(const PrinterConfig& config, int) { return config.emailBody; }

bool StageEmailBody(PrinterConfig& config, int, const Text& v) {
  // The body is kept whole; unlike the text fields, it is not passed through Bounded.
  config.emailBody = v;
  return true;
}

}  // namespace qarix
