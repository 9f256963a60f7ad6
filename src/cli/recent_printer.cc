#include "cli/recent_printer.h"

#include "base/paths.h"
#include "base/text.h"
#include "platform/unicode.h"
#include "settings/ini.h"
#include "settings/locations.h"

namespace qarix {

namespace {

constexpr char16_t kToolIni[] = u"qarixcfg.ini";
constexpr char16_t kSection[] = u"configure";
constexpr char16_t kKey[] = u"printername";

bool SurvivesAnsi(const Text& text) { return platform::FromAnsi(platform::ToAnsi(text)) == text; }

// An ANSI file cannot hold every printer name; such a name turns the file into UTF-16LE,
// keeping what it held, before the name is written.
bool MakeUnicode(const Text& path) {
  const auto bytes = platform::ReadWholeFile(path);
  if (!bytes) return true;  // a missing file is created as UTF-16LE by the write
  if (bytes->size() >= 2 && (*bytes)[0] == '\xFF' && (*bytes)[1] == '\xFE') return true;
  return platform::ReplaceWholeFile(path, "\xFF\xFE" + TextToUtf16LeBytes(platform::FromAnsi(*bytes)));
}

}  // namespace

Text ReadRecentPrinter() {
  const Text path = FindToolIniPath(kToolIni);
  if (path.empty() || !FileExists(path)) return {};
  return ReadIniString(path, kSection, kKey);
}

bool WriteRecentPrinter(const Text& printer) {
  if (ReadRecentPrinter() == printer) return true;
  const Text path = GetToolIniPath(kToolIni);
  if (path.empty()) return false;
  // Names the system code page holds keep the file as the product has always written it.
  if (SurvivesAnsi(printer)) {
    return WriteIniStringNow(path, kSection, kKey, printer, platform::NewFileEncoding::Ansi);
  }
  if (!MakeUnicode(path)) return false;
  return WriteIniStringNow(path, kSection, kKey, printer, platform::NewFileEncoding::Utf16Le);
}

}  // namespace qarix
