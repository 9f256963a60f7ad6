#include "cli/export_command.h"

#include <nlohmann/json.hpp>

#include "base/text.h"
#include "cli/failure_report.h"
#include "cli/setting_values.h"
#include "platform/unicode.h"

namespace qarix {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

struct Exported {
  Text keyword;
  Text value;
};

// Every setting that can be read back, the password never.
std::vector<Exported> ReadEverySetting(const PrinterConfig& config) {
  std::vector<Exported> all;
  for (const Setting& setting : EverySetting()) {
    if (setting.row->secret) continue;
    if (auto value = setting.Read(config)) all.push_back({setting.Keyword(), std::move(*value)});
  }
  return all;
}

bool HasLineBreak(TextView text) { return text.find_first_of(u"\r\n") != TextView::npos; }

// keyword=value lines; a value with a line break cannot be one line and is left out, said
// both in the file and on standard error (the JSON form keeps it).
std::string Lines(const Text& printer, const std::vector<Exported>& all, std::string_view end) {
  std::string out;
  const auto line = [&](const Text& text) { out += Utf16ToUtf8(text).append(end); };
  line(u"; settings of printer \"" + printer + u"\", exported by qarixcfg");
  line(u"; email.password is not included");
  for (const Exported& e : all) {
    if (HasLineBreak(e.value)) {
      line(u"; " + e.keyword + u" left out: its value holds a line break (-json keeps it)");
      PrintError(e.keyword + u" left out: its value holds a line break (-json keeps it)");
      continue;
    }
    line(e.keyword + u"=" + e.value);
  }
  return out;
}

std::string JsonText(const Text& printer, const std::vector<Exported>& all, std::string_view end) {
  nlohmann::ordered_json settings = nlohmann::ordered_json::object();
  for (const Exported& e : all) settings[Utf16ToUtf8(e.keyword)] = Utf16ToUtf8(e.value);
  nlohmann::ordered_json root;
  root["printer"] = Utf16ToUtf8(printer);
  root["settings"] = std::move(settings);
  std::string dumped = root.dump(2);
  std::string out;
  for (char c : dumped) {
    if (c == '\n') out += end; else out += c;
  }
  return out.append(end);
}

}  // namespace

int RunExport(const Text& printer, const Text& target, bool json) {
  const std::vector<Exported> all = ReadEverySetting(LoadPrinterConfig(printer));
  if (target == u"-") {
    // The console service gives standard output the line ends of the system it runs on.
    const std::string text = json ? JsonText(printer, all, "\n") : Lines(printer, all, "\n");
    platform::WriteStdout(Utf8ToUtf16(text));
    return 0;
  }
  // What Notepad and Windows PowerShell 5.1 read as UTF-8 without being told.
  const std::string bytes = std::string(kUtf8Mark) +
                            (json ? JsonText(printer, all, "\r\n") : Lines(printer, all, "\r\n"));
  platform::ClearLastFailure();
  // The file is made private before the settings go into it: a replace keeps the mode of
  // the file it replaces, so the bytes are never readable by others, not even for a moment.
  const bool created = !platform::GetFileInfo(target) && platform::CreateNewFile(target, "");
  if (!platform::RestrictToOwner(target) || !platform::ReplaceWholeFile(target, bytes)) {
    const Text reason = FailureReason(u"cannot write " + target);
    if (created) platform::RemoveFile(target);
    PrintError(reason);
    return 2;
  }
  return 0;
}

}  // namespace qarix
