// Keyword handlers of the e-mail settings (email.ini, emailbody.txt).
#pragma once

#include <type_traits>

#include "base/member_of.h"
#include "base/text.h"
#include "cli/printer_config.h"
#include "cli/run.h"
#include "delivery/email_body.h"

namespace qarix {

// Each handler takes the run, the slot index FindKeyword reported and the keyword's value text;
// the keyword table pairs it with a stager for an import and a reader for get and export.
bool HandleEmailEnable(Run& run, int index, const Text& value);
bool HandleEmailMethod(Run& run, int index, const Text& value);
bool HandleEmailPort(Run& run, int index, const Text& value);
bool HandleEmailFrom(Run& run, int index, const Text& value);
bool HandleEmailTo(Run& run, int index, const Text& value);
bool HandleEmailCc(Run& run, int index, const Text& value);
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
bool HandleEmailPassword(Run& run, int index, const Text& value);

// The same keys read from and staged into a configuration: numbers as _wtoi reads them
// back, texts cut as the handlers cut them.
template <auto Field>
std::optional<Text> ReadEmailKey(const PrinterConfig& config, int) {
  // A Text field is returned as it stands; any other field is cast to a 32-bit int and printed in
  // decimal, so a field holding 587 reads back as "587". The int argument goes unused.
  if constexpr (std::is_same_v<MemberTypeOf<Field>, Text>) {
    return config.email.*Field;
  } else {
    return Format(u"%d", {static_cast<std::int32_t>(config.email.*Field)});
  }
}
// A Text field gets the value through Bounded, any other field gets ParseInt of it cast to the
// field's type.
template <auto Field>
bool StageEmailKey(PrinterConfig& config, int, const Text& value) {
  if constexpr (std::is_same_v<MemberTypeOf<Field>, Text>) {
    config.email.*Field = Bounded(value);
  } else {
    config.email.*Field = static_cast<MemberTypeOf<Field>>(ParseInt(value));
  }
  // True in every case, so an import never reports a refusal for a key staged by this template.
  return true;
}
// Keys with a stager or reader of their own: the table gives email.maxsize this stager with the
// generic reader, email.password this stager with ReadNothingKey, and email.body the two below.
bool StageEmailMaxSize(PrinterConfig& config, int index, const Text& value);
bool StageEmailPassword(PrinterConfig& config, int index, const Text& value);
std::optional<Text> ReadEmailBodyKey(const PrinterConfig& config, int index);
bool StageEmailBody(PrinterConfig& config, int index, const Text& value);

}  // namespace qarix
