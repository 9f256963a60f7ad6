// The keys the save writes, file by file, in the order the product's dialogs write them.
// Keys a writer leaves out (deletefiles, hideui, interleaved, batch log ...) stay in the
// file as they are.
#include "settings/image_format.h"
#include "settings/settings_files.h"

namespace qarix {
namespace {

// The overload is chosen by field type. An unsigned value is cast to int32 first, so 4294967295
// reaches WriteIniInt as -1.
void Int(IniBatch& batch, TextView section, TextView key, std::uint32_t value) {
  WriteIniInt(batch, section, key, static_cast<std::int32_t>(value));
}
void Int(IniBatch& batch, TextView section, TextView key, std::int32_t value) {
  WriteIniInt(batch, section, key, value);
}
// A byte widens without change, so it goes out as a number from 0 to 255, which LowByte reads back
// unchanged.
void Int(IniBatch& batch, TextView section, TextView key, std::uint8_t value) {
  WriteIniInt(batch, section, key, value);
}

}  // namespace

// Only First() of each RecentList is written. An empty list therefore writes an empty string,
// because First() returns an empty Text for it.
void WriteSaveIni(IniBatch& b, const PrinterSettings& s) {
  const auto& save = s.save;
  WriteIniString(b, u"save", u"folder", save.folder.First());
  WriteIniString(b, u"save", u"basefilename", save.basefilename.First());
  Int(b, u"save", u"filenameindex", save.filenameindex);
  Int(b, u"save", u"filexistact", save.filexistact);
  Int(b, u"save", u"popupdialog", save.popupdialog);
}

void WriteImageIni(IniBatch& b, const PrinterSettings& s) {
  const auto& image = s.image;
  // Converted back to the stored number, mirroring LoadFileFormat. Without the mapping, the
  // internal value would be read back through StoredToInternalFormat as a different format.
  Int(b, u"image", u"fileformat", InternalToStoredFormat(image.fileformat));
  Int(b, u"image", u"imagecolor", image.imagecolor);
  Int(b, u"image", u"compression", image.compression);
  Int(b, u"image", u"pagetype", image.pagetype);
  Int(b, u"image", u"rowsperstrip", image.rowsperstrip);
  Int(b, u"image", u"qfactor", image.qfactor);
  Int(b, u"image", u"color2bwthreshold", image.color2bwthreshold);
  // [tiff-fax] keys go into the same batch, since LoadImageIni reads both sections from one file.
  const auto& fax = s.tiffFax;
  Int(b, u"tiff-fax", u"pagenumber", fax.pagenumber);
  Int(b, u"tiff-fax", u"datetime", fax.datetime);
  Int(b, u"tiff-fax", u"forcefaxdpi", fax.forcefaxdpi);
  Int(b, u"tiff-fax", u"faxdpi", fax.faxdpi);
  Int(b, u"tiff-fax", u"fillorder", fax.fillorder);
  Int(b, u"tiff-fax", u"adjustwidth", fax.adjustwidth);
  Int(b, u"tiff-fax", u"t4options", fax.t4options);
  WriteIniString(b, u"tiff-fax", u"software", fax.software);
  Int(b, u"tiff-fax", u"adjustheight", fax.adjustheight);
  Int(b, u"tiff-fax", u"lineheight", fax.lineheight);
}

void WriteOrientationIni(IniBatch& b, const PrinterSettings& s) {
  Int(b, u"landscape", u"autorotate", s.landscape.autorotate);
  Int(b, u"landscape", u"angle", s.landscape.angle);
}

// Ten general keys are written. stsdialogpos, like deletefiles and hideui, is loaded but left to
// keep its value in the file.
void WriteGeneralIni(IniBatch& b, const PrinterSettings& s) {
  const auto& g = s.general;
  Int(b, u"general", u"hidestsdialog", g.hidestsdialog);
  Int(b, u"general", u"opacity", g.opacity);
  Int(b, u"general", u"startdlgindex", g.startdlgindex);
  Int(b, u"general", u"startsubdlgindex", g.startsubdlgindex);
  Int(b, u"general", u"tipdlg", g.tipdlg);
  Int(b, u"general", u"sentinel", g.sentinel);
  WriteIniString(b, u"general", u"sentinelfile", g.sentinelfile);
  Int(b, u"general", u"startdocfilename", g.startdocfilename);
  Int(b, u"general", u"qarixsrvresident", g.qarixsrvresident);
  Int(b, u"general", u"zip", g.zip);
}

// Only the application name, parameters and four run flags are written. batchnumber and the log
// keys keep whatever the file holds.
void WriteAppIni(IniBatch& b, const PrinterSettings& s) {
  const auto& app = s.application;
  WriteIniString(b, u"application", u"name", app.name);
  WriteIniString(b, u"application", u"parameters", app.parameters);
  Int(b, u"application", u"enableapp", app.enableapp);
  Int(b, u"application", u"rundefaultapp", app.rundefaultapp);
  Int(b, u"application", u"waitappcompletion", app.waitappcompletion);
  Int(b, u"application", u"apptimeoutinterval", app.apptimeoutinterval);
}

// The two regex flags the loader reads are not written and stay as the file has them.
void WriteDocunameIni(IniBatch& b, const PrinterSettings& s) {
  const auto& d = s.docuname;
  WriteIniString(b, u"docuname", u"unwantedstrings", d.unwantedstrings);
  Int(b, u"docuname", u"removepath", d.removepath);
  Int(b, u"docuname", u"removestrings", d.removestrings);
}

// Every key the text loader reads is written back, the file path included.
void WriteTextIni(IniBatch& b, const PrinterSettings& s) {
  const auto& t = s.text;
  WriteIniString(b, u"text", u"file", t.file);
  Int(b, u"text", u"suppressimage", t.suppressimage);
  Int(b, u"text", u"enabletextout", t.enabletextout);
  Int(b, u"text", u"appending", t.appending);
  Int(b, u"text", u"prefixbom", t.prefixbom);
  Int(b, u"text", u"encoding", t.encoding);
  Int(b, u"text", u"linebreaks", t.linebreaks);
  Int(b, u"text", u"formfeed", t.formfeed);
}

// Sections go out in the order trim, scale, crop, invert, transpose, rotate, flip. Each uses its
// own section name, since the loader tells same-named keys apart by section.
void WriteAdvImageIni(IniBatch& b, const PrinterSettings& s) {
  Int(b, u"trim", u"enable", s.trim.enable);
  Int(b, u"trim", u"left", s.trim.left);
  Int(b, u"trim", u"right", s.trim.right);
  Int(b, u"trim", u"top", s.trim.top);
  Int(b, u"trim", u"bottom", s.trim.bottom);
  Int(b, u"scale", u"enable", s.scale.enable);
  Int(b, u"scale", u"type", s.scale.type);
  // These are the only values written as floats, matching the loader's Real reads.
  WriteIniFloat(b, u"scale", u"horizontal", s.scale.horizontal);
  WriteIniFloat(b, u"scale", u"vertical", s.scale.vertical);
  Int(b, u"crop", u"enable", s.crop.enable);
  Int(b, u"crop", u"originx", s.crop.originx);
  Int(b, u"crop", u"originy", s.crop.originy);
  Int(b, u"crop", u"dimx", s.crop.dimx);
  Int(b, u"crop", u"dimy", s.crop.dimy);
  Int(b, u"crop", u"unit", s.crop.unit);
  Int(b, u"invert", u"enable", s.invert.enable);
  Int(b, u"transpose", u"enable", s.transpose.enable);
  Int(b, u"rotate", u"enable", s.rotate.enable);
  Int(b, u"rotate", u"angle", s.rotate.angle);
  Int(b, u"flip", u"enable", s.flip.enable);
  Int(b, u"flip", u"type", s.flip.type);
}

// Only [paper] unit is held in the record, so it is all this writer adds.
void WritePaperIni(IniBatch& b, const PrinterSettings& s) {
  Int(b, u"paper", u"unit", s.paper.unit);
}

}  // namespace qarix
