/*
 * Holds the one table that maps each keyword to its handler for a keyword run, its stager for an
 * import and its reader for get and export, and finds the row for a keyword. FindKeyword walks the
 * rows in order and returns the first whose keyword or alias matches without regard to case,
 * together with an index. A keyword holding "%d" is a template standing for slots 1 to 10,
 * reported as indexes 0 to 9, and KeywordOf turns an index back into the keyword. The table's
 * order also sets the order in which an import stages values.
 */
#include "cli/keyword_table.h"

#include "base/text.h"
#include "cli/devmode_keys.h"
#include "cli/email_keys.h"
#include "cli/redirection_keys.h"
#include "cli/restriction_keys.h"
#include "cli/settings_keys.h"
#include "cli/watermark_keys.h"
#include "delivery/email_body.h"
#include "delivery/watermark_style.h"

namespace qarix {
namespace {

using PS = PrinterSettings;

// Shorthands for the record handlers: the group, then the field.
// Each gives the handler, the stager and the reader of a row.
#define RECORD(Handle, Read, group, Type, field) \
  Handle<&PS::group, &Type::field>, StageRecordKey<Handle<&PS::group, &Type::field>>, \
      Read<&PS::group, &Type::field>
// The stager is StageRecordKey built over the row's own handler, so a keyword run and an import
// reach the field through the same handler.
#define INT(group, Type, field) RECORD(HandleIntKey, ReadIntKey, group, Type, field)
// A byte field has its own handler but the same reader as an int field.
#define BYTE(group, Type, field) RECORD(HandleByteKey, ReadIntKey, group, Type, field)
// A text field of the record, written by HandleTextKey and read by ReadTextKey.
#define TEXT(group, Type, field) RECORD(HandleTextKey, ReadTextKey, group, Type, field)
// A floating-point field, as the scaling factors use.
#define FLOAT(group, Type, field) RECORD(HandleFloatKey, ReadFloatKey, group, Type, field)
// Written by HandleFrontKey and read back with ReadFirstKey rather than the plain text reader.
#define FRONT(group, Type, field) RECORD(HandleFrontKey, ReadFirstKey, group, Type, field)
// Names no field: HandleFileFormat and ReadFileFormatKey are plain functions, and every
// *.fileformat row shares this one triple.
#define FORMAT HandleFileFormat, StageRecordKey<HandleFileFormat>, ReadFileFormatKey
// Written at once by a keyword run, staged into the record by an import.
#define STAGED_INT(group, Type, field) \
  StageRecordKey<HandleIntKey<&PS::group, &Type::field>>, ReadIntKey<&PS::group, &Type::field>
// Gives only the stager and reader; the row names its own keyword-run handler before it, such as
// HandleEventEnable, while an import stages through the generic HandleIntKey.
#define STAGED_TEXT(group, Type, field) \
  StageRecordKey<HandleTextKey<&PS::group, &Type::field>>, ReadTextKey<&PS::group, &Type::field>
// Stager and reader come from the templates in email_keys.h; the row supplies its HandleEmail
// handler in front.
#define EMAIL(field) StageEmailKey<&EmailSettings::field>, ReadEmailKey<&EmailSettings::field>
#define MARK(field) \
  StageWatermarkKey<&WatermarkEntry::field>, ReadWatermarkKey<&WatermarkEntry::field>
// level is the 8 or 9 of the printer keywords; the stager takes the value parser, the reader the
// field offset.
#define DEVMODE(level, Parse, offset) \
  StageDevModeKey<level, Parse>, ReadDevModeKey<level, offset>
// Print quality keeps the offset-free ReadPrintQualityKey as its reader.
#define QUALITY(level) \
  StageDevModeKey<level, ParsePrintQualityValue>, ReadPrintQualityKey<level>

// The order is the order in which keywords are tried: the first match wins.
constexpr KeywordRow kKeywords[] = {
    {u"printer.8.dmPaperSize", u"", HandlePrinter8PaperSize, DEVMODE(8, ParsePaperSizeValue, kDmPaperSizeOffset)},
    {u"printer.9.dmPaperSize", u"", HandlePrinter9PaperSize, DEVMODE(9, ParsePaperSizeValue, kDmPaperSizeOffset)},
    {u"printer.8.dmPrintQuality", u"", HandlePrinter8PrintQuality, QUALITY(8)},
    {u"printer.9.dmPrintQuality", u"", HandlePrinter9PrintQuality, QUALITY(9)},
    {u"printer.9.dmColor", u"", HandlePrinter9Color, DEVMODE(9, ParseColorValue, kDmColorOffset)},
    {u"printer.9.dmOrientation", u"", HandlePrinter9Orientation, DEVMODE(9, ParseOrientationValue, kDmOrientationOffset)},
    {u"printer.8.dmColor", u"", HandlePrinter8Color, DEVMODE(8, ParseColorValue, kDmColorOffset)},
    {u"printer.8.dmOrientation", u"", HandlePrinter8Orientation, DEVMODE(8, ParseOrientationValue, kDmOrientationOffset)},

    {u"save.folder", u"", FRONT(save, SaveSection, folder)},
    {u"save.basefilename", u"", FRONT(save, SaveSection, basefilename)},
    {u"save.filenameindex", u"", INT(save, SaveSection, filenameindex)},
    {u"save.filexistact", u"", INT(save, SaveSection, filexistact)},
    {u"save.popupdialog", u"", INT(save, SaveSection, popupdialog)},

    {u"image.fileformat", u"", FORMAT},
    {u"image.imagecolor", u"", INT(image, ImageSection, imagecolor)},
    {u"image.compression", u"", BYTE(image, ImageSection, compression)},
    {u"image.color2bwthreshold", u"", BYTE(image, ImageSection, color2bwthreshold)},
    {u"bmp.fileformat", u"", FORMAT, u"image.fileformat"},
    {u"bmp.imagecolor", u"", INT(image, ImageSection, imagecolor), u"image.imagecolor"},
    {u"bmp.compression", u"", BYTE(image, ImageSection, compression), u"image.compression"},
    {u"tiff.fileformat", u"", FORMAT, u"image.fileformat"},
    {u"tiff.imagecolor", u"", INT(image, ImageSection, imagecolor), u"image.imagecolor"},
    {u"tiff.compression", u"", BYTE(image, ImageSection, compression), u"image.compression"},
    {u"jpeg.fileformat", u"", FORMAT, u"image.fileformat"},
    {u"jpeg.imagecolor", u"", INT(image, ImageSection, imagecolor), u"image.imagecolor"},
    {u"jpeg.compression", u"", BYTE(image, ImageSection, compression), u"image.compression"},
    {u"image.pagetype", u"", BYTE(image, ImageSection, pagetype)},
    {u"image.rowsperstrip", u"", BYTE(image, ImageSection, rowsperstrip)},
    {u"image.qfactor", u"", BYTE(image, ImageSection, qfactor)},
    {u"tiff.pagetype", u"", BYTE(image, ImageSection, pagetype), u"image.pagetype"},
    {u"tiff.rowsperstrip", u"", BYTE(image, ImageSection, rowsperstrip), u"image.rowsperstrip"},
    {u"tiff.qfactor", u"", BYTE(image, ImageSection, qfactor), u"image.qfactor"},
    {u"jpeg.qfactor", u"", BYTE(image, ImageSection, qfactor), u"image.qfactor"},

    {u"tiff-fax.fillorder", u"", INT(tiffFax, TiffFaxSection, fillorder)},
    {u"tiff-fax.forcefaxdpi", u"", INT(tiffFax, TiffFaxSection, forcefaxdpi)},
    {u"tiff-fax.faxdpi", u"", INT(tiffFax, TiffFaxSection, faxdpi)},
    {u"tiff-fax.adjustwidth", u"", INT(tiffFax, TiffFaxSection, adjustwidth)},
    {u"tiff-fax.t4options", u"", INT(tiffFax, TiffFaxSection, t4options)},
    {u"tiff-fax.pagenumber", u"", INT(tiffFax, TiffFaxSection, pagenumber)},
    {u"tiff-fax.datetime", u"", INT(tiffFax, TiffFaxSection, datetime)},
    {u"tiff-fax.software", u"", TEXT(tiffFax, TiffFaxSection, software)},
    {u"tiff-fax.adjustheight", u"", INT(tiffFax, TiffFaxSection, adjustheight)},
    {u"tiff-fax.lineheight", u"", INT(tiffFax, TiffFaxSection, lineheight)},

    {u"general.hidestsdialog", u"", INT(general, GeneralSection, hidestsdialog)},
    {u"general.stsdlgtransparency", u"general.opacity", BYTE(general, GeneralSection, opacity)},
    {u"general.startdlgindex", u"", BYTE(general, GeneralSection, startdlgindex)},
    {u"general.startsubdlgindex", u"", INT(general, GeneralSection, startsubdlgindex)},
    {u"general.tipdlg", u"", INT(general, GeneralSection, tipdlg)},
    {u"general.sentinel", u"", INT(general, GeneralSection, sentinel)},
    {u"general.bStartDocFolder", u"general.startdocfilename",
     INT(general, GeneralSection, startdocfilename)},
    {u"general.qarixsrvresident", u"general.qarixsrvresident",
     INT(general, GeneralSection, qarixsrvresident)},
    {u"general.zip", u"general.zip", INT(general, GeneralSection, zip)},
    {u"general.sentinelfile", u"general.sentinelfile", TEXT(general, GeneralSection, sentinelfile)},
    {u"general.hideui", u"general.hideui", HandleHideUi, StageHideUiKey, ReadHideUiKey},
    {u"general.stsdialogpos", u"", HandleStatusDialogPos, StageStatusDialogPosKey,
     ReadTextKey<&PS::general, &GeneralSection::stsdialogpos>},
    {u"general.sentineltemplate", u"", HandleSentinelTemplate, StageSentinelTemplateKey,
     ReadSentinelTemplateKey},

    {u"docuname.removepath", u"", INT(docuname, DocunameSection, removepath)},
    {u"docuname.removestrings", u"", INT(docuname, DocunameSection, removestrings)},
    {u"docuname.unwantedstrings", u"", TEXT(docuname, DocunameSection, unwantedstrings)},

    {u"app.name", u"", TEXT(application, ApplicationSection, name)},
    {u"app.parameters", u"", TEXT(application, ApplicationSection, parameters)},
    {u"app.enableapp", u"", INT(application, ApplicationSection, enableapp)},
    {u"app.rundefaultapp", u"", INT(application, ApplicationSection, rundefaultapp)},
    {u"app.waitappcompletion", u"", INT(application, ApplicationSection, waitappcompletion)},
    {u"app.apptimeoutinterval", u"", INT(application, ApplicationSection, apptimeoutinterval)},

    {u"text.file", u"", TEXT(text, TextSection, file)},
    {u"text.suppressimage", u"", INT(text, TextSection, suppressimage)},
    {u"text.enabletextout", u"", INT(text, TextSection, enabletextout)},
    {u"text.appending", u"", INT(text, TextSection, appending)},
    {u"text.prefixbom", u"", INT(text, TextSection, prefixbom)},
    {u"text.encoding", u"", INT(text, TextSection, encoding)},
    {u"text.linebreaks", u"", INT(text, TextSection, linebreaks)},
    {u"text.formfeed", u"", INT(text, TextSection, formfeed)},

    {u"crop.enable", u"", INT(crop, CropSection, enable)},
    {u"crop.originx", u"", INT(crop, CropSection, originx)},
    {u"crop.originy", u"", INT(crop, CropSection, originy)},
    {u"crop.dimx", u"", INT(crop, CropSection, dimx)},
    {u"crop.dimy", u"", INT(crop, CropSection, dimy)},
    {u"scaling.enable", u"", INT(scale, ScaleSection, enable)},
    {u"scaling.type", u"", INT(scale, ScaleSection, type)},
    {u"scaling.horizontal", u"", FLOAT(scale, ScaleSection, horizontal)},
    {u"scaling.vertical", u"", FLOAT(scale, ScaleSection, vertical)},
    {u"trim.enable", u"", INT(trim, TrimSection, enable)},
    {u"trim.left", u"", INT(trim, TrimSection, left)},
    {u"trim.right", u"", INT(trim, TrimSection, right)},
    {u"trim.top", u"", INT(trim, TrimSection, top)},
    {u"trim.bottom", u"", INT(trim, TrimSection, bottom)},
    {u"invert.enable", u"", INT(invert, SwitchSection, enable)},
    {u"copy.ini", u"", HandleIgnoredKey, StageRecordKey<HandleIgnoredKey>, ReadNothingKey},
    {u"rotate.enable", u"", INT(rotate, RotateSection, enable)},
    {u"rotate.angle", u"", INT(rotate, RotateSection, angle)},
    {u"flip.enable", u"", INT(flip, FlipSection, enable)},
    {u"flip.type", u"", INT(flip, FlipSection, type)},
    {u"landscape.autorotate", u"", INT(landscape, LandscapeSection, autorotate)},
    {u"landscape.angle", u"", INT(landscape, LandscapeSection, angle)},
    {u"transpose.enable", u"", INT(transpose, SwitchSection, enable)},

    {u"event.enable", u"", HandleEventEnable, STAGED_INT(event, EventSection, enable)},
    {u"event.startdoc", u"", HandleEventStartDoc, STAGED_TEXT(event, EventSection, startdoc)},
    {u"event.enddoc", u"", HandleEventEndDoc, STAGED_TEXT(event, EventSection, enddoc)},
    {u"event.startpage", u"", HandleEventStartPage, STAGED_TEXT(event, EventSection, startpage)},
    {u"event.endpage", u"", HandleEventEndPage, STAGED_TEXT(event, EventSection, endpage)},
    {u"event.cancelprint", u"", HandleEventCancelPrint, STAGED_TEXT(event, EventSection, cancelprint)},
    {u"message.enable", u"", HandleMessageEnable, STAGED_INT(message, MessageSection, enable)},
    {u"message.msgpost", u"", HandleMessagePost, STAGED_INT(message, MessageSection, msgpost)},
    {u"message.msgtype", u"", HandleMessageType, STAGED_INT(message, MessageSection, msgtype)},
    {u"message.apptitle", u"", HandleMessageAppTitle,
     STAGED_TEXT(message, MessageSection, apptitle)},
    {u"message.msgname", u"", HandleMessageName, STAGED_TEXT(message, MessageSection, msgname)},

    {u"email.enable", u"", HandleEmailEnable, EMAIL(enable)},
    {u"email.method", u"", HandleEmailMethod, EMAIL(method)},
    {u"email.port", u"", HandleEmailPort, EMAIL(port)},
    {u"email.from", u"", HandleEmailFrom, EMAIL(from)},
    {u"email.to", u"", HandleEmailTo, EMAIL(to)},
    {u"email.cc", u"", HandleEmailCc, EMAIL(cc)},
    {u"email.body", u"", HandleEmailBody, StageEmailBody, ReadEmailBodyKey},
    {u"email.displayname", u"", HandleEmailDisplayName, EMAIL(displayname)},
    {u"email.servername", u"", HandleEmailServerName, EMAIL(servername)},
    {u"email.username", u"", HandleEmailUserName, EMAIL(username)},
    {u"email.priority", u"", HandleEmailPriority, EMAIL(priority)},
    {u"email.ssl", u"", HandleEmailSsl, EMAIL(ssl)},
    {u"email.auth", u"", HandleEmailAuth, EMAIL(auth)},
    {u"email.encoding", u"", HandleEmailEncoding, EMAIL(encoding)},
    {u"email.subject", u"", HandleEmailSubject, EMAIL(subject)},
    {u"email.zip", u"", HandleEmailZip, EMAIL(zip)},
    {u"email.maxsize", u"", HandleEmailMaxSize, StageEmailMaxSize, ReadEmailKey<&EmailSettings::maxsize>},
    {u"email.deletefiles", u"", HandleEmailDeleteFiles, EMAIL(deletefiles)},
    {u"email.profile", u"", HandleEmailProfile, EMAIL(profile)},
    {u"email.sharedsession", u"", HandleEmailSharedSession, EMAIL(sharedsession)},
    {u"email.password", u"", HandleEmailPassword, StageEmailPassword, ReadNothingKey, nullptr, true},

    {u"watermark.enable", u"", HandleWatermarkEnable, StageWatermarkEnable, ReadWatermarkEnable},
    {u"watermark.watermark_%d.type", u"", HandleWatermarkType, MARK(type)},
    {u"watermark.watermark_%d.enable", u"", HandleWatermarkEntryEnable, MARK(enable)},
    {u"watermark.watermark_%d.displayname", u"", HandleWatermarkDisplayName, MARK(displayname)},
    {u"watermark.watermark_%d.watermark", u"", HandleWatermarkText, MARK(watermark)},
    {u"watermark.watermark_%d.font", u"", HandleWatermarkFont, MARK(font)},
    {u"watermark.watermark_%d.pagerange", u"", HandleWatermarkPageRange, MARK(pagerange)},
    {u"watermark.watermark_%d.size", u"", HandleWatermarkSize, MARK(size)},
    {u"watermark.watermark_%d.opacity", u"", HandleWatermarkOpacity, MARK(opacity)},
    {u"watermark.watermark_%d.angle", u"", HandleWatermarkAngle, MARK(angle)},
    {u"watermark.watermark_%d.position", u"", HandleWatermarkPosition, MARK(position)},
    {u"watermark.watermark_%d.offsetx", u"", HandleWatermarkOffsetX, MARK(offsetx)},
    {u"watermark.watermark_%d.offsety", u"", HandleWatermarkOffsetY, MARK(offsety)},
    {u"watermark.watermark_%d.color", u"", HandleWatermarkColor, StageWatermarkColor,
     ReadWatermarkColor},
    {u"watermark.watermark_%d.style", u"", HandleWatermarkStyle, StageWatermarkStyle,
     ReadWatermarkStyle},

    {u"printerredirection.enable", u"", HandleRedirectionEnable, StageRedirectionEnable,
     ReadRedirectionEnable},
    {u"printerredirection.fit", u"", HandleRedirectionFit, StageRedirectionFit,
     ReadRedirectionFit},
    {u"printerredirection.copies", u"", HandleRedirectionCopies, StageRedirectionCopies,
     ReadRedirectionCopies},
    {u"printerredirection.printer_%d.enable", u"", HandleRedirectionPrinterEnable,
     StageRedirectionPrinterEnable, ReadRedirectionPrinterEnable},
    {u"printerredirection.printer_%d.name", u"", HandleRedirectionPrinterName,
     StageRedirectionPrinterName, ReadRedirectionPrinterName},

    {u"gpd.papersize", u"", HandleGpdPaperSize, StageGpdPaperSize, ReadGpdPaperSize},
    {u"gpd.dpi", u"", HandleGpdDpi, StageGpdDpi, ReadGpdDpi},
    {u"gpd.color", u"", HandleGpdColor, StageGpdColor, ReadGpdColor},
    {u"gpd.orientation", u"", HandleGpdOrientation, StageGpdOrientation, ReadGpdOrientation},
};

#undef RECORD
#undef INT
#undef BYTE
#undef TEXT
#undef FLOAT
#undef FRONT
#undef FORMAT
#undef STAGED_INT
#undef STAGED_TEXT
#undef EMAIL
#undef MARK
#undef DEVMODE
#undef QUALITY

// Slots are written from 1 in keywords and reported from 0.
constexpr int kFirstSlot = 1;
constexpr int kLastSlot = 10;

// A template row stands for its keyword with N written in for %d, N from 1 to 10 in plain
// decimal; the template's own text is not a keyword.
bool MatchesTemplate(TextView pattern, TextView keyword, int* slot) {
  // Each n is written into the pattern and compared without regard to case:
  // "Watermark.Watermark_3.Font" matches at n = 3 and gives slot 2, while "watermark_03" or
  // "watermark_11" match no n.
  for (int n = kFirstSlot; n <= kLastSlot; ++n) {
    if (EqualsNoCase(Format(pattern, {n}), keyword)) {
      *slot = n - 1;
      return true;
    }
  }
  // No n from 1 to 10 gives the keyword, so the template's own text with "%d" never matches.
  return false;
}

}  // namespace

// A span over the whole table in declaration order; a row's place is row - data(), as the import's
// sort takes it.
std::span<const KeywordRow> KeywordTable() { return kKeywords; }

// A template is told from a plain row only by a '%' in its keyword.
bool IsTemplateRow(const KeywordRow& row) { return TextView(row.keyword).find(u'%') != TextView::npos; }

Text KeywordOf(const KeywordRow& row, int index) {
  // The inverse of MatchesTemplate: index 2 of watermark.watermark_%d.font gives
  // "watermark.watermark_3.font"; a plain row ignores index.
  return IsTemplateRow(row) ? Format(row.keyword, {index + 1}) : Text(row.keyword);
}

const KeywordRow* FindKeyword(TextView keyword, int* index) {
  // Counts rows from 0; for a plain row it becomes the reported index, so save.folder, the ninth
  // row, reports 8, while a template row reports its slot.
  int position = 0;
  for (const KeywordRow& row : kKeywords) {
    const TextView pattern = row.keyword;
    // MatchesTemplate overwrites slot only on a match, so the row's position stays for a plain
    // row.
    int slot = position;
    // Chosen per row by '%', the same test IsTemplateRow makes.
    const bool matched = pattern.find(u'%') != TextView::npos
                             ? MatchesTemplate(pattern, keyword, &slot)
                             : EqualsNoCase(pattern, keyword);
    // The alias is tried only when non-empty and belongs to the same row, so "general.opacity"
    // finds the general.stsdlgtransparency row with that row's index. The first matching row wins,
    // so a later row matching the same text is never reached.
    if (matched || (row.alias[0] != u'\0' && EqualsNoCase(row.alias, keyword))) {
      // index may be null when only the row is wanted.
      if (index) *index = slot;
      return &row;
    }
    ++position;
  }
  // The keyword is neither a keyword nor an alias of any row.
  return nullptr;
}

}  // namespace qarix
