/*
 * Loads and saves a printer's e-mail settings in the [email] section of its email.ini. Loading
 * starts from default EmailSettings and takes each key it finds, with each number falling back to
 * the value already held. It then decodes the password and clamps values out of range. A missing
 * file gives the defaults, with no clamping. Saving writes a subset of the fields through one
 * IniBatch, stores the password encoded when it fits, and restricts the file to its owner before
 * and after the commit.
 */
#include "delivery/email_settings.h"

#include "base/paths.h"
#include "base/text.h"
#include "delivery/password.h"
#include "settings/ini.h"
#include "settings/locations.h"

namespace qarix {

namespace {

constexpr TextView kSection = u"email";
constexpr TextView kIniFile = u"email.ini";

// A missing key gives back the fallback passed in, so the field keeps the value it held.
std::int32_t ReadInt(const Text& file, TextView key, std::int32_t fallback) {
  return ReadIniInt(file, kSection, key, fallback);
}

std::uint32_t ReadUnsigned(const Text& file, TextView key, std::uint32_t fallback) {
  return ReadIniUnsigned(file, kSection, key, fallback);
}

// Text fields have no fallback: ReadEmailIni overwrites them with whatever this returns.
Text ReadText(const Text& file, TextView key) {
  return ReadIniTrimmed(file, kSection, key);
}

void ReadEmailIni(const Text& file, EmailSettings& e) {
  e.enable = ReadInt(file, u"enable", e.enable);
  e.method = ReadInt(file, u"method", e.method);
  e.port = ReadInt(file, u"port", e.port);
  e.from = ReadText(file, u"from");
  e.to = ReadText(file, u"to");
  e.cc = ReadText(file, u"cc");
  e.bcc = ReadText(file, u"bcc");
  e.displayname = ReadText(file, u"displayname");
  e.servername = ReadText(file, u"servername");
  e.username = ReadText(file, u"username");
  // Decoded on load, so e.password holds plain text in memory; StoredPassword encodes it again on
  // save.
  e.password = DecodeEmailPassword(ReadText(file, u"password"));
  e.profile = ReadText(file, u"profile");
  e.priority = ReadInt(file, u"priority", e.priority);
  e.ssl = ReadInt(file, u"ssl", e.ssl);
  e.auth = ReadInt(file, u"auth", e.auth);
  e.mime = ReadInt(file, u"mime", e.mime);
  e.html = ReadInt(file, u"html", e.html);
  e.encoding = ReadUnsigned(file, u"encoding", e.encoding);
  e.subject = ReadText(file, u"subject");
  e.autoconnect = ReadInt(file, u"autoconnect", e.autoconnect);
  e.attach = ReadText(file, u"attach");
  e.zip = ReadInt(file, u"zip", e.zip);
  e.maxsize = ReadUnsigned(file, u"maxsize", e.maxsize);
  e.maxfiles = ReadUnsigned(file, u"maxfiles", e.maxfiles);
  e.deletefiles = ReadInt(file, u"deletefiles", e.deletefiles);
  e.mxautosettings = ReadInt(file, u"mxautosettings", e.mxautosettings);
  e.interactive = ReadInt(file, u"interactive", e.interactive);
  e.sharedsession = ReadInt(file, u"sharedsession", e.sharedsession);
  e.resolve = ReadInt(file, u"resolve", e.resolve);
}

// A password kept in plain text by hand may be too long for the encoded form to be read
// back whole; it then stays in the plain form it came in rather than being lost.
Text StoredPassword(TextView password) {
  if (!EmailPasswordFits(password)) return Text(password);
  return EncodeEmailPassword(password);
}

}  // namespace

// Out-of-range values are replaced: method 5 becomes 0, priority -1 becomes 0, auth 7 becomes 2,
// encoding 30 becomes 22, maxfiles 900 becomes 500, and maxsize is capped at kEmailMaxSizeLimit.
void ApplyEmailLoadRules(EmailSettings& e) {
  if (e.method < 0 || e.method > 2) e.method = 0;
  if (e.priority < 0 || e.priority > 3) e.priority = 0;
  if (e.auth < 0 || e.auth > 4) e.auth = 2;
  if (e.maxsize > kEmailMaxSizeLimit) e.maxsize = kEmailMaxSizeLimit;
  // Method 0 finds the recipients' mail exchangers itself: plain SMTP on port 25.
  if (e.method == 0 && e.mxautosettings != 0) {
    // This runs after the clamps, so a method of 7 that was reset to 0 also gets port 25, no SSL
    // and no auth when mxautosettings is set.
    e.port = 25;
    e.ssl = 0;
    e.auth = 0;
  }
  if (e.encoding > 22) e.encoding = 22;
  if (e.maxfiles > 500) e.maxfiles = 500;
}

// An empty path gives nullopt. An absent file gives default values without the load rules; a file
// that exists is read and then clamped.
std::optional<EmailSettings> LoadEmailSettings(const Text& printer) {
  const Text file = GetConfigFilePath(printer, Text(kIniFile));
  if (file.empty()) return std::nullopt;
  EmailSettings email;
  if (!FileExists(file)) return email;
  ReadEmailIni(file, email);
  ApplyEmailLoadRules(email);
  return email;
}

bool SaveEmailSettings(const Text& printer, const EmailSettings& e) {
  // Writes collect in the batch and reach the disk only at CommitIni. A new file is created as
  // UTF-16LE.
  IniBatch batch{GetConfigFilePath(printer, Text(kIniFile)),
                 platform::NewFileEncoding::Utf16Le, {}};
  WriteIniInt(batch, kSection, u"enable", e.enable);
  WriteIniInt(batch, kSection, u"method", e.method);
  WriteIniInt(batch, kSection, u"port", e.port);
  WriteIniString(batch, kSection, u"from", e.from);
  WriteIniString(batch, kSection, u"to", e.to);
  WriteIniString(batch, kSection, u"cc", e.cc);
  WriteIniString(batch, kSection, u"displayname", e.displayname);
  WriteIniString(batch, kSection, u"servername", e.servername);
  WriteIniString(batch, kSection, u"username", e.username);
  WriteIniString(batch, kSection, u"password", StoredPassword(e.password));
  WriteIniString(batch, kSection, u"profile", e.profile);
  WriteIniInt(batch, kSection, u"priority", e.priority);
  WriteIniInt(batch, kSection, u"ssl", e.ssl);
  WriteIniInt(batch, kSection, u"auth", e.auth);
  WriteIniInt(batch, kSection, u"encoding", static_cast<std::int32_t>(e.encoding));
  WriteIniString(batch, kSection, u"subject", e.subject);
  WriteIniInt(batch, kSection, u"zip", e.zip);
  WriteIniInt(batch, kSection, u"maxsize", static_cast<std::int32_t>(e.maxsize));
  WriteIniInt(batch, kSection, u"deletefiles", e.deletefiles);
  WriteIniInt(batch, kSection, u"sharedsession", e.sharedsession);
  // The file holds the server password: it is made private before anything is written
  // into it, so that the new bytes are never readable by others, not even in the
  // temporary file (a replace keeps the permissions of the file replaced).
  const bool created = !FileExists(batch.file) && EnsureUnicodeFile(batch.file);
  // If the permissions cannot be set, false is returned before the batch is committed, so no
  // settings are written.
  if (!platform::RestrictToOwner(batch.file)) return false;
  if (!CommitIni(batch)) {
    // Only a file this call created is removed, so a failed commit never deletes an existing
    // email.ini.
    if (created) platform::RemoveFile(batch.file);
    return false;
  }
  // The save's result is that of this second restriction, made on the committed file.
  return platform::RestrictToOwner(batch.file);
}

}  // namespace qarix
