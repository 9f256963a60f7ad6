// Keyword handlers of the e-mail settings (email.ini, emailbody.txt).
#pragma once

#include "cli/run.h"

namespace qarix {

// Same shape as the other keyword handlers: the run, the index of a template entry (0 for any
// other row), and the value as given. Each definition in email_keys.cc returns false.
bool HandleEmailEnable(Run& run, int index, const Text& value);
bool HandleEmailMethod(Run& run, int index, const Text& value);
bool HandleEmailPort(Run& run, int index, const Text& value);
bool HandleEmailFrom(Run& run, int index, const Text& value);
bool HandleEmailTo(Run& run, int index, const Text& value);
bool HandleEmailCc(Run& run, int index, const Text& value);
// Named after emailbody.txt rather than a key of email.ini. Like the rest, its definition returns
// false.
bool HandleEmailBody(Run& run, int index, const Text& value);
bool HandleEmailDisplayName(Run& run, int index, const Text& value);
bool HandleEmailServerName(Run& run, int index, const Text& value);
bool HandleEmailUserName(Run& run, int index, const Text& value);
bool HandleEmailPriority(Run& run, int index, const Text& value);
bool HandleEmailSsl(Run& run, int index, const Text& value);
bool HandleEmailAuth(Run& run, int index, const Text& value);
bool HandleEmailEncoding(Run& run, int index, const Text& value);
bool HandleEmailSubject(Run& run, int index, const Text& value);
bool HandleEmailZip(Run& run, int index, const Text& value);
bool HandleEmailMaxSize(Run& run, int index, const Text& value);
bool HandleEmailDeleteFiles(Run& run, int index, const Text& value);
bool HandleEmailProfile(Run& run, int index, const Text& value);
bool HandleEmailSharedSession(Run& run, int index, const Text& value);
// SettingDiffers compares the plain text of this secret row directly, since the password is never
// read back as a value.
bool HandleEmailPassword(Run& run, int index, const Text& value);

}  // namespace qarix
