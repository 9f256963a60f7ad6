#include "delivery/email_settings.h"

#include "platform/unicode.h"
#include "settings/locations.h"
#include "settings/text.h"

namespace qarix {

namespace {

constexpr TextView kBodyFile = u"emailbody.txt";

std::string_view UpToZeroByte(std::string_view bytes) {
  return bytes.substr(0, bytes.find('\0'));
}

// The text of a file told by its byte-order mark: UTF-8 (EF BB BF), UTF-16LE (FF FE),
// UTF-16BE (FE FF), otherwise the ANSI code page.
Text DecodeMarkedText(std::string_view bytes) {
  if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") {
    return Utf8ToUtf16(UpToZeroByte(bytes.substr(3)));
  }
  if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xFF\xFE") {
    return Utf16LeBytesToText(bytes.substr(2));
  }
  if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xFE\xFF") {
    std::string swapped(bytes.substr(2));
    if (swapped.size() % 2) swapped.push_back('\0');
    for (std::size_t i = 0; i + 1 < swapped.size(); i += 2) std::swap(swapped[i], swapped[i + 1]);
    return Utf16LeBytesToText(swapped);
  }
  return platform::FromAnsi(UpToZeroByte(bytes));
}

}  // namespace

bool WriteEmailBody(const Text& printer, TextView body) {
  const Text file = GetConfigFilePath(printer, Text(kBodyFile));
  if (file.empty()) return false;
  return platform::ReplaceWholeFile(file, "\xFF\xFE" + TextToUtf16LeBytes(body));
}

int ReadEmailBody(const Text& printer, Text& body) {
  body.clear();
  const Text file = GetConfigFilePath(printer, Text(kBodyFile));
  if (file.empty() || !FileExists(file)) return kEmailBodyMissing;
  const auto bytes = platform::ReadWholeFile(file);
  if (!bytes || bytes->empty()) return kEmailBodyEmpty;
  body = Bounded(DecodeMarkedText(*bytes));
  return kEmailBodyRead;
}

}  // namespace qarix
