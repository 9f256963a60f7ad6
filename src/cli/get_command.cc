/*
 * Prints one setting of a printer: the keyword is looked up, the secret row refused, the
 * configuration loaded and the setting's reader asked; each refusal goes to standard error with
 * exit code 2.
 */
#include "cli/get_command.h"

#include "base/text.h"
#include "cli/failure_report.h"
#include "cli/print_line.h"
#include "cli/setting_values.h"

namespace qarix {

int RunGet(const Text& printer, const Text& keyword) {
  const auto setting = FindSetting(keyword);
  if (!setting) {
    PrintError(u"unknown keyword: " + keyword);
    return 2;
  }
  if (setting->row->secret) {
    PrintError(setting->Keyword() + u" cannot be read");
    return 2;
  }
  const auto value = setting->Read(LoadPrinterConfig(printer));
  if (!value) {
    PrintError(setting->Keyword() + u" cannot be read from this printer");
    return 2;
  }
  PrintLine(*value);
  return 0;
}

}  // namespace qarix
