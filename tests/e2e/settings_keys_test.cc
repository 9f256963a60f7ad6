// The settings keys as a script meets them: what each keyword stores in which file, in
// which bytes, and which files a run leaves alone.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "harness.h"

namespace {

using e2e::Bom16;
using e2e::Crlf;
using e2e::Machine;
using e2e::Result;

const std::string kPrinter = "P";

const char* const kSavedFiles[] = {"save.ini",     "image.ini", "orientation.ini",
                                   "general.ini",  "app.ini",   "docuname.ini",
                                   "text.ini",     "advimage.ini", "paper.ini"};

class SettingsKeys : public ::testing::Test {
 protected:
  // Each test gets its own Machine, so every test starts with only this printer added and none of
  // its settings files written yet.
  void SetUp() override { m.AddProductPrinter(kPrinter); }

  // Paths are built Windows-style with a backslash inside the printer's config directory, and
  // HostPath maps them to the host file system when timestamps are needed.
  std::string File(const std::string& name) const { return m.ConfigDir(kPrinter) + "\\" + name; }
  // A file that cannot be read compares as "<missing>", so an equality check fails with a readable
  // value instead of an empty one.
  std::string Bytes(const std::string& name) const { return m.Read(File(name)).value_or("<missing>"); }
  // A file as the product writes it: FF FE, UTF-16LE, CR LF; given here as UTF-8 with LF.
  bool Holds(const std::string& name, const std::string& lines) const {
    // Only the BOM-less encoding is searched, anywhere in the file, so the given lines must stand
    // next to each other but may sit after any section header or BOM; the BOM itself is checked
    // separately.
    return Bytes(name).find(e2e::Utf16Le(Crlf(lines))) != std::string::npos;
  }
  // The pair goes to the tool as one argument after the printer name, exactly as given, spaces
  // included.
  Result Set(const std::string& pair) { return m.Cfg({kPrinter, pair}); }
  // The key is streamed on failure so a failing row in a table-driven loop can be told apart.
  void ExpectStored(const Result& r, const std::string& key, const std::string& value) {
    EXPECT_EQ(r.exitCode, 0) << key;
    EXPECT_EQ(r.out, "Succeed: key=" + key + ", value=" + value + "\n");
  }

  // Dates every settings file back, so that a later run shows which files it wrote.
  void AgeFiles() {
    // last_write_time without an error_code throws for a missing file, so this must only run after
    // a save has created all nine files.
    for (const char* name : kSavedFiles) {
      std::filesystem::last_write_time(m.HostPath(File(name)),
                                       std::filesystem::file_time_type::clock::now() -
                                           std::chrono::hours(24));
    }
  }
  std::vector<std::string> WrittenSinceAged() const {
    std::vector<std::string> written;
    // Aged files sit 24 hours back, so anything newer than one hour ago was written by a run after
    // the last AgeFiles.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const char* name : kSavedFiles) {
      std::error_code ec;
      const auto time = std::filesystem::last_write_time(m.HostPath(File(name)), ec);
      // A file that cannot be stat'ed counts as written; names come out in kSavedFiles order,
      // which is why expected lists follow that order (orientation.ini before app.ini).
      if (ec || time > old) written.push_back(name);
    }
    return written;
  }

  Machine m;
};

