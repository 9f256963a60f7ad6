// qarixcfg: reads and changes the settings of one instance of the virtual image printer.
// One run does one thing, chosen by the switches and the keyword=value pair on the line.

#include <memory>

#include "base/text.h"
#include "cli/command_line.h"
#include "cli/dispatch.h"
#include "cli/instances.h"
#include "cli/print_line.h"
#include "cli/printer_lock.h"
#include "cli/recent_printer.h"
#include "cli/report.h"
#include "cli/run.h"
#include "cli/script_forms.h"
#include "cli/usage.h"
#include "diag/debug_message.h"
#include "settings/locations.h"
#include "settings/printer_settings.h"
#include "spooler/printer_identity.h"

namespace qarix {
namespace {

// A printer named on the line is remembered for the runs that name none (or a wrong one).
// A printer of the product whose name would lead out of the product's folder is refused
// outright: working on another printer instead would change what nobody asked to change.
bool SettlePrinter(Run& run) {
  if (!IsSafePrinterFolderName(run.printer) && IsProductPrinter(run.printer)) {
    if (!run.quiet) PrintLine(u"Printer name invalid");
    return false;
  }
  if (IsUsableProductPrinter(run.printer)) {
    // Remembering is the tool's own convenience, not the change asked for: a run that
    // cannot remember still does its work, and leaves word of it for whoever debugs.
    if (!WriteRecentPrinter(run.printer)) DebugMessage(u"qarixcfg: qarixcfg.ini not written");
    return true;
  }
  run.printer = ReadRecentPrinter();
  if (!IsUsableProductPrinter(run.printer)) {
    if (!run.quiet) PrintLine(u"Printer name invalid");
    return false;
  }
  if (!run.quiet) PrintLine(Format(u"printer name=%s", {run.printer}));
  return true;
}

int RunCommandLine(const std::vector<Text>& args) {
  if (args.empty()) {
    PrintUsage();
    return 1;
  }
  if (IsScriptForm(args)) return RunScriptForm(args);
  Text line = JoinArguments(args);
  // A cut line could name another printer or store a shortened value: refuse it whole.
  if (line.size() > kMaxCommandLine) {
    if (LowerAscii(line).find(u"-silent") == Text::npos)
      PrintLine(u"Error, command line too long");
    return 1;
  }
  if (HasSwitch(line, u"-help")) {
    PrintUsage();
    return 1;
  }
  if (HasSwitch(line, u"-example")) {  // also -examples
    PrintExamples();
    return 1;
  }
  if (HasSwitch(line, u"-listprinters")) {
    ListInstances();
    return 1;
  }

  Run run;
  const bool show = TakeSwitch(line, u"-show");
  run.quiet = TakeSwitch(line, u"-silent");
  const bool setDefault = TakeSwitch(line, u"-setdefault");
  line = TrimBlanks(line);
  Text keyword, value;
  const bool pair = SplitKeyValue(line, keyword, value);
  if (!show && !setDefault && !pair) {
    if (!run.quiet) PrintLine(u"Error, no key-value pair specified");
    return 1;
  }
  run.printer = line;
  run.secret = LineMayHoldPassword(line, keyword);

  if (setDefault) return SetDefaultPrinter(run);
  if (!SettlePrinter(run)) return 1;

  // A change holds the printer from load to save; -show only reads and never waits.
  platform::HeldLock lock;
  if (!show) {
    platform::ClearLastFailure();  // remembering the printer is not the change
    lock = LockPrinterSettings(run.printer);
    if (!lock) {
      RefuseKeyword(run, keyword, value);
      return 2;
    }
  }

  auto settings = std::make_unique<PrinterSettings>();
  LoadPrinterSettings(run.printer, *settings);
  run.settings = settings.get();
  if (show) {
    PrintReport(run);
    return 1;
  }
  return DispatchKeyword(run, keyword, value) == DispatchOutcome::Stored ? 0 : 2;
}

}  // namespace
}  // namespace qarix

int ProgramMain(const std::vector<qarix::Text>& args) { return qarix::RunCommandLine(args); }
