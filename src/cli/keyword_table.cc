#include "cli/keyword_table.h"

#include "cli/settings_keys.h"
#include "delivery/email_keys.h"
#include "delivery/redirection_keys.h"
#include "delivery/watermark_keys.h"
#include "gpd/restriction_keys.h"
#include "settings/text.h"
#include "spooler/devmode_keys.h"

namespace qarix {
namespace {

using PS = PrinterSettings;

// Shorthands for the record handlers: the group, then the field.
#define INT(group, Type, field) SetIntKey<&PS::group, &Type::field>
#define BYTE(group, Type, field) SetByteKey<&PS::group, &Type::field>
#define TEXT(group, Type, field) SetTextKey<&PS::group, &Type::field>
#define FLOAT(group, Type, field) SetFloatKey<&PS::group, &Type::field>
#define FRONT(group, Type, field) PushFrontKey<&PS::group, &Type::field>

// The order is the order in which keywords are tried: the first match wins.
constexpr KeywordRow kKeywords[] = {
    {u"printer.8.dmPaperSize", u"", HandlePrinter8PaperSize},
    {u"printer.9.dmPaperSize", u"", HandlePrinter9PaperSize},
    {u"printer.8.dmPrintQuality", u"", HandlePrinter8PrintQuality},
    {u"printer.9.dmPrintQuality", u"", HandlePrinter9PrintQuality},
    {u"printer.9.dmColor", u"", HandlePrinter9Color},
    {u"printer.9.dmOrientation", u"", HandlePrinter9Orientation},
    {u"printer.8.dmColor", u"", HandlePrinter8Color},
    {u"printer.8.dmOrientation", u"", HandlePrinter8Orientation},

    {u"save.folder", u"", FRONT(save, SaveSection, folder)},
    {u"save.basefilename", u"", FRONT(save, SaveSection, basefilename)},
    {u"save.filenameindex", u"", INT(save, SaveSection, filenameindex)},
    {u"save.filexistact", u"", INT(save, SaveSection, filexistact)},
    {u"save.popupdialog", u"", INT(save, SaveSection, popupdialog)},

    {u"image.fileformat", u"", SetFileFormatKey},
    {u"image.imagecolor", u"", INT(image, ImageSection, imagecolor)},
    {u"image.compression", u"", BYTE(image, ImageSection, compression)},
    {u"image.color2bwthreshold", u"", BYTE(image, ImageSection, color2bwthreshold)},
    {u"bmp.fileformat", u"", SetFileFormatKey},
    {u"bmp.imagecolor", u"", INT(image, ImageSection, imagecolor)},
    {u"bmp.compression", u"", BYTE(image, ImageSection, compression)},
    {u"tiff.fileformat", u"", SetFileFormatKey},
    {u"tiff.imagecolor", u"", INT(image, ImageSection, imagecolor)},
    {u"tiff.compression", u"", BYTE(image, ImageSection, compression)},
    {u"jpeg.fileformat", u"", SetFileFormatKey},
    {u"jpeg.imagecolor", u"", INT(image, ImageSection, imagecolor)},
    {u"jpeg.compression", u"", BYTE(image, ImageSection, compression)},
    {u"image.pagetype", u"", BYTE(image, ImageSection, pagetype)},
    {u"image.rowsperstrip", u"", BYTE(image, ImageSection, rowsperstrip)},
    {u"image.qfactor", u"", BYTE(image, ImageSection, qfactor)},
    {u"tiff.pagetype", u"", BYTE(image, ImageSection, pagetype)},
    {u"tiff.rowsperstrip", u"", BYTE(image, ImageSection, rowsperstrip)},
    {u"tiff.qfactor", u"", BYTE(image, ImageSection, qfactor)},
    {u"jpeg.qfactor", u"", BYTE(image, ImageSection, qfactor)},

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
    {u"general.hideui", u"general.hideui", SetHideUiKey},
    {u"general.stsdialogpos", u"", SetStatusDialogPosKey},
    {u"general.sentineltemplate", u"", SetSentinelTemplateKey},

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
    {u"copy.ini", u"", IgnoreKey},
    {u"rotate.enable", u"", INT(rotate, RotateSection, enable)},
    {u"rotate.angle", u"", INT(rotate, RotateSection, angle)},
    {u"flip.enable", u"", INT(flip, FlipSection, enable)},
    {u"flip.type", u"", INT(flip, FlipSection, type)},
    {u"landscape.autorotate", u"", INT(landscape, LandscapeSection, autorotate)},
    {u"landscape.angle", u"", INT(landscape, LandscapeSection, angle)},
    {u"transpose.enable", u"", INT(transpose, SwitchSection, enable)},

    {u"event.enable", u"", SetEventEnableKey},
    {u"event.startdoc", u"", SetEventStartDocKey},
    {u"event.enddoc", u"", SetEventEndDocKey},
    {u"event.startpage", u"", SetEventStartPageKey},
    {u"event.endpage", u"", SetEventEndPageKey},
    {u"event.cancelprint", u"", SetEventCancelPrintKey},
    {u"message.enable", u"", SetMessageEnableKey},
    {u"message.msgpost", u"", SetMessagePostKey},
    {u"message.msgtype", u"", SetMessageTypeKey},
    {u"message.apptitle", u"", SetMessageAppTitleKey},
    {u"message.msgname", u"", SetMessageNameKey},

    {u"email.enable", u"", HandleEmailEnable},
    {u"email.method", u"", HandleEmailMethod},
    {u"email.port", u"", HandleEmailPort},
    {u"email.from", u"", HandleEmailFrom},
    {u"email.to", u"", HandleEmailTo},
    {u"email.cc", u"", HandleEmailCc},
    {u"email.body", u"", HandleEmailBody},
    {u"email.displayname", u"", HandleEmailDisplayName},
    {u"email.servername", u"", HandleEmailServerName},
    {u"email.username", u"", HandleEmailUserName},
    {u"email.priority", u"", HandleEmailPriority},
    {u"email.ssl", u"", HandleEmailSsl},
    {u"email.auth", u"", HandleEmailAuth},
    {u"email.encoding", u"", HandleEmailEncoding},
    {u"email.subject", u"", HandleEmailSubject},
    {u"email.zip", u"", HandleEmailZip},
    {u"email.maxsize", u"", HandleEmailMaxSize},
    {u"email.deletefiles", u"", HandleEmailDeleteFiles},
    {u"email.profile", u"", HandleEmailProfile},
    {u"email.sharedsession", u"", HandleEmailSharedSession},
    {u"email.password", u"", HandleEmailPassword, true},

    {u"watermark.enable", u"", HandleWatermarkEnable},
    {u"watermark.watermark_%d.type", u"", HandleWatermarkType},
    {u"watermark.watermark_%d.enable", u"", HandleWatermarkEntryEnable},
    {u"watermark.watermark_%d.displayname", u"", HandleWatermarkDisplayName},
    {u"watermark.watermark_%d.watermark", u"", HandleWatermarkText},
    {u"watermark.watermark_%d.font", u"", HandleWatermarkFont},
    {u"watermark.watermark_%d.pagerange", u"", HandleWatermarkPageRange},
    {u"watermark.watermark_%d.size", u"", HandleWatermarkSize},
    {u"watermark.watermark_%d.opacity", u"", HandleWatermarkOpacity},
    {u"watermark.watermark_%d.angle", u"", HandleWatermarkAngle},
    {u"watermark.watermark_%d.position", u"", HandleWatermarkPosition},
    {u"watermark.watermark_%d.offsetx", u"", HandleWatermarkOffsetX},
    {u"watermark.watermark_%d.offsety", u"", HandleWatermarkOffsetY},
    {u"watermark.watermark_%d.color", u"", HandleWatermarkColor},
    {u"watermark.watermark_%d.style", u"", HandleWatermarkStyle},

    {u"printerredirection.enable", u"", HandleRedirectionEnable},
    {u"printerredirection.fit", u"", HandleRedirectionFit},
    {u"printerredirection.copies", u"", HandleRedirectionCopies},
    {u"printerredirection.printer_%d.enable", u"", HandleRedirectionPrinterEnable},
    {u"printerredirection.printer_%d.name", u"", HandleRedirectionPrinterName},

    {u"gpd.papersize", u"", HandleGpdPaperSize},
    {u"gpd.dpi", u"", HandleGpdDpi},
    {u"gpd.color", u"", HandleGpdColor},
    {u"gpd.orientation", u"", HandleGpdOrientation},
};

#undef INT
#undef BYTE
#undef TEXT
#undef FLOAT
#undef FRONT

constexpr int kFirstSlot = 1;
constexpr int kLastSlot = 10;

// A template row stands for its keyword with N written in for %d, N from 1 to 10 in plain
// decimal; the template's own text is not a keyword.
bool MatchesTemplate(TextView pattern, TextView keyword, int* slot) {
  for (int n = kFirstSlot; n <= kLastSlot; ++n) {
    if (EqualsNoCase(Format(pattern, {n}), keyword)) {
      *slot = n - 1;
      return true;
    }
  }
  return false;
}

}  // namespace

std::span<const KeywordRow> KeywordTable() { return kKeywords; }

const KeywordRow* FindKeyword(TextView keyword, int* index) {
  int position = 0;
  for (const KeywordRow& row : kKeywords) {
    const TextView pattern = row.keyword;
    int slot = position;
    const bool matched = pattern.find(u'%') != TextView::npos
                             ? MatchesTemplate(pattern, keyword, &slot)
                             : EqualsNoCase(pattern, keyword);
    if (matched || (row.alias[0] != u'\0' && EqualsNoCase(row.alias, keyword))) {
      if (index) *index = slot;
      return &row;
    }
    ++position;
  }
  return nullptr;
}

}  // namespace qarix