TEST_F(SettingsKeys, FirstRunWritesEverySavedFileInTheProductsForm) {
  // The first save creates all nine files in kSavedFiles, each with FF FE, CR LF and defaults for
  // every key the given pair did not set.
  ExpectStored(Set("save.folder=c:\\temp"), "save.folder", "c:\\temp");
  EXPECT_EQ(Bytes("save.ini"),
            Bom16(Crlf("[save]\nfolder=c:\\temp\nbasefilename=[%DocName]\nfilenameindex=1\n"
                       "filexistact=1\npopupdialog=2\n")));
  EXPECT_EQ(Bytes("orientation.ini"), Bom16(Crlf("[landscape]\nautorotate=0\nangle=90\n")));
  EXPECT_EQ(Bytes("paper.ini"), Bom16(Crlf("[paper]\nunit=2\n")));
  EXPECT_EQ(Bytes("general.ini"),
            Bom16(Crlf("[general]\nhidestsdialog=1\nopacity=40\nstartdlgindex=0\n"
                       "startsubdlgindex=0\ntipdlg=0\nsentinel=0\nsentinelfile=sentinel.txt\n"
                       "startdocfilename=0\nqarixsrvresident=1\nzip=0\n")));
  EXPECT_EQ(Bytes("image.ini"),
            Bom16(Crlf("[image]\nfileformat=1\nimagecolor=0\ncompression=2\npagetype=0\n"
                       "rowsperstrip=0\nqfactor=75\ncolor2bwthreshold=200\n[tiff-fax]\n"
                       "pagenumber=0\ndatetime=1\nforcefaxdpi=0\nfaxdpi=0\nfillorder=2\n"
                       "adjustwidth=0\nt4options=4\nsoftware=\nadjustheight=0\nlineheight=2200\n")));
  EXPECT_EQ(Bytes("app.ini"),
            Bom16(Crlf("[application]\nname=\nparameters=\nenableapp=0\nrundefaultapp=1\n"
                       "waitappcompletion=0\napptimeoutinterval=1\n")));
  EXPECT_EQ(Bytes("docuname.ini"),
            Bom16(Crlf("[docuname]\nunwantedstrings=\nremovepath=1\nremovestrings=0\n")));
  EXPECT_EQ(Bytes("text.ini"),
            Bom16(Crlf("[text]\nfile=\nsuppressimage=0\nenabletextout=0\nappending=0\n"
                       "prefixbom=1\nencoding=3\nlinebreaks=0\nformfeed=1\n")));
  EXPECT_EQ(Bytes("advimage.ini"),
            Bom16(Crlf("[trim]\nenable=0\nleft=0\nright=0\ntop=0\nbottom=0\n"
                       "[scale]\nenable=0\ntype=1\nhorizontal=1.0000\nvertical=1.0000\n"
                       "[crop]\nenable=0\noriginx=0\noriginy=0\ndimx=0\ndimy=0\nunit=2\n"
                       "[invert]\nenable=0\n[transpose]\nenable=0\n"
                       "[rotate]\nenable=0\nangle=90\n[flip]\nenable=0\ntype=0\n")));
  // The save never writes the files the other keywords own.
  for (const char* name : {"event.ini", "message.ini", "watermark.ini", "email.ini",
                           "printerredirection.ini", "sentineltemplate.txt"})
    EXPECT_FALSE(m.Exists(File(name))) << name;
}

TEST_F(SettingsKeys, OnlyFilesWhoseContentsChangeAreWritten) {
  Set("save.folder=c:\\temp");
  m.Cfg({kPrinter, "general.hideui=save"});  // keep popupdialog as it is saved
  // Aging comes after both setup runs, so only the next run's writes are counted.
  AgeFiles();
  ExpectStored(Set("app.enableapp=1"), "app.enableapp", "1");
  // orientation.ini is rewritten on every run here, even one that changes nothing else, while the
  // other files appear only when their contents differ.
  EXPECT_EQ(WrittenSinceAged(), (std::vector<std::string>{"orientation.ini", "app.ini"}));

  AgeFiles();
  // The folder is loaded with a trailing backslash; the same one in other letters is no change.
  ExpectStored(Set("save.folder=C:\\TEMP\\"), "save.folder", "C:\\TEMP\\");
  // Only orientation.ini is written: the new folder differs from the stored one just in letter
  // case and a trailing backslash, so save.ini is left alone and keeps its old spelling.
  EXPECT_EQ(WrittenSinceAged(), std::vector<std::string>{"orientation.ini"});
  EXPECT_TRUE(Holds("save.ini", "folder=c:\\temp\n"));

  AgeFiles();
  // The tool reports success for this pair, yet no settings file other than orientation.ini is
  // written.
  ExpectStored(Set("copy.ini=1"), "copy.ini", "1");
  EXPECT_EQ(WrittenSinceAged(), std::vector<std::string>{"orientation.ini"});
}

