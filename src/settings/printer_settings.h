// PrinterSettings: every per-printer setting the tool keeps in one record, with its load,
// normalisation and save.
//
// The record holds one group per INI section; a field is named after its INI key, a group
// after its section (tiffFax for [tiff-fax], application for app.ini). Widths follow what
// the product's other components store: 8-bit fields keep only the low 8 bits.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/platform.h"
#include "settings/recent_list.h"

namespace qarix {

inline constexpr std::uint32_t kPrinterSettingsSignature = 0x4583FED2;

// [general] hideui, held as flags: the parts of the printer's dialog that are hidden.
inline constexpr std::uint32_t kHideSave = 0x10;
inline constexpr std::uint32_t kHideImage = 0x20;
inline constexpr std::uint32_t kHideSettings = 0x40;
inline constexpr std::uint32_t kHideProgInfo = 0x80;
inline constexpr std::uint32_t kHideAll = kHideSave | kHideImage | kHideSettings | kHideProgInfo;

// Text limits, in characters including the terminator.
inline constexpr std::size_t kAppTextCapacity = 256;   // [application] name, parameters; [text] file
inline constexpr std::size_t kDialogPosCapacity = 20;  // [general] stsdialogpos

// save.ini
struct SaveSection {
  std::int32_t popupdialog = 2;
  RecentList basefilename;  // only the first entry is saved or shown
  RecentList folder;
  std::uint32_t filenameindex = 1;
  std::int32_t filexistact = 1;
  bool operator==(const SaveSection&) const = default;
};

// image.ini [image]; fileformat holds the internal code (StoredToInternalFormat).
struct ImageSection {
  std::int32_t fileformat = 1;
  std::uint32_t imagecolor = 0;
  std::uint8_t compression = 2;
  std::uint8_t pagetype = 0;
  std::uint8_t rowsperstrip = 0;
  std::uint8_t qfactor = 75;
  std::uint32_t color2bwthreshold = 200;
  std::uint32_t interleaved = 0;
  std::int32_t jpgsubsampling = 1;
  bool operator==(const ImageSection&) const = default;
};

// image.ini [tiff-fax]
struct TiffFaxSection {
  std::uint32_t pagenumber = 0;
  std::uint32_t datetime = 1;
  std::uint32_t orientation = 1;
  std::uint32_t badfaxlines = 0;
  std::uint32_t cleanfaxdata = 0;
  std::uint32_t newsubfiletype = 1;
  std::uint32_t forcefaxdpi = 0;
  std::uint32_t faxdpi = 0;
  std::uint32_t fillorder = 2;
  std::uint32_t adjustwidth = 0;
  std::uint32_t faxmode = 1;
  std::uint32_t t4options = 4;
  std::uint32_t t6options = 0;
  Text software;
  std::uint32_t invertphotometric = 0;
  std::uint32_t adjustheight = 0;
  std::uint32_t lineheight = 2200;
  bool operator==(const TiffFaxSection&) const = default;
};

// orientation.ini [landscape]
struct LandscapeSection {
  std::uint32_t autorotate = 0;
  std::uint32_t angle = 90;
  bool operator==(const LandscapeSection&) const = default;
};

// general.ini
struct GeneralSection {
  std::uint32_t hidestsdialog = 1;
  std::uint8_t opacity = 40;
  std::uint8_t startdlgindex = 0;
  std::uint32_t startsubdlgindex = 0;
  std::uint32_t tipdlg = 0;
  std::uint32_t sentinel = 0;
  Text sentinelfile = u"sentinel.txt";
  std::uint32_t startdocfilename = 0;
  std::int32_t qarixsrvresident = 1;
  std::uint32_t zip = 0;
  std::int32_t deletefiles = 1;   // not written by the save
  Text stsdialogpos;              // written by its keyword only
  std::uint32_t hideui = kHideAll;  // flags; written by its keyword only, as text
  bool operator==(const GeneralSection&) const = default;
};

// app.ini [application]
struct ApplicationSection {
  Text name;
  Text parameters;
  std::uint32_t enableapp = 0;
  std::int32_t rundefaultapp = 1;
  std::uint32_t waitappcompletion = 0;
  std::uint32_t apptimeoutinterval = 1;  // seconds
  std::int32_t batchnumber = 1;
  std::uint32_t enablebatchlogfile = 0;
  Text batchlogfile;
  bool operator==(const ApplicationSection&) const = default;
};

// docuname.ini
struct DocunameSection {
  Text unwantedstrings;
  std::int32_t removepath = 1;
  std::uint32_t removestrings = 0;
  std::uint32_t regexmatchcase = 0;
  std::uint32_t regexglobal = 0;
  bool operator==(const DocunameSection&) const = default;
};

// text.ini
struct TextSection {
  Text file;
  std::uint32_t suppressimage = 0;
  std::uint32_t enabletextout = 0;
  std::uint32_t appending = 0;
  std::int32_t prefixbom = 1;
  std::uint32_t encoding = 3;
  std::uint32_t linebreaks = 0;
  std::int32_t formfeed = 1;
  bool operator==(const TextSection&) const = default;
};

// advimage.ini, one group per section.
struct TrimSection {
  std::uint32_t enable = 0, left = 0, right = 0, top = 0, bottom = 0;
  bool operator==(const TrimSection&) const = default;
};
struct ScaleSection {
  std::uint32_t enable = 0;
  std::int32_t type = 1;
  float horizontal = 1.0f;
  float vertical = 1.0f;
  bool operator==(const ScaleSection&) const = default;
};
struct CropSection {
  std::uint32_t enable = 0, originx = 0, originy = 0, dimx = 0, dimy = 0;
  std::uint8_t unit = 2;
  bool operator==(const CropSection&) const = default;
};
struct SwitchSection {  // [invert], [transpose]
  std::uint32_t enable = 0;
  bool operator==(const SwitchSection&) const = default;
};
struct RotateSection {
  std::uint32_t enable = 0;
  std::uint32_t angle = 90;
  bool operator==(const RotateSection&) const = default;
};
struct FlipSection {
  std::uint32_t enable = 0;
  std::uint32_t type = 0;
  bool operator==(const FlipSection&) const = default;
};

// paper.ini
struct PaperSection {
  std::int32_t unit = 2;
  bool operator==(const PaperSection&) const = default;
};

// event.ini and message.ini: loaded here, written only by their keywords.
struct EventSection {
  std::int32_t enable = 1;
  Text startdoc, enddoc, startpage, endpage, cancelprint;
  bool operator==(const EventSection&) const = default;
};
struct MessageSection {
  std::uint32_t enable = 0;
  std::uint32_t msgpost = 1;
  std::uint32_t msgtype = 0;
  Text apptitle, msgname;
  bool operator==(const MessageSection&) const = default;
};

struct LoadedFiles;  // what each settings file held when loaded (settings_files.h)

struct PrinterSettings {
  std::uint32_t size = sizeof(PrinterSettings);
  std::uint32_t signature = kPrinterSettingsSignature;

