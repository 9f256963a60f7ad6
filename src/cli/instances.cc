#include "cli/instances.h"

#include "base/text.h"
#include "cli/failure_report.h"
#include "cli/print_line.h"
#include "spooler/printer_identity.h"

namespace qarix {

void ListInstances() {
  // One enumeration that names each printer's data file: asking for each printer's driver
  // in turn would cost a spooler call (or a file) per printer.
  const auto printers = platform::EnumeratePrintersWithDataFiles();
  if (!printers) {
    PrintLine(u"");
    PrintLine(u"Unable to enumerate printers");
    return;
  }
  // The heading shows that the spooler answered, even when none of its printers is ours.
  if (!printers->empty()) {
    PrintLine(u"");
    PrintLine(u"Installed instances:");
  }
  for (const platform::InstalledPrinter& p : *printers) {
    if (p.dataFile && IsProductDataFile(*p.dataFile)) PrintLine(p.name);
  }
}

int SetDefaultPrinter(const Run& run) {
  const auto installed = FindInstalledPrinter(run.printer);
  if (!installed) {
    if (!run.quiet) PrintLine(u"Printer name invalid");
    return 1;
  }
  // The spooler's own spelling: the default printer is stored by name.
  platform::ClearLastFailure();
  if (!platform::SetDefaultPrinter(*installed)) {
    if (!run.quiet) PrintLine(u"Error, unable to set the default printer");
    ReportFailure(run, platform::LastFailure(), u"the spooler refused the default printer");
    return 2;
  }
  if (!run.quiet) PrintLine(Format(u"Set to default printer: %s", {run.printer}));
  return 0;
}

}  // namespace qarix