TEST_F(SettingsKeys, EveryKindStoresWhereItBelongs) {
  // Rows run in order on one machine with no reset, so each file gathers the rows before it. The
  // stored form often differs from the value echoed back: save.filexistact=7 echoes 7 but stores
  // 0, scaling.horizontal=0.5 stores 1.0000, and image.fileformat=2 also sets imagecolor=3.
  const struct {
    const char* pair;
    const char* file;
    const char* lines;  // as they stand in the file
  } cases[] = {
      // front
      {"save.basefilename=  scan  ", "save.ini", "basefilename=scan\n"},
      // int, with the save's rules
      {"save.filenameindex=-5", "save.ini", "filenameindex=-16\n"},
      {"save.filexistact=7", "save.ini", "filexistact=0\n"},
      {"app.apptimeoutinterval=5000", "app.ini", "apptimeoutinterval=3600\n"},
      {"rotate.angle=45", "advimage.ini", "angle=0\n"},
      {"flip.type=7", "advimage.ini", "type=1\n"},
      {"landscape.autorotate=1", "orientation.ini", "autorotate=1\n"},
      {"tiff-fax.fillorder=1", "image.ini", "fillorder=1\n"},
      {"trim.bottom=12abc", "advimage.ini", "bottom=12\n"},
      {"general.startdocfilename=1", "general.ini", "startdocfilename=1\n"},
      {"general.bStartDocFolder=1", "general.ini", "startdocfilename=1\n"},
      // byte
      {"image.qfactor=300", "image.ini", "qfactor=44\n"},
      {"jpeg.qfactor=150", "image.ini", "qfactor=100\n"},
      {"general.opacity=10", "general.ini", "opacity=30\n"},
      {"general.stsdlgtransparency=50", "general.ini", "opacity=50\n"},
      // format, with the colour rule
      {"image.fileformat=2", "image.ini", "fileformat=2\nimagecolor=3\n"},
      {"tiff.fileformat=9", "image.ini", "fileformat=1\n"},
      // text
      {"tiff-fax.software=My Scanner 2", "image.ini", "software=My Scanner 2\n"},
      {"text.file=D:\\Out\\", "text.ini", "file=D:\\Out\\document\n"},
      {"docuname.unwantedstrings=Microsoft Word - ", "docuname.ini",
       "unwantedstrings=Microsoft Word -\n"},
      // float
      {"scaling.horizontal=2.5", "advimage.ini", "horizontal=2.5000\n"},
      {"scaling.vertical=1,5", "advimage.ini", "vertical=1.0000\n"},
      {"scaling.horizontal=0.5", "advimage.ini", "horizontal=1.0000\n"},
      // now-int and now-text
      {"event.enable=abc", "event.ini", "[event]\nenable=0\n"},
      {"event.startdoc=run.cmd %f", "event.ini", "startdoc=run.cmd %f\n"},
      {"event.cancelprint=x", "event.ini", "cancelprint=x\n"},
      {"message.msgpost=-3", "message.ini", "[message]\nmsgpost=-3\n"},
      {"message.msgname=WM_DONE", "message.ini", "msgname=WM_DONE\n"},
      {"general.hideui=save image", "general.ini", "hideui=save image\n"},
      {"general.stsdialogpos=10,20", "general.ini", "stsdialogpos=10,20\n"},
  };
  for (const auto& c : cases) {
    const std::string pair = c.pair;
    const auto eq = pair.find('=');
    // The echoed value is the text after the first "=" with spaces trimmed at both ends. For
    // example, "save.basefilename=  scan  " expects key save.basefilename and value scan, while
    // the untrimmed pair is still what the tool is given.
    std::string value = pair.substr(eq + 1);
    while (!value.empty() && value.back() == ' ') value.pop_back();
    while (!value.empty() && value.front() == ' ') value.erase(0, 1);
    ExpectStored(Set(pair), pair.substr(0, eq), value);
    EXPECT_TRUE(Holds(c.file, c.lines)) << c.pair;
    // Whatever the kind of key, every file a row writes starts with the UTF-16LE mark.
    EXPECT_EQ(Bytes(c.file).substr(0, 2), "\xFF\xFE") << c.pair;
  }
}

TEST_F(SettingsKeys, ImmediateKeysAreNotUndoneByTheSave) {
  ExpectStored(Set("event.startpage=page.cmd"), "event.startpage", "page.cmd");
  // The event key is written at once, and event.ini holds only its own section with the one key,
  // not a full set of defaults.
  EXPECT_EQ(Bytes("event.ini"), Bom16(Crlf("[event]\nstartpage=page.cmd\n")));
  ExpectStored(Set("message.enable=1"), "message.enable", "1");
  EXPECT_EQ(Bytes("message.ini"), Bom16(Crlf("[message]\nenable=1\n")));
  // A later run that stores a message key leaves event.ini byte for byte as it was.
  EXPECT_EQ(Bytes("event.ini"), Bom16(Crlf("[event]\nstartpage=page.cmd\n")));

  ExpectStored(Set("general.hideui=proginfo"), "general.hideui", "proginfo");
  ExpectStored(Set("general.zip=1"), "general.zip", "1");
  EXPECT_TRUE(Holds("general.ini", "hideui=proginfo\n"));
  // Both general keys survive: storing zip through the save does not drop the hideui value set by
  // the run before.
  EXPECT_TRUE(Holds("general.ini", "zip=1\n"));
}

