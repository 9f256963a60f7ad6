// qarixcfg <printer> -show: the system, then every setting as a keyword=value line, in the
// order administrators' scripts have come to rely on. Nothing is written.
#include "cli/report.h"

#include "base/paths.h"
#include "base/text.h"
#include "cli/os_description.h"
#include "cli/print_line.h"
#include "cli/settings_keys.h"
#include "delivery/email_body.h"
#include "delivery/email_settings.h"
#include "delivery/redirection_settings.h"
#include "delivery/watermark_settings.h"
#include "delivery/watermark_style.h"
#include "diag/log.h"
#include "settings/locations.h"
#include "settings/printer_settings.h"
#include "settings/sentinel_template.h"
#include "spooler/printer_identity.h"

namespace qarix {

namespace {

// Every number is shown as the signed 32-bit value a "%d" of the stored field gives.
std::int32_t Signed(std::uint32_t value) { return static_cast<std::int32_t>(value); }

// Formats one line and prints it. With no arguments, Line(u"") prints an empty line.
void Line(TextView format, std::initializer_list<Arg> args = {}) {
  PrintLine(Format(format, args));
}

// Gathers the system facts first and then prints them, ending with the header that introduces the
// keyword lines.
void PrintSystem(const Run& run) {
  Text osName, osVersion;
  DescribeOperatingSystem(osName, osVersion);
  Text dataFile;
  // Only the GPD path it fills in is used; its result is ignored, so dataFile stays empty when
  // nothing is filled in.
  IsProductPrinter(run.printer, &dataFile);
  LogConfig log;
  LoadLogConfig(log);

  Line(u"");
  Line(u"OS Name=%s", {osName});
  Line(u"OS Version=%s", {osVersion});
  Line(u"Windows Directory=%s", {Bounded(platform::GetWindowsFolder())});
  Line(u"System Directory=%s", {Bounded(platform::GetSystemFolder())});
  // The driver folder is asked for the "Windows NT x86" environment.
  Line(u"Printer Driver Directory=%s",
       {Bounded(platform::GetPrinterDriverFolder(u"Windows NT x86"))});
  // The configuration directory is derived as the parent of the path that save.ini would have for
  // this printer.
  Line(u"Configuration Directory=%s",
       {ParentDirectory(GetConfigFilePath(run.printer, u"save.ini"))});
  Line(u"Printer GPD File=%s", {dataFile});
  // Shows whether the kLogUi category is on in the loaded log configuration.
  Line(IsLogOn(log, kLogUi) ? u"Event Log=Enabled" : u"Event Log=Disabled");
  Line(u"");
  Line(u"Parameters(keyword-value pairs) for %s:", {run.printer});
}

// Each line is keyword=value. Numeric fields pass through Signed, and text fields are printed as
// stored.
void PrintPrinterSettings(const Run& run, const PrinterSettings& s) {
  // Only the first of the folder and base-file-name values is shown.
  Line(u"save.folder=%s", {s.save.folder.First()});
  Line(u"save.basefilename=%s", {s.save.basefilename.First()});
  Line(u"save.filenameindex=%d", {Signed(s.save.filenameindex)});
  Line(u"save.filexistact=%d", {Signed(s.save.filexistact)});
  Line(u"save.popupdialog=%d", {Signed(s.save.popupdialog)});
  Line(u"docuname.removepath=%d", {Signed(s.docuname.removepath)});
  Line(u"docuname.removestrings=%d", {Signed(s.docuname.removestrings)});
  Line(u"docuname.unwantedstrings=%s", {s.docuname.unwantedstrings});
  Line(u"image.fileformat=%d", {Signed(s.image.fileformat)});
  Line(u"image.imagecolor=%d", {Signed(s.image.imagecolor)});
  Line(u"image.compression=%d", {Signed(s.image.compression)});
  Line(u"image.pagetype=%d", {Signed(s.image.pagetype)});
  Line(u"image.rowsperstrip=%d", {Signed(s.image.rowsperstrip)});
  Line(u"image.qfactor=%d", {Signed(s.image.qfactor)});
  Line(u"image.color2bwthreshold=%d", {Signed(s.image.color2bwthreshold)});
  Line(u"tiff-fax.fillorder=%d", {Signed(s.tiffFax.fillorder)});
  Line(u"tiff-fax.adjustwidth=%d", {Signed(s.tiffFax.adjustwidth)});
  Line(u"tiff-fax.adjustheight=%d", {Signed(s.tiffFax.adjustheight)});
  Line(u"tiff-fax.lineheight=%d", {Signed(s.tiffFax.lineheight)});
  Line(u"tiff-fax.t4options=%d", {Signed(s.tiffFax.t4options)});
  Line(u"tiff-fax.pagenumber=%d", {Signed(s.tiffFax.pagenumber)});
  Line(u"tiff-fax.datetime=%d", {Signed(s.tiffFax.datetime)});
  Line(u"tiff-fax.software=%s", {s.tiffFax.software});
  Line(u"general.hidestsdialog=%d", {Signed(s.general.hidestsdialog)});
  Line(u"general.stsdialogpos=%s", {s.general.stsdialogpos});
  Line(u"general.opacity=%d", {Signed(s.general.opacity)});
  Line(u"general.sentinel=%d", {Signed(s.general.sentinel)});
  Line(u"general.startdocfilename=%d", {Signed(s.general.startdocfilename)});
  Line(u"general.qarixsrvresident=%d", {Signed(s.general.qarixsrvresident)});
  Line(u"general.zip=%d", {Signed(s.general.zip)});
  Line(u"general.sentinelfile=%s", {s.general.sentinelfile});
  // This line appears only when a sentinel template can be read, so the number of lines varies
  // between printers.
  if (const auto sentinel = ReadSentinelTemplate(run.printer)) {
    Line(u"general.sentineltemplate=%s", {*sentinel});
  }
  // hideui is shown as words from HideUiWords, not as a number.
  Line(u"general.hideui=%s", {HideUiWords(s.general.hideui)});
  Line(u"app.name=%s", {s.application.name});
  Line(u"app.parameters=%s", {s.application.parameters});
  Line(u"app.enableapp=%d", {Signed(s.application.enableapp)});
  Line(u"app.rundefaultapp=%d", {Signed(s.application.rundefaultapp)});
  Line(u"app.waitappcompletion=%d", {Signed(s.application.waitappcompletion)});
  // This value carries a " seconds" suffix, unlike every other number.
  Line(u"app.apptimeoutinterval=%d seconds", {Signed(s.application.apptimeoutinterval)});
  Line(u"text.file=%s", {s.text.file});
  Line(u"text.suppressimage=%d", {Signed(s.text.suppressimage)});
  Line(u"text.enabletextout=%d", {Signed(s.text.enabletextout)});
  Line(u"text.appending=%d", {Signed(s.text.appending)});
  Line(u"text.prefixbom=%d", {Signed(s.text.prefixbom)});
  Line(u"text.encoding=%d", {Signed(s.text.encoding)});
  Line(u"text.linebreaks=%d", {Signed(s.text.linebreaks)});
  Line(u"text.formfeed=%d", {Signed(s.text.formfeed)});
  Line(u"crop.enable=%d", {Signed(s.crop.enable)});
  Line(u"crop.originx=%d", {Signed(s.crop.originx)});
  Line(u"crop.originy=%d", {Signed(s.crop.originy)});
  Line(u"crop.dimx=%d", {Signed(s.crop.dimx)});
  Line(u"crop.dimy=%d", {Signed(s.crop.dimy)});
  Line(u"scaling.enable=%d", {Signed(s.scale.enable)});
  Line(u"scaling.type=%d", {Signed(s.scale.type)});
  // The scale factors are printed with "%4.2f" and not through Signed, so 1.5 prints as "1.50".
  Line(u"scaling.horizontal=%4.2f", {s.scale.horizontal});
  Line(u"scaling.vertical=%4.2f", {s.scale.vertical});
  Line(u"trim.enable=%d", {Signed(s.trim.enable)});
  Line(u"trim.left=%d", {Signed(s.trim.left)});
  Line(u"trim.right=%d", {Signed(s.trim.right)});
  Line(u"trim.top=%d", {Signed(s.trim.top)});
  Line(u"trim.bottom=%d", {Signed(s.trim.bottom)});
  Line(u"transpose.enable=%d", {Signed(s.transpose.enable)});
  Line(u"rotate.enable=%d", {Signed(s.rotate.enable)});
  Line(u"rotate.angle=%d", {Signed(s.rotate.angle)});
  Line(u"landscape.autorotate=%d", {Signed(s.landscape.autorotate)});
  Line(u"landscape.angle=%d", {Signed(s.landscape.angle)});
  Line(u"flip.enable=%d", {Signed(s.flip.enable)});
  Line(u"flip.type=%d", {Signed(s.flip.type)});
  Line(u"invert.enable=%d", {Signed(s.invert.enable)});
  Line(u"event.enable=%d", {Signed(s.event.enable)});
  Line(u"event.startdoc=%s", {s.event.startdoc});
  Line(u"event.enddoc=%s", {s.event.enddoc});
  Line(u"event.startpage=%s", {s.event.startpage});
  Line(u"event.endpage=%s", {s.event.endpage});
  Line(u"event.cancelprint=%s", {s.event.cancelprint});
  Line(u"message.enable=%d", {Signed(s.message.enable)});
  Line(u"message.msgpost=%d", {Signed(s.message.msgpost)});
  Line(u"message.msgtype=%d", {Signed(s.message.msgtype)});
  Line(u"message.apptitle=%s", {s.message.apptitle});
  Line(u"message.msgname=%s", {s.message.msgname});
}

// The password is never shown.
void PrintEmail(const Run& run) {
  // When the email settings cannot be loaded, the whole email block is left out and no line is
  // printed.
  const auto e = LoadEmailSettings(run.printer);
  if (!e) return;
  Line(u"email.enable=%d", {Signed(e->enable)});
  Line(u"email.method=%d", {Signed(e->method)});
  Line(u"email.port=%d", {Signed(e->port)});
  Line(u"email.from=%s", {e->from});
  Line(u"email.to=%s", {e->to});
  Line(u"email.cc=%s", {e->cc});
  Line(u"email.displayname=%s", {e->displayname});
  Line(u"email.servername=%s", {e->servername});
  Line(u"email.username=%s", {e->username});
  Line(u"email.priority=%d", {Signed(e->priority)});
  Line(u"email.ssl=%d", {Signed(e->ssl)});
  Line(u"email.auth=%d", {Signed(e->auth)});
  Line(u"email.encoding=%d", {Signed(e->encoding)});
  Line(u"email.subject=%s", {e->subject});
  Line(u"email.zip=%d", {Signed(e->zip)});
  Line(u"email.maxsize=%d", {Signed(e->maxsize)});
  Line(u"email.deletefiles=%d", {Signed(e->deletefiles)});
  Line(u"email.profile=%s", {e->profile});
  Line(u"email.sharedsession=%d", {Signed(e->sharedsession)});
  Text body;
  // The body line appears only when ReadEmailBody gives a positive result.
  if (ReadEmailBody(run.printer, body) > 0) Line(u"email.body=%s", {body});
}

// The master switch comes from the printer settings, so it is printed even when the redirection
// record cannot be loaded.
void PrintRedirection(const Run& run, const PrinterSettings& s) {
  Line(u"printerredirection.enable=%d", {Signed(s.redirectionEnable)});
  const auto r = LoadRedirectionSettings(run.printer);
  if (!r) return;
  for (int i = 0; i < kRedirectionCount; ++i) {
    const RedirectionPrinter& p = r->printers[i];
    // Entries without a name are left out entirely.
    if (p.name.empty()) continue;
    // Labels are 1-based: i = 2 gives "printer_3".
    const Text entry = Format(u"printer_%d", {i + 1});
    Line(u"printerredirection.%s.enable=%d", {entry, Signed(p.enable)});
    Line(u"printerredirection.%s.name=%s", {entry, p.name});
    Line(u"printerredirection.%s.fit=%d", {entry, Signed(p.fit)});
    Line(u"printerredirection.%s.copies=%d", {entry, Signed(p.copies)});
  }
}

// Works like PrintRedirection: the switch comes from the printer settings, and entries whose
// watermark text is empty are skipped.
void PrintWatermarks(const Run& run, const PrinterSettings& s) {
  Line(u"watermark.enable=%d", {Signed(s.watermarkEnable)});
  const auto w = LoadWatermarkSettings(run.printer);
  if (!w) return;
  for (int i = 0; i < kWatermarkCount; ++i) {
    const WatermarkEntry& e = w->entries[i];
    if (e.watermark.empty()) continue;
    // i = 0 gives "watermark_1".
    const Text entry = Format(u"watermark_%d", {i + 1});
    Line(u"watermark.%s.type=%d", {entry, Signed(e.type)});
    Line(u"watermark.%s.enable=%d", {entry, Signed(e.enable)});
    Line(u"watermark.%s.displayname=%s", {entry, e.displayname});
    Line(u"watermark.%s.font=%s", {entry, e.font});
    Line(u"watermark.%s.watermark=%s", {entry, e.watermark});
    Line(u"watermark.%s.pagerange=%s", {entry, e.pagerange});
    Line(u"watermark.%s.size=%d", {entry, Signed(e.size)});
    Line(u"watermark.%s.opacity=%d", {entry, Signed(e.opacity)});
    Line(u"watermark.%s.angle=%d", {entry, Signed(e.angle)});
    Line(u"watermark.%s.position=%d", {entry, Signed(e.position)});
    Line(u"watermark.%s.offsetx=%d", {entry, Signed(e.offsetx)});
    Line(u"watermark.%s.offsety=%d", {entry, Signed(e.offsety)});
    // Color and style are turned into text by their own helpers rather than printed as numbers.
    Line(u"watermark.%s.color=%s", {entry, ComposeWatermarkColor(e.color)});
    Line(u"watermark.%s.style=%s", {entry, DescribeWatermarkStyle(e.style)});
  }
}

}  // namespace

// The system part is always printed. Without loaded settings the report stops after the header
// line, with no keyword lines beneath it.
void PrintReport(const Run& run) {
  PrintSystem(run);
  if (!run.settings) return;
  // The printer settings come first, then email, redirection and watermarks; each later block may
  // be left out on its own when its file cannot be loaded.
  PrintPrinterSettings(run, *run.settings);
  PrintEmail(run);
  PrintRedirection(run, *run.settings);
  PrintWatermarks(run, *run.settings);
}

}  // namespace qarix
