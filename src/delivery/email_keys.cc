// Placeholder handlers: these keywords are not stored yet.
#include "delivery/email_keys.h"

namespace qarix {

// Each handler here ignores the run, the index and the value and returns false, changing neither
// the record nor any file.
bool HandleEmailEnable(Run&, int, const Text&) { return false; }
bool HandleEmailMethod(Run&, int, const Text&) { return false; }
bool HandleEmailPort(Run&, int, const Text&) { return false; }
bool HandleEmailFrom(Run&, int, const Text&) { return false; }
bool HandleEmailTo(Run&, int, const Text&) { return false; }
bool HandleEmailCc(Run&, int, const Text&) { return false; }
// emailbody.txt is not touched here; WriteEmailBody is not called from this file.
bool HandleEmailBody(Run&, int, const Text&) { return false; }
bool HandleEmailDisplayName(Run&, int, const Text&) { return false; }
bool HandleEmailServerName(Run&, int, const Text&) { return false; }
bool HandleEmailUserName(Run&, int, const Text&) { return false; }
bool HandleEmailPriority(Run&, int, const Text&) { return false; }
bool HandleEmailSsl(Run&, int, const Text&) { return false; }
bool HandleEmailAuth(Run&, int, const Text&) { return false; }
bool HandleEmailEncoding(Run&, int, const Text&) { return false; }
bool HandleEmailSubject(Run&, int, const Text&) { return false; }
bool HandleEmailZip(Run&, int, const Text&) { return false; }
bool HandleEmailMaxSize(Run&, int, const Text&) { return false; }
bool HandleEmailDeleteFiles(Run&, int, const Text&) { return false; }
bool HandleEmailProfile(Run&, int, const Text&) { return false; }
bool HandleEmailSharedSession(Run&, int, const Text&) { return false; }
// The password handler also returns false without reading the value, so no password is encoded or
// stored through this keyword.
bool HandleEmailPassword(Run&, int, const Text&) { return false; }

}  // namespace qarix
