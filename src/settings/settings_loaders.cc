// Reading the settings files into PrinterSettings. Names are compared exactly: the product's
// components write them in lower case, and a key in another case is not theirs.
#include <span>
#include <type_traits>

#include "base/member_of.h"
#include "base/paths.h"
#include "base/text.h"
#include "settings/image_format.h"
#include "settings/locations.h"
#include "settings/settings_files.h"

namespace qarix {
namespace {

// The section struct that owns the member pointer Field, so each store function takes exactly that
// group and no other.
template <auto Field>
using GroupOf = ClassOf<Field>;

// Integers as _wtoi reads them; narrow fields keep the low bits.
template <auto Field>
void Converted(GroupOf<Field>& group, const Text& value) {
  group.*Field = static_cast<MemberTypeOf<Field>>(ParseInt(value));
}

template <auto Field>
void LowByte(GroupOf<Field>& group, const Text& value) {
  // Masks before the cast, so the stored value is the low byte whatever the field's width: 300 is
  // stored as 44, and -1 as 255.
  group.*Field = static_cast<MemberTypeOf<Field>>(ParseInt(value) & 255);
}

template <auto Field>
void Real(GroupOf<Field>& group, const Text& value) {
  // ParseAnsiFloat's result is assigned as it is. Only the two scale factors load through this
  // function.
  group.*Field = ParseAnsiFloat(value);
}

template <auto Field, std::size_t Capacity = kTextCapacity>
void Copied(GroupOf<Field>& group, const Text& value) {
  // Bounded cuts the value to Capacity. The application name, the parameters and the text file
  // path pass kAppTextCapacity instead of the default.
  group.*Field = Bounded(value, Capacity);
}

template <auto Field, std::size_t Capacity = kTextCapacity>
void CopiedTrimmed(GroupOf<Field>& group, const Text& value) {
  // Bounds first and trims afterwards, so leading blanks still take room inside the limit, and
  // characters past it are lost even when blanks are removed later.
  group.*Field = TrimBlanks(Bounded(value, Capacity));
}

// One row of a key table: the key name, compared exactly, and the function that parses the value
// into the group.
template <typename Group>
struct KeyLoader {
  const char16_t* key;
  void (*store)(Group& group, const Text& value);
};

// type_identity_t puts Group in a non-deduced context, so LoadKey and LoadGroup deduce it from the
// group argument alone and accept std::span(kXxxKeys) without naming the type.
template <typename Group>
using KeyLoaders = std::span<const KeyLoader<std::type_identity_t<Group>>>;

// Linear search. The first row whose key matches stores the value and returns true, so only the
// first of any duplicate rows is used. False lets a caller try another table.
template <typename Group>
bool LoadKey(KeyLoaders<Group> keys, Group& group, const Text& key,
             const Text& value) {
  for (const auto& k : keys) {
    if (key == k.key) {
      k.store(group, value);
      return true;
    }
  }
  return false;
}

// Reads every entry of the file; `visit` gets the section too.
template <typename Visit>
bool ScanIfPresent(const Text& file, Visit visit) {
  // Whether the file exists decides the result, not whether anything was read. An existing file
  // with no known keys still returns true and leaves the defaults in place.
  if (!FileExists(file)) return false;
  SectionScan(file, visit);
  return true;
}

template <typename Group>
bool LoadGroup(const Text& file, Group& group, KeyLoaders<Group> keys,
               const char16_t* onlySection = nullptr) {
  return ScanIfPresent(file, [&](const Text& section, const Text& key, const Text& value) {
    // Without onlySection, a matching key from any section of the file reaches the one group.
    // Entries are stored as they are visited, so a key seen twice keeps the later value.
    if (onlySection && section != onlySection) return;
    LoadKey(keys, group, key, value);
  });
}

Text DocumentsFolder() {
  // A failed lookup gives an empty text, which AddBackslashIfRoom then leaves empty.
  return Bounded(platform::GetKnownFolder(platform::KnownFolder::Documents).value_or(Text()));
}

// As PathAddBackslashW does in the record's fixed buffer: an empty text, or one with no room
// left, stays as it is.
Text AddBackslashIfRoom(Text path) {
  // Example: a path of kTextCapacity - 2 characters gains the backslash, but one of kTextCapacity
  // - 1 characters does not, because size + 1 must stay below the capacity.
  if (!path.empty() && path.back() != u'\\' && path.size() + 1 < kTextCapacity) path += u'\\';
  return path;
}

void LoadBaseFileName(SaveSection& save, const Text& value) {
  // An empty value is skipped, so the [%DocName] default that LoadSaveIni seeds survives. Any
  // other value replaces the whole list through SetRecentString.
  if (!value.empty()) SetRecentString(save.basefilename, kTextCapacity, value);
}

// folder and basefilename go through functions rather than the templates because both fill
// RecentLists, not plain fields.
constexpr KeyLoader<SaveSection> kSaveKeys[] = {
    {u"folder", LoadFolder},
    {u"basefilename", LoadBaseFileName},
    {u"filenameindex", Converted<&SaveSection::filenameindex>},
    {u"filexistact", Converted<&SaveSection::filexistact>},
    {u"popupdialog", Converted<&SaveSection::popupdialog>},
};

void LoadFileFormat(ImageSection& image, const Text& value) {
  // The stored number is mapped through StoredToInternalFormat. WriteImageIni maps it back with
  // InternalToStoredFormat.
  image.fileformat = StoredToInternalFormat(ParseInt(value));
}

// color2bwthreshold, interleaved and jpgsubsampling keep only the low byte of the number read.
// interleaved and jpgsubsampling are read but not written by WriteImageIni.
constexpr KeyLoader<ImageSection> kImageKeys[] = {
    {u"fileformat", LoadFileFormat},
    {u"imagecolor", Converted<&ImageSection::imagecolor>},
    {u"compression", Converted<&ImageSection::compression>},
    {u"pagetype", Converted<&ImageSection::pagetype>},
    {u"rowsperstrip", Converted<&ImageSection::rowsperstrip>},
    {u"qfactor", Converted<&ImageSection::qfactor>},
    {u"color2bwthreshold", LowByte<&ImageSection::color2bwthreshold>},
    {u"interleaved", LowByte<&ImageSection::interleaved>},
    {u"jpgsubsampling", LowByte<&ImageSection::jpgsubsampling>},
};

// orientation, badfaxlines, cleanfaxdata, newsubfiletype, faxmode, t6options and invertphotometric
// are read here but are absent from WriteImageIni, so a save leaves their file values as they are.
constexpr KeyLoader<TiffFaxSection> kTiffFaxKeys[] = {
    {u"pagenumber", Converted<&TiffFaxSection::pagenumber>},
    {u"datetime", Converted<&TiffFaxSection::datetime>},
    {u"orientation", Converted<&TiffFaxSection::orientation>},
    {u"badfaxlines", Converted<&TiffFaxSection::badfaxlines>},
    {u"cleanfaxdata", Converted<&TiffFaxSection::cleanfaxdata>},
    {u"newsubfiletype", Converted<&TiffFaxSection::newsubfiletype>},
    {u"forcefaxdpi", Converted<&TiffFaxSection::forcefaxdpi>},
    {u"faxdpi", Converted<&TiffFaxSection::faxdpi>},
    {u"fillorder", Converted<&TiffFaxSection::fillorder>},
    {u"adjustwidth", Converted<&TiffFaxSection::adjustwidth>},
    {u"faxmode", Converted<&TiffFaxSection::faxmode>},
    {u"t4options", Converted<&TiffFaxSection::t4options>},
    {u"t6options", Converted<&TiffFaxSection::t6options>},
    {u"software", Copied<&TiffFaxSection::software>},
    {u"invertphotometric", Converted<&TiffFaxSection::invertphotometric>},
    {u"adjustheight", Converted<&TiffFaxSection::adjustheight>},
    {u"lineheight", Converted<&TiffFaxSection::lineheight>},
};

constexpr KeyLoader<LandscapeSection> kLandscapeKeys[] = {
    {u"autorotate", Converted<&LandscapeSection::autorotate>},
    {u"angle", Converted<&LandscapeSection::angle>},
};

// hideui becomes flags through LoadHideUi, and startsubdlgindex, zip and deletefiles keep low
// bytes. stsdialogpos is bounded by its own kDialogPosCapacity before it is trimmed.
constexpr KeyLoader<GeneralSection> kGeneralKeys[] = {
    {u"hidestsdialog", Converted<&GeneralSection::hidestsdialog>},
    {u"opacity", Converted<&GeneralSection::opacity>},
    {u"startdlgindex", Converted<&GeneralSection::startdlgindex>},
    {u"startsubdlgindex", LowByte<&GeneralSection::startsubdlgindex>},
    {u"tipdlg", Converted<&GeneralSection::tipdlg>},
    {u"sentinel", Converted<&GeneralSection::sentinel>},
    {u"sentinelfile", CopiedTrimmed<&GeneralSection::sentinelfile>},
    {u"startdocfilename", Converted<&GeneralSection::startdocfilename>},
    {u"qarixsrvresident", Converted<&GeneralSection::qarixsrvresident>},
    {u"zip", LowByte<&GeneralSection::zip>},
    {u"deletefiles", LowByte<&GeneralSection::deletefiles>},
    {u"stsdialogpos", CopiedTrimmed<&GeneralSection::stsdialogpos, kDialogPosCapacity>},
    {u"hideui", LoadHideUi},
};

// batchnumber, enablebatchlogfile and batchlogfile are loaded but not written by WriteAppIni.
constexpr KeyLoader<ApplicationSection> kAppKeys[] = {
    {u"name", Copied<&ApplicationSection::name, kAppTextCapacity>},
    {u"parameters", Copied<&ApplicationSection::parameters, kAppTextCapacity>},
    {u"enableapp", Converted<&ApplicationSection::enableapp>},
    {u"rundefaultapp", Converted<&ApplicationSection::rundefaultapp>},
    {u"waitappcompletion", Converted<&ApplicationSection::waitappcompletion>},
    {u"apptimeoutinterval", Converted<&ApplicationSection::apptimeoutinterval>},
    {u"batchnumber", Converted<&ApplicationSection::batchnumber>},
    {u"enablebatchlogfile", Converted<&ApplicationSection::enablebatchlogfile>},
    {u"batchlogfile", Copied<&ApplicationSection::batchlogfile>},
};

// regexmatchcase and regexglobal load here, but WriteDocunameIni writes only the first three keys.
constexpr KeyLoader<DocunameSection> kDocunameKeys[] = {
    {u"unwantedstrings", CopiedTrimmed<&DocunameSection::unwantedstrings>},
    {u"removepath", Converted<&DocunameSection::removepath>},
    {u"removestrings", Converted<&DocunameSection::removestrings>},
    {u"regexmatchcase", Converted<&DocunameSection::regexmatchcase>},
    {u"regexglobal", Converted<&DocunameSection::regexglobal>},
};

constexpr KeyLoader<TextSection> kTextKeys[] = {
    {u"file", Copied<&TextSection::file, kAppTextCapacity>},
    {u"suppressimage", Converted<&TextSection::suppressimage>},
    {u"enabletextout", Converted<&TextSection::enabletextout>},
    {u"appending", Converted<&TextSection::appending>},
    {u"prefixbom", Converted<&TextSection::prefixbom>},
    {u"encoding", Converted<&TextSection::encoding>},
    {u"linebreaks", Converted<&TextSection::linebreaks>},
    {u"formfeed", Converted<&TextSection::formfeed>},
};

constexpr KeyLoader<TrimSection> kTrimKeys[] = {
    {u"enable", Converted<&TrimSection::enable>}, {u"left", Converted<&TrimSection::left>},
    {u"right", Converted<&TrimSection::right>},   {u"top", Converted<&TrimSection::top>},
    {u"bottom", Converted<&TrimSection::bottom>},
};

// horizontal and vertical are the only real-valued keys, and WriteAdvImageIni writes them back
// with WriteIniFloat.
constexpr KeyLoader<ScaleSection> kScaleKeys[] = {
    {u"enable", Converted<&ScaleSection::enable>},
    {u"type", Converted<&ScaleSection::type>},
    {u"horizontal", Real<&ScaleSection::horizontal>},
    {u"vertical", Real<&ScaleSection::vertical>},
};

constexpr KeyLoader<CropSection> kCropKeys[] = {
    {u"enable", Converted<&CropSection::enable>}, {u"originx", Converted<&CropSection::originx>},
    {u"originy", Converted<&CropSection::originy>}, {u"dimx", Converted<&CropSection::dimx>},
    {u"dimy", Converted<&CropSection::dimy>},     {u"unit", Converted<&CropSection::unit>},
};

// Shared by [invert] and [transpose], whose groups are both SwitchSection, so LoadKey deduces the
// same Group for either.
constexpr KeyLoader<SwitchSection> kSwitchKeys[] = {
    {u"enable", Converted<&SwitchSection::enable>},
};

constexpr KeyLoader<RotateSection> kRotateKeys[] = {
    {u"enable", Converted<&RotateSection::enable>},
    {u"angle", Converted<&RotateSection::angle>},
};

constexpr KeyLoader<FlipSection> kFlipKeys[] = {
    {u"enable", Converted<&FlipSection::enable>},
    {u"type", Converted<&FlipSection::type>},
};

constexpr KeyLoader<PaperSection> kPaperKeys[] = {
    {u"unit", Converted<&PaperSection::unit>},
};

constexpr KeyLoader<EventSection> kEventKeys[] = {
    {u"enable", Converted<&EventSection::enable>},
    {u"startdoc", Copied<&EventSection::startdoc>},
    {u"enddoc", Copied<&EventSection::enddoc>},
    {u"startpage", Copied<&EventSection::startpage>},
    {u"endpage", Copied<&EventSection::endpage>},
    {u"cancelprint", Copied<&EventSection::cancelprint>},
};

constexpr KeyLoader<MessageSection> kMessageKeys[] = {
    {u"enable", Converted<&MessageSection::enable>},
    {u"msgpost", Converted<&MessageSection::msgpost>},
    {u"msgtype", Converted<&MessageSection::msgtype>},
    {u"apptitle", Copied<&MessageSection::apptitle>},
    {u"msgname", Copied<&MessageSection::msgname>},
};

// The flag is zeroed first, so a missing file reads as disabled. Otherwise only the section's
// enable key is read, with 0 passed as the value used when it is absent.
bool LoadEnableFlag(const Text& file, const char16_t* section, std::uint32_t& flag) {
  flag = 0;
  if (!FileExists(file)) return false;
  flag = ReadIniUnsigned(file, section, u"enable", 0);
  return true;
}

}  // namespace

void LoadFolder(SaveSection& save, const Text& value) {
  const Text folder = value.size() >= 2 ? Bounded(value) : DocumentsFolder();
  SetRecentString(save.folder, kTextCapacity, AddBackslashIfRoom(folder));
}

// A present hideui names the parts to hide; one that is empty hides nothing.
void LoadHideUi(GeneralSection& general, const Text& value) {
  // Cleared first, so each hideui entry visited replaces the flags of an earlier one instead of
  // adding to them.
  general.hideui = 0;
  if (value.empty()) return;
  static constexpr struct {
    const char16_t* word;
    std::uint32_t flag;
  } kWords[] = {{u"save", kHideSave},
                {u"image", kHideImage},
                {u"settings", kHideSettings},
                {u"proginfo", kHideProgInfo}};
  for (const auto& w : kWords) {
    // A substring match without regard to case, so "Save,Image" sets two flags and so does
    // "imagesave". Other words set nothing.
    if (ContainsNoCase(value, w.word)) general.hideui |= w.flag;
  }
}

bool LoadSaveIni(const Text& file, PrinterSettings& settings) {
  // The factory file is restored before the defaults are set and the file is read, so the restored
  // file is what LoadGroup reads and what the existence result reports.
  RestoreDefaultIni(file);
  SaveSection& save = settings.save;
  save = SaveSection{};
  // Both lists are seeded before reading, because LoadBaseFileName skips empty values and
  // LoadFolder replaces a short one. A file without these keys therefore keeps the Documents
  // folder and [%DocName].
  SetRecentString(save.folder, kTextCapacity, AddBackslashIfRoom(DocumentsFolder()));
  SetRecentString(save.basefilename, kTextCapacity, u"[%DocName]");
  return LoadGroup(file, save, std::span(kSaveKeys));
}

bool LoadImageIni(const Text& file, PrinterSettings& settings) {
  RestoreDefaultIni(file);
  settings.image = ImageSection{};
  settings.tiffFax = TiffFaxSection{};
  // A key in [tiff-fax] goes to tiffFax when that table has it. Every other key, from any section,
  // is tried against the image table, so image keys are accepted outside [image] too.
  return ScanIfPresent(file, [&](const Text& section, const Text& key, const Text& value) {
    if (section == u"tiff-fax" && LoadKey(std::span(kTiffFaxKeys), settings.tiffFax, key, value))
      return;
    LoadKey(std::span(kImageKeys), settings.image, key, value);
  });
}

bool LoadOrientationIni(const Text& file, PrinterSettings& settings) {
  RestoreDefaultIni(file);
  settings.landscape = LandscapeSection{};
  return LoadGroup(file, settings.landscape, std::span(kLandscapeKeys));
}

bool LoadGeneralIni(const Text& file, PrinterSettings& settings) {
  RestoreDefaultIni(file);
  settings.general = GeneralSection{};
  return LoadGroup(file, settings.general, std::span(kGeneralKeys));
}

bool LoadAppIni(const Text& file, PrinterSettings& settings) {
  RestoreDefaultIni(file);
  settings.application = ApplicationSection{};
  return LoadGroup(file, settings.application, std::span(kAppKeys));
}

bool LoadDocunameIni(const Text& file, PrinterSettings& settings) {
  RestoreDefaultIni(file);
  settings.docuname = DocunameSection{};
  return LoadGroup(file, settings.docuname, std::span(kDocunameKeys));
}

bool LoadTextIni(const Text& file, PrinterSettings& settings) {
  RestoreDefaultIni(file);
  settings.text = TextSection{};
  return LoadGroup(file, settings.text, std::span(kTextKeys));
}

// Here the section decides: [scale] enable and [crop] enable are different settings.
bool LoadAdvImageIni(const Text& file, PrinterSettings& settings) {
  // All seven groups are reset, so a group whose section is missing keeps its defaults. Entries in
  // sections other than the seven listed are ignored.
  RestoreDefaultIni(file);
  PrinterSettings& s = settings;
  s.trim = {};
  s.scale = {};
  s.crop = {};
  s.invert = {};
  s.transpose = {};
  s.rotate = {};
  s.flip = {};
  return ScanIfPresent(file, [&](const Text& section, const Text& key, const Text& value) {
    if (section == u"trim") LoadKey(std::span(kTrimKeys), s.trim, key, value);
    else if (section == u"scale") LoadKey(std::span(kScaleKeys), s.scale, key, value);
    else if (section == u"crop") LoadKey(std::span(kCropKeys), s.crop, key, value);
    else if (section == u"invert") LoadKey(std::span(kSwitchKeys), s.invert, key, value);
    else if (section == u"transpose") LoadKey(std::span(kSwitchKeys), s.transpose, key, value);
    else if (section == u"rotate") LoadKey(std::span(kRotateKeys), s.rotate, key, value);
    else if (section == u"flip") LoadKey(std::span(kFlipKeys), s.flip, key, value);
  });
}

bool LoadPaperIni(const Text& file, PrinterSettings& settings) {
  // Unlike the loaders above, this one restores no factory file, so a missing paper file leaves
  // unit at its default and returns false.
  settings.paper = PaperSection{};
  return LoadGroup(file, settings.paper, std::span(kPaperKeys));
}

// The watermark, email and redirection files each supply only their enable key, and each is stored
// outside the section groups.
bool LoadWatermarkEnable(const Text& file, PrinterSettings& settings) {
  return LoadEnableFlag(file, u"watermark", settings.watermarkEnable);
}

bool LoadEmailEnable(const Text& file, PrinterSettings& settings) {
  return LoadEnableFlag(file, u"email", settings.emailEnable);
}

bool LoadRedirectionEnable(const Text& file, PrinterSettings& settings) {
  return LoadEnableFlag(file, u"printerredirection", settings.redirectionEnable);
}

bool LoadEventIni(const Text& file, PrinterSettings& settings) {
  settings.event = EventSection{};
  // Restricted to [event], so enable or any event name found in another section of this file is
  // not read.
  return LoadGroup(file, settings.event, std::span(kEventKeys), u"event");
}

bool LoadMessageIni(const Text& file, PrinterSettings& settings) {
  settings.message = MessageSection{};
  // Restricted to [message] in the same way as the event loader.
  return LoadGroup(file, settings.message, std::span(kMessageKeys), u"message");
}

}  // namespace qarix
