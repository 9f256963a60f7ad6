#include "settings/printer_settings.h"

#include "settings/locations.h"
#include "settings/settings_files.h"

namespace qarix {
namespace {

bool SameSave(const PrinterSettings& a, const PrinterSettings& b) { return a.save == b.save; }
bool SameImage(const PrinterSettings& a, const PrinterSettings& b) {
  return a.image == b.image && a.tiffFax == b.tiffFax;
}
bool SameOrientation(const PrinterSettings& a, const PrinterSettings& b) {
  return a.landscape == b.landscape;
}
bool SameGeneral(const PrinterSettings& a, const PrinterSettings& b) {
  return a.general == b.general;
}
bool SameApp(const PrinterSettings& a, const PrinterSettings& b) {
  return a.application == b.application;
}
bool SameDocuname(const PrinterSettings& a, const PrinterSettings& b) {
  return a.docuname == b.docuname;
}
bool SameText(const PrinterSettings& a, const PrinterSettings& b) { return a.text == b.text; }
bool SameAdvImage(const PrinterSettings& a, const PrinterSettings& b) {
  return a.trim == b.trim && a.scale == b.scale && a.crop == b.crop && a.invert == b.invert &&
         a.transpose == b.transpose && a.rotate == b.rotate && a.flip == b.flip;
}
bool SamePaper(const PrinterSettings& a, const PrinterSettings& b) { return a.paper == b.paper; }

// Loading order. Watermark, e-mail and redirection are kept by their own records; only their
// enable flags live here.
const std::array<SettingsFile, kSettingsFileCount> kFiles = {{
    {u"save.ini", LoadSaveIni, true, WriteSaveIni, SameSave},
    {u"image.ini", LoadImageIni, true, WriteImageIni, SameImage},
    {u"orientation.ini", LoadOrientationIni, true, WriteOrientationIni, SameOrientation},
    {u"general.ini", LoadGeneralIni, true, WriteGeneralIni, SameGeneral},
    {u"app.ini", LoadAppIni, true, WriteAppIni, SameApp},
    {u"docuname.ini", LoadDocunameIni, true, WriteDocunameIni, SameDocuname},
    {u"text.ini", LoadTextIni, true, WriteTextIni, SameText},
    {u"advimage.ini", LoadAdvImageIni, true, WriteAdvImageIni, SameAdvImage},
    {u"paper.ini", LoadPaperIni, true, WritePaperIni, SamePaper},
    {u"watermark.ini", LoadWatermarkEnable, true, nullptr, nullptr},
    {u"email.ini", LoadEmailEnable, true, nullptr, nullptr},
    {u"printerredirection.ini", LoadRedirectionEnable, true, nullptr, nullptr},
    {u"event.ini", LoadEventIni, false, nullptr, nullptr},
    {u"message.ini", LoadMessageIni, false, nullptr, nullptr},
}};

// Saving order; orientation.ini is written apart, always.
constexpr const char16_t* kSavedFiles[] = {u"save.ini", u"image.ini",    u"general.ini",
                                           u"app.ini",  u"text.ini",     u"docuname.ini",
                                           u"advimage.ini"};
constexpr const char16_t* kSavedAfterOrientation = u"paper.ini";

std::size_t IndexOf(const SettingsFile* file) {
  return static_cast<std::size_t>(file - kFiles.data());
}

Text PathOf(const Text& printer, const LoadedFiles* loaded, std::size_t i) {
  if (loaded) return loaded->paths[i];
  return GetConfigFilePath(printer, kFiles[i].name);
}

// Whether the file already holds what the record would write. A file loaded by this run
// is compared with what its loader read then; any other is read again.
bool FileHolds(const PrinterSettings& settings, const LoadedFiles* loaded, std::size_t i,
               const Text& path) {
  if (!FileExists(path)) return false;
  const SettingsFile& file = kFiles[i];
  if (loaded && loaded->existed[i]) return file.same(settings, loaded->asRead);
  PrinterSettings reread = settings;
  file.load(path, reread);
  return file.same(settings, reread);
}

bool Store(const PrinterSettings& settings, std::size_t i, const Text& path) {
  IniBatch batch{path, platform::NewFileEncoding::Utf16Le, {}};
  kFiles[i].write(batch, settings);
  return CommitIni(batch);
}

Text ConfigFile(const Text& printer, const char16_t* name) {
  return GetConfigFilePath(printer, name);
}

}  // namespace

const std::array<SettingsFile, kSettingsFileCount>& SettingsFiles() { return kFiles; }

const SettingsFile* FindSettingsFile(TextView name) {
  for (const auto& f : kFiles) {
    if (name == f.name) return &f;
  }
  return nullptr;
}

void LoadPrinterSettings(const Text& printer, PrinterSettings& settings) {
  settings = PrinterSettings{};
  auto loaded = std::make_shared<LoadedFiles>();
  loaded->printer = printer;
  // All fourteen files share one folder: finding it once spares the registry and the
  // install folder's configure.ini thirteen further look-ups.
  const Text first = GetConfigFilePath(printer, kFiles[0].name);
  const Text folder = first.empty() ? Text() : ParentDirectory(first) + u"\\";
  for (std::size_t i = 0; i < kFiles.size(); ++i) {
    const SettingsFile& file = kFiles[i];
    const Text path = folder.empty() ? Text() : folder + file.name;
    loaded->paths[i] = path;
    if (file.releaseReadOnly) ReleaseReadOnly(path);
    loaded->existed[i] = file.load(path, settings);
  }
  loaded->asRead = settings;
  // With every part of the dialog hidden, the user cannot be asked where to save.
  if (settings.general.hideui == kHideAll) settings.save.popupdialog = 2;
  NormalizeSettings(settings);
  settings.loaded = std::move(loaded);
}

bool SavePrinterSettings(const Text& printer, PrinterSettings& settings) {
  NormalizeSettings(settings);
  settings.size = sizeof(PrinterSettings);
  settings.signature = kPrinterSettingsSignature;
  const LoadedFiles* loaded =
      settings.loaded && settings.loaded->printer == printer ? settings.loaded.get() : nullptr;

  bool stored = true;
  const auto save = [&](const char16_t* name) {
    const std::size_t i = IndexOf(FindSettingsFile(name));
    const Text path = PathOf(printer, loaded, i);
    if (!FileHolds(settings, loaded, i, path)) stored = Store(settings, i, path) && stored;
  };
  for (const char16_t* name : kSavedFiles) save(name);

  // orientation.ini is rewritten on every save, as the product's dialogs do. When it
  // already held the record's values, failing to rewrite it loses nothing.
  const std::size_t orientation = IndexOf(FindSettingsFile(u"orientation.ini"));
  const Text orientationPath = PathOf(printer, loaded, orientation);
  const bool orientationHeld = FileHolds(settings, loaded, orientation, orientationPath);
  if (!Store(settings, orientation, orientationPath) && !orientationHeld) stored = false;

  save(kSavedAfterOrientation);
  return stored;
}

bool WriteWatermarkEnable(const Text& printer, const PrinterSettings& settings) {
  return WriteIniIntNow(ConfigFile(printer, u"watermark.ini"), u"watermark", u"enable",
                        static_cast<std::int32_t>(settings.watermarkEnable));
}

bool WriteRedirectionEnable(const Text& printer, const PrinterSettings& settings) {
  return WriteIniIntNow(ConfigFile(printer, u"printerredirection.ini"), u"printerredirection",
                        u"enable", static_cast<std::int32_t>(settings.redirectionEnable));
}

bool WriteHideUi(const Text& printer, const Text& value) {
  return WriteIniStringNow(ConfigFile(printer, u"general.ini"), u"general", u"hideui", value);
}

bool WriteStatusDialogPos(const Text& printer, const Text& value) {
  return WriteIniStringNow(ConfigFile(printer, u"general.ini"), u"general", u"stsdialogpos",
                           value);
}

Text GetSentinelTemplatePath(const Text& printer) {
  return GetConfigFilePath(printer, u"sentineltemplate.txt");
}

}  // namespace qarix