  SaveSection save;
  ImageSection image;
  TiffFaxSection tiffFax;
  LandscapeSection landscape;
  GeneralSection general;
  ApplicationSection application;
  DocunameSection docuname;
  TextSection text;
  TrimSection trim;
  ScaleSection scale;
  CropSection crop;
  SwitchSection invert;
  SwitchSection transpose;
  RotateSection rotate;
  FlipSection flip;
  PaperSection paper;
  EventSection event;
  MessageSection message;

  std::uint32_t watermarkEnable = 0;    // watermark.ini [watermark] enable
  std::uint32_t emailEnable = 0;        // email.ini [email] enable
  std::uint32_t redirectionEnable = 0;  // printerredirection.ini [printerredirection] enable

  // Set by LoadPrinterSettings so that the save compares without reading the files again.
  std::shared_ptr<const LoadedFiles> loaded;
};

// Fills the record from the printer's fourteen files and normalises it.
void LoadPrinterSettings(const Text& printer, PrinterSettings& settings);
// Normalises the record and writes each file whose contents would change (orientation.ini
// always). False when a file that had to be written could not be.
bool SavePrinterSettings(const Text& printer, PrinterSettings& settings);

// What saving a change stored.
struct SaveOutcome {
  bool changeStored = true;  // every file whose contents the change itself touched
  // Files the change did not touch whose corrected values could not be written back.
  struct NotWritten {
    Text path;
    platform::Failure failure;
  };
  std::vector<NotWritten> notWritten;
};

// SavePrinterSettings for a change made to `settings` since `before` (the record as loaded
// and normalised). The files whose contents the change touched are written first; when one
// of them cannot be, every file is left as it was and changeStored is false (the platform's
// last failure says why). Only then are the other files written back.
SaveOutcome SavePrinterChange(const Text& printer, PrinterSettings& settings,
                              const PrinterSettings& before);

// The range and consistency rules that loading and saving apply.
void NormalizeSettings(PrinterSettings& settings);

// Single keys written at once, not through the record. Each returns whether it was stored.
bool WriteWatermarkEnable(const Text& printer, const PrinterSettings& settings);
bool WriteRedirectionEnable(const Text& printer, const PrinterSettings& settings);
bool WriteHideUi(const Text& printer, const Text& value);
bool WriteStatusDialogPos(const Text& printer, const Text& value);

// sentineltemplate.txt of the printer.
Text GetSentinelTemplatePath(const Text& printer);

}  // namespace qarix
