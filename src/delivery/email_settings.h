// The e-mail settings of a printer: email.ini (section "email") and emailbody.txt in its
// configuration folder. Each operation loads the whole record, changes what it needs and
// writes it back at once; nothing is kept between operations.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/platform.h"

namespace qarix {

struct EmailSettings {
  std::int32_t enable = 0;
  std::int32_t method = 0;
  std::int32_t port = 25;
  Text from;
  Text to;
  Text cc;
  Text bcc;           // read, never written
  Text displayname;
  Text servername;
  Text username;
  Text password;      // plain; stored encoded
  std::int32_t priority = 0;
  std::int32_t ssl = 0;
  std::int32_t auth = 2;
  std::int32_t mime = 1;          // read, never written
  std::int32_t html = 0;          // read, never written
  std::uint32_t encoding = 21;
  Text subject;
  std::int32_t autoconnect = 0;   // read, never written
  Text attach;                    // read, never written
  std::int32_t zip = 1;
  std::uint32_t maxsize = 5;
  std::uint32_t maxfiles = 100;   // read, never written
  std::int32_t deletefiles = 0;
  std::int32_t mxautosettings = 1;  // read, never written
  Text profile;
  std::int32_t interactive = 0;   // read, never written
  std::int32_t sharedsession = 1;
  std::int32_t resolve = 0;       // read, never written
  bool operator==(const EmailSettings&) const = default;
};

inline constexpr std::uint32_t kEmailMaxSizeLimit = 10;

// The bounds the delivery components rely on, applied to a record read from an existing
// email.ini (a missing file keeps the plain defaults, auth 2 included).
void ApplyEmailLoadRules(EmailSettings& email);

// The record of the printer's email.ini: the defaults when the file is missing;
// nullopt when the printer has no usable configuration folder.
std::optional<EmailSettings> LoadEmailSettings(const Text& printer);

// Writes the keys this tool owns to section "email" in one atomic replace (a new file
// begins with FF FE) and keeps the file readable by its owner only. The other keys stay
// as they are. False when the file could not be written.
bool SaveEmailSettings(const Text& printer, const EmailSettings& email);

}  // namespace qarix