TEST_F(SettingsKeys, KeywordsMatchWithoutRegardToCase) {
  ExpectStored(Set("SAVE.FOLDER=d:\\scans"), "SAVE.FOLDER", "d:\\scans");
  EXPECT_TRUE(Holds("save.ini", "folder=d:\\scans\n"));
  // A keyword that only adds a letter to a known one is not matched by prefix; the tool reports
  // the pair as unknown.
  const Result r = Set("save.folders=x");
  EXPECT_EQ(r.out, "Unknown key-value pair: key=save.folders, value=x\n");
  // The "%d" in this keyword is taken literally, so the pair is unknown.
  const Result t = Set("watermark.watermark_%d.type=1");
  EXPECT_EQ(t.out, "Unknown key-value pair: key=watermark.watermark_%d.type, value=1\n");
}

TEST_F(SettingsKeys, ReadOnlyMarkerMakesTheRunFail) {
  Set("save.folder=c:\\temp");
  // The marker is an empty readonly.ini next to the settings; together with the read-only save.ini
  // it makes a store to that file fail.
  m.Write(File("readonly.ini"), "");
  m.SetReadOnly(File("save.ini"), true);
  const std::string before = Bytes("save.ini");

  const Result r = Set("save.folder=d:\\elsewhere");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.out, "Failed: key=save.folder, value=d:\\elsewhere\n");
  // A failed store leaves save.ini byte for byte as it was before the run.
  EXPECT_EQ(Bytes("save.ini"), before);

  // A change to another file is stored: the locked file needs no change.
  ExpectStored(Set("app.enableapp=1"), "app.enableapp", "1");

  m.Write(File("event.ini"), Bom16(Crlf("[event]\nenable=1\n")));
  m.SetReadOnly(File("event.ini"), true);
  // An immediately written key fails the same way when its own file is read-only under the marker.
  const Result e = Set("event.enable=0");
  EXPECT_EQ(e.exitCode, 2);
  EXPECT_EQ(e.out, "Failed: key=event.enable, value=0\n");

  // Without the marker the load makes the file writable again.
  m.Remove(File("readonly.ini"));
  ExpectStored(Set("save.folder=d:\\elsewhere"), "save.folder", "d:\\elsewhere");
  // Both files are made writable again before the test ends.
  m.SetReadOnly(File("save.ini"), false);
  m.SetReadOnly(File("event.ini"), false);
}

TEST_F(SettingsKeys, SentinelTemplateKeepsItsEncoding) {
  const std::string value = "%DocName% caf\xC3\xA9";  // UTF-8 of the command line
  // An empty before means the file is removed and not recreated before the run. A missing or
  // unmarked file is written single-byte, with the last character taking one byte, while a file
  // with a UTF-8, UTF-16LE or UTF-16BE mark keeps that mark and encoding.
  const struct {
    std::string before;  // empty: no file
    std::string after;
  } cases[] = {
      {"", "%DocName% caf\xE9"},
      {"old", "%DocName% caf\xE9"},
      {"\xEF\xBB\xBFold", "\xEF\xBB\xBF" + value},
      {Bom16("old"), Bom16(value)},
      {std::string("\xFE\xFF\0o", 4), [&] {
         std::string be = "\xFE\xFF";
         const std::string le = e2e::Utf16Le(value);
         // The UTF-16BE expectation is the UTF-16LE encoding with the two bytes of each code unit
         // swapped, after an FE FF mark.
         for (std::size_t i = 0; i + 1 < le.size(); i += 2) be += std::string{le[i + 1], le[i]};
         return be;
       }()},
  };
  for (const auto& c : cases) {
    // Each case starts from its own before state, not from the file the previous case left.
    m.Remove(File("sentineltemplate.txt"));
    if (!c.before.empty()) m.Write(File("sentineltemplate.txt"), c.before);
    ExpectStored(Set("general.sentineltemplate=" + value), "general.sentineltemplate", value);
    EXPECT_EQ(Bytes("sentineltemplate.txt"), c.after);
  }
  // A text the ANSI code page cannot hold is kept whole in UTF-16LE.
  m.Remove(File("sentineltemplate.txt"));
  const std::string kanji = "\xE6\x97\xA5\xE6\x9C\xAC";
  ExpectStored(Set("general.sentineltemplate=" + kanji), "general.sentineltemplate", kanji);
  // The expected bytes carry the FF FE mark, as Bom16 gives it, with no single-byte form.
  EXPECT_EQ(Bytes("sentineltemplate.txt"), Bom16(kanji));
}

}  // namespace
