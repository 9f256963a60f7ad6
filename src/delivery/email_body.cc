#include "delivery/email_body.h"

#include "base/paths.h"
#include "base/text.h"
#include "settings/encoded_text_file.h"
#include "settings/locations.h"

namespace qarix {

namespace {

constexpr TextView kBodyFile = u"emailbody.txt";
constexpr std::size_t kBodyBytesRead = 4096;

}  // namespace

// Always UTF-16LE, whatever the replaced file held: the body may hold any character.
bool WriteEmailBody(const Text& printer, TextView body) {
  const Text file = GetConfigFilePath(printer, Text(kBodyFile));
  if (file.empty()) return false;
  return WriteEncodedTextFile(file, body, TextEncoding::Utf16Le);
}

int ReadEmailBody(const Text& printer, Text& body) {
  body.clear();
  const Text file = GetConfigFilePath(printer, Text(kBodyFile));
  if (file.empty() || !FileExists(file)) return kEmailBodyMissing;
  // Only the first 259 characters are kept, and no encoding spends more than three bytes
  // on one (four UTF-8 bytes make two UTF-16 characters): a large body costs nothing.
  EncodedTextFile text;
  if (!ReadEncodedTextHead(file, kBodyBytesRead, text)) return kEmailBodyEmpty;
  body = Bounded(text.text);
  return kEmailBodyRead;
}

}  // namespace qarix
