// qarixcfg <printer> -show: the whole report, line by line, as scripts read it.
#include <gtest/gtest.h>

#include <string>

#include "harness.h"

namespace {

using e2e::Bom16;
using e2e::Crlf;
using e2e::Machine;
using e2e::Result;

// Every test in this file adds a product printer under this name, and the report's "Configuration
// Directory" and "Parameters ... for" lines are built from it.
const std::string kPrinter = "Img P";

// Searches for "\n" + prefix, so only a prefix at the start of a line matches; the report opens
// with "\n", so its first line can be found too. For "\nOS Name=X\n..." and "OS Name=", at is 0
// and start is 1 + 8 = 9, giving "X".
std::string LineAfter(const std::string& out, const std::string& prefix) {
  const auto at = out.find("\n" + prefix);
  // A missing line becomes visible placeholder text, so the later EXPECT_EQ shows which line was
  // absent.
  if (at == std::string::npos) return "(no " + prefix + " line)";
  const auto start = at + 1 + prefix.size();
  // When no line break follows, find gives npos, and substr then takes the rest of the output.
  return out.substr(start, out.find('\n', start) - start);
}

// Lines 1 to 11: the system and the printer's folders.
std::string Header(const Result& shown, Machine& m, const std::string& dataFile,
                   const std::string& eventLog) {
  // The expected lines for the emulated machine: an empty OS name with this version, the same pair
  // as the last case of OperatingSystemLines.
  std::string name = "", version = "6.01.7601  Service Pack 1";  // the emulated default
  // Under Wine the two OS lines depend on the host and cannot be fixed in advance, so they are
  // copied from the tool's own output. Only those two lines are then unchecked; every other header
  // line is compared exactly.
  if (m.Wine()) {  // the system is Wine's own
    name = LineAfter(shown.out, "OS Name=");
    version = LineAfter(shown.out, "OS Version=");
  }
  // The report starts with a blank line, uses fixed Windows folders and the harness's
  // configuration folder, and leaves a blank line before the parameter list.
  return "\nOS Name=" + name + "\nOS Version=" + version +
         "\nWindows Directory=C:\\windows\nSystem Directory=C:\\windows\\system32\n"
         "Printer Driver Directory=C:\\windows\\system32\\spool\\drivers\\w32x86\n"
         "Configuration Directory=" + m.ConfigDir(kPrinter) + "\nPrinter GPD File=" + dataFile +
         "\nEvent Log=" + eventLog + "\n\nParameters(keyword-value pairs) for " + kPrinter +
         ":\n";
}

// Every non-mail setting the report prints, in its order, when the printer has no settings files.
// "DOCUMENTS" is a marker that WithDocuments replaces with the machine's documents folder. The
// backslash after it shows that save.folder is printed with a trailing "\". Trailing blanks, such
// as the one after hideui's list, and units like "1 seconds" are part of the expected text.
const std::string kDefaultSettings =
    "save.folder=DOCUMENTS\\\nsave.basefilename=[%DocName]\nsave.filenameindex=1\n"
    "save.filexistact=1\nsave.popupdialog=2\ndocuname.removepath=1\ndocuname.removestrings=0\n"
    "docuname.unwantedstrings=\nimage.fileformat=1\nimage.imagecolor=0\nimage.compression=2\n"
    "image.pagetype=0\nimage.rowsperstrip=0\nimage.qfactor=75\nimage.color2bwthreshold=200\n"
    "tiff-fax.fillorder=2\ntiff-fax.adjustwidth=0\ntiff-fax.adjustheight=0\n"
    "tiff-fax.lineheight=2200\ntiff-fax.t4options=4\ntiff-fax.pagenumber=0\n"
    "tiff-fax.datetime=1\ntiff-fax.software=\ngeneral.hidestsdialog=1\ngeneral.stsdialogpos=\n"
    "general.opacity=40\ngeneral.sentinel=0\ngeneral.startdocfilename=0\n"
    "general.qarixsrvresident=1\ngeneral.zip=0\ngeneral.sentinelfile=sentinel.txt\n"
    "general.hideui=save image settings proginfo \napp.name=\napp.parameters=\n"
    "app.enableapp=0\napp.rundefaultapp=1\napp.waitappcompletion=0\n"
    "app.apptimeoutinterval=1 seconds\ntext.file=\ntext.suppressimage=0\n"
    "text.enabletextout=0\ntext.appending=0\ntext.prefixbom=1\ntext.encoding=3\n"
    "text.linebreaks=0\ntext.formfeed=1\ncrop.enable=0\ncrop.originx=0\ncrop.originy=0\n"
    "crop.dimx=0\ncrop.dimy=0\nscaling.enable=0\nscaling.type=1\nscaling.horizontal=1.00\n"
    "scaling.vertical=1.00\ntrim.enable=0\ntrim.left=0\ntrim.right=0\ntrim.top=0\n"
    "trim.bottom=0\ntranspose.enable=0\nrotate.enable=0\nrotate.angle=90\n"
    "landscape.autorotate=0\nlandscape.angle=90\nflip.enable=0\nflip.type=0\n"
    "invert.enable=0\nevent.enable=1\nevent.startdoc=\nevent.enddoc=\nevent.startpage=\n"
    "event.endpage=\nevent.cancelprint=\nmessage.enable=0\nmessage.msgpost=1\n"
    "message.msgtype=0\nmessage.apptitle=\nmessage.msgname=\n";

// The default mail lines follow the other settings. They hold no email.password line, and no
// email.body line unless an emailbody.txt exists, as the next test shows.
const std::string kDefaultEmail =
    "email.enable=0\nemail.method=0\nemail.port=25\nemail.from=\nemail.to=\nemail.cc=\n"
    "email.displayname=\nemail.servername=\nemail.username=\nemail.priority=0\nemail.ssl=0\n"
    "email.auth=2\nemail.encoding=21\nemail.subject=\nemail.zip=1\nemail.maxsize=5\n"
    "email.deletefiles=0\nemail.profile=\nemail.sharedsession=1\n";

// Replaces only the first "DOCUMENTS". The marker must be present: on npos, std::string::replace
// throws std::out_of_range.
std::string WithDocuments(std::string text, const std::string& documents) {
  const std::string mark = "DOCUMENTS";
  text.replace(text.find(mark), mark.size(), documents);
  return text;
}

// With no settings files, the event log is "Disabled" and the redirection and watermark parts
// shrink to their enable lines. -show is expected to exit with 1, here and in the next test.
TEST(Report, PrinterWithoutFilesShowsEveryDefault) {
  Machine m;
  const std::string dataFile = m.AddProductPrinter(kPrinter);
  const Result r = m.Cfg({kPrinter, "-show"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, Header(r, m, dataFile, "Disabled") +
                       WithDocuments(kDefaultSettings, m.Documents()) + kDefaultEmail +
                       "printerredirection.enable=0\nwatermark.enable=0\n");
  // Showing writes no settings file.
  for (const std::string& name : m.List(m.ConfigDir(kPrinter))) {
    // Any name that holds ".ini" anywhere fails, not only names that end with it.
    EXPECT_EQ(name.find(".ini"), std::string::npos) << name;
  }
  // -silent changes nothing in the report.
  EXPECT_EQ(m.Cfg({kPrinter, "-show", "-silent"}).out, r.out);
}

TEST(Report, PrinterWithFilesShowsTheirValuesInOrder) {
  Machine m;
  const std::string dataFile = m.AddProductPrinter(kPrinter);
  // With "Laser Office" installed, printer_2 in printerredirection.ini names a real printer.
  // printer_5 names "Gone", which is no printer, and is expected to be left out of the report.
  m.AddOtherPrinter("Laser Office");
  const std::string dir = m.ConfigDir(kPrinter) + "\\";
  // A configure.ini with an [eventlog] section in the program folder turns the header's Event Log
  // line to "Enabled".
  m.Write(m.ProgramFiles() + "\\corvaprinter50\\configure.ini",
          Crlf("[eventlog]\nlogfile=C:\\logs\\qarix.log\nui=1\n"));
  // UTF-16 with a byte-order mark and CR LF line ends. The report adds a trailing backslash to
  // D:\Scans.
  m.Write(dir + "save.ini", Bom16(Crlf("[save]\nfolder=D:\\Scans\nbasefilename=scan\n"
                                       "filenameindex=7\nfilexistact=2\npopupdialog=0\n")));
  // The file's fileformat=2 with imagecolor=0 is expected as image.fileformat=5 and
  // image.imagecolor=3 (see the set calls below). The [tiff-fax] section in this file feeds the
  // tiff-fax.* lines, and a non-ASCII value must survive the conversion from UTF-16 to UTF-8.
  m.Write(dir + "image.ini", Bom16(Crlf("[image]\nfileformat=2\nimagecolor=0\nqfactor=90\n"
                                        "[tiff-fax]\nlineheight=-1\nsoftware=Scan \xE2\x9C\x93\n")));
  // A plain 8-bit file. The empty hideui= replaces the default list instead of being ignored.
  m.Write(dir + "general.ini", Crlf("[general]\nhideui=\nopacity=60\nstsdialogpos=10,20\n"));
  // Values in the [scale] section appear as scaling.* and are printed with two decimals: 1.5
  // becomes 1.50.
  m.Write(dir + "advimage.ini", Crlf("[scale]\nhorizontal=1.5\nvertical=2.25\n[rotate]\n"
                                     "enable=1\nangle=180\n"));
  m.Write(dir + "event.ini", Crlf("[event]\nenable=0\nstartpage=beep\n"));
  // Has no line break at its end. Its text becomes a general.sentineltemplate line placed right
  // after general.sentinelfile, inner line break included, and the report ends it with one.
  m.Write(dir + "sentineltemplate.txt", Bom16(Crlf("first line\nsecond line")));
  m.Write(dir + "email.ini",
          Bom16(Crlf("[email]\nenable=1\nmethod=1\nport=587\nssl=1\nauth=3\n"
                     "from=scanner@example.com\nto= office@example.com \nsubject=Scan \xE2\x82\xAC\n"
                     "password=********YQFgA2cF\n")));
  // The body file adds an email.body line after email.sharedsession.
  m.Write(dir + "emailbody.txt", Bom16("Line one"));
  // copies and fit, given in the [printerredirection] section, are reported under printer_2 in the
  // order enable, name, fit, copies.
  m.Write(dir + "printerredirection.ini",
          Crlf("[printerredirection]\nenable=1\ncopies=2\nfit=0\n[printer_2]\nenable=1\n"
               "name=Laser Office\n[printer_5]\nenable=1\nname=Gone\n"));
  // watermark_1 is printed with every key, defaults filled in for those the file lacks, and its
  // style list is expected as "bold italic ". watermark_2 has no watermark key and is expected to
  // be absent. watermark_3 has no enable key and is expected with enable=0 and the default size
  // and opacity.
  m.Write(dir + "watermark.ini",
          Bom16(Crlf("[watermark]\nenable=1\n"
                     "[watermark_1]\nenable=1\nwatermark=DRAFT\nfont=Arial\nsize=48\n"
                     "opacity=50\nposition=3\noffsetx=10\noffsety=20\ncolor=255, 0, 128\n"
                     "style=bold, italic, writethru\n"
                     "[watermark_2]\nenable=1\n"
                     "[watermark_3]\ntype=1\nwatermark=C:\\logo.bmp\ncolor=\nstyle=tile \n"
                     "angle=30\n")));

  // Not const, because its CRs are erased below.
  Result r = m.Cfg({kPrinter, "-show"});
  EXPECT_EQ(r.exitCode, 1);
  // The template's own line breaks are printed as the file holds them (the harness turns
  // CR LF into LF for the Windows build).
  if (!m.Wine()) {
    // Runs before the CRs are stripped, since only here can the template's own CR LF still be
    // seen.
    EXPECT_NE(r.out.find("first line\r\nsecond line\n"), std::string::npos);
  }
  // From here on, comparisons are on LF-only text, so the CRs the files and the template brought
  // in no longer matter.
  std::erase(r.out, '\r');
  std::string settings = kDefaultSettings;
  // Replaces the first match in the copy of the defaults, so each "from" must first match the
  // intended key. The ASSERT_NE ends only the lambda, so the later set calls still run after a
  // miss.
  auto set = [&settings](const std::string& from, const std::string& to) {
    const auto at = settings.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    settings.replace(at, from.size(), to);
  };
  set("save.folder=DOCUMENTS\\\n", "save.folder=D:\\Scans\\\n");
  set("basefilename=[%DocName]", "basefilename=scan");
  set("filenameindex=1", "filenameindex=7");
  set("filexistact=1", "filexistact=2");
  set("popupdialog=2", "popupdialog=0");
  set("fileformat=1\nimage.imagecolor=0", "fileformat=5\nimage.imagecolor=3");
  set("qfactor=75", "qfactor=90");
  set("lineheight=2200", "lineheight=-1");
  set("software=\n", "software=Scan \xE2\x9C\x93\n");
  set("stsdialogpos=\n", "stsdialogpos=10,20\n");
  set("general.opacity=40", "general.opacity=60");
  set("general.sentinelfile=sentinel.txt\n",
      "general.sentinelfile=sentinel.txt\ngeneral.sentineltemplate=first line\nsecond line\n");
  set("general.hideui=save image settings proginfo \n", "general.hideui=\n");
  set("horizontal=1.00", "horizontal=1.50");
  set("vertical=1.00", "vertical=2.25");
  set("rotate.enable=0\nrotate.angle=90", "rotate.enable=1\nrotate.angle=180");
  set("event.enable=1", "event.enable=0");
  set("event.startpage=\n", "event.startpage=beep\n");
  // The whole report, compared byte for byte: the header with the event log enabled, the edited
  // defaults, then the mail, redirection and watermark parts.
  EXPECT_EQ(r.out,
            Header(r, m, dataFile, "Enabled") + settings +
                "email.enable=1\nemail.method=1\nemail.port=587\n"
                "email.from=scanner@example.com\nemail.to=office@example.com\nemail.cc=\n"
                "email.displayname=\nemail.servername=\nemail.username=\nemail.priority=0\n"
                "email.ssl=1\nemail.auth=3\nemail.encoding=21\nemail.subject=Scan \xE2\x82\xAC\n"
                "email.zip=1\nemail.maxsize=5\nemail.deletefiles=0\nemail.profile=\n"
                "email.sharedsession=1\nemail.body=Line one\n"
                "printerredirection.enable=1\n"
                "printerredirection.printer_2.enable=1\n"
                "printerredirection.printer_2.name=Laser Office\n"
                "printerredirection.printer_2.fit=0\n"
                "printerredirection.printer_2.copies=2\n"
                "watermark.enable=1\n"
                "watermark.watermark_1.type=0\nwatermark.watermark_1.enable=1\n"
                "watermark.watermark_1.displayname=\nwatermark.watermark_1.font=Arial\n"
                "watermark.watermark_1.watermark=DRAFT\nwatermark.watermark_1.pagerange=\n"
                "watermark.watermark_1.size=48\nwatermark.watermark_1.opacity=50\n"
                "watermark.watermark_1.angle=0\nwatermark.watermark_1.position=3\n"
                "watermark.watermark_1.offsetx=10\nwatermark.watermark_1.offsety=20\n"
                "watermark.watermark_1.color=255, 0, 128\n"
                "watermark.watermark_1.style=bold italic \n"
                "watermark.watermark_3.type=1\nwatermark.watermark_3.enable=0\n"
                "watermark.watermark_3.displayname=\nwatermark.watermark_3.font=\n"
                "watermark.watermark_3.watermark=C:\\logo.bmp\nwatermark.watermark_3.pagerange=\n"
                "watermark.watermark_3.size=8\nwatermark.watermark_3.opacity=100\n"
                "watermark.watermark_3.angle=0\nwatermark.watermark_3.position=0\n"
                "watermark.watermark_3.offsetx=0\nwatermark.watermark_3.offsety=0\n"
                "watermark.watermark_3.color=\nwatermark.watermark_3.style=tile \n");
  // No fragment of the stored password value may appear anywhere in the report.
  EXPECT_EQ(r.out.find("YQFg"), std::string::npos);
}

TEST(Report, OperatingSystemLines) {
  Machine m;
  // Under Wine the OS lines come from the host, so set-os cannot steer them.
  if (m.Wine()) GTEST_SKIP() << "the system version is the emulated machine's";
  m.AddProductPrinter(kPrinter);
  // Each case holds the arguments for the harness's set-os command and the two expected lines.
  // Names end with a blank. A fourth value of "0" gives a version with no service pack text, as in
  // "5.02.3790".
  const struct {
    std::vector<std::string> setOs;
    std::string name, version;
  } cases[] = {
      {{"5", "1", "2600", "2", "1", "0", "0"}, "Microsoft Windows XP Professional ",
       "5.01.2600  Service Pack 2"},
      {{"5", "2", "3790", "0", "3", "0x400", "0"}, "Microsoft Windows Server 2003, Web Edition ",
       "5.02.3790"},
      {{"5", "2", "3790", "1", "2", "0x80", "9", "1"},
       "Microsoft Windows Server 2003 \"R2\" Datacenter x64 Edition ",
       "5.02.3790  Service Pack 1"},
      {{"6", "0", "6001", "1", "1", "0", "9"}, "Windows Vista x64 ", "6.00.6001  Service Pack 1"},
      {{"6", "1", "7600", "0", "1", "0x200", "0"}, "Home Edition ", "6.01.7600"},
      {{"6", "1", "7601", "1", "1", "0", "9"}, "", "6.01.7601  Service Pack 1"},
  };
  // Every case reconfigures the same machine; the printer is added only once.
  for (const auto& c : cases) {
    std::vector<std::string> args = {"set-os"};
    args.insert(args.end(), c.setOs.begin(), c.setOs.end());
    ASSERT_EQ(m.Env(args).exitCode, 0);
    const Result r = m.Cfg({kPrinter, "-show"});
    // Compares everything before the "Windows Directory" line: the leading blank line and the two
    // OS lines.
    EXPECT_EQ(r.out.substr(0, r.out.find("\nWindows Directory=")),
              "\nOS Name=" + c.name + "\nOS Version=" + c.version);
  }
}

}  // namespace
