#include "settings/printer_settings.h"

#include "base/paths.h"
#include "settings/locations.h"
#include "settings/settings_files.h"
#include "settings/undo_log.h"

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

// Saving order, the product's dialogs' own. orientation.ini is rewritten on every save, as
// the dialogs do.
constexpr const char16_t* kSavingOrder[] = {u"save.ini",     u"image.ini",       u"general.ini",
                                            u"app.ini",      u"text.ini",        u"docuname.ini",
                                            u"advimage.ini", u"orientation.ini", u"paper.ini"};
constexpr TextView kAlwaysWritten = u"orientation.ini";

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

// A failure that left no reason of its own still names the file.
void EnsureReason(TextView operation, const Text& path, std::size_t i, TextView reason) {
  if (!platform::LastFailure())
    platform::RecordFailure(operation, path.empty() ? Text(kFiles[i].name) : path, reason);
}

bool Store(const PrinterSettings& settings, std::size_t i, const Text& path) {
  IniBatch batch{path, platform::NewFileEncoding::Utf16Le, {}};
  kFiles[i].write(batch, settings);
  platform::ClearLastFailure();
  if (CommitIni(batch)) return true;
  EnsureReason(u"write", path, i, u"the file could not be written");
  return false;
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

SaveOutcome SavePrinterChange(const Text& printer, PrinterSettings& settings,
                              const PrinterSettings& before) {
  NormalizeSettings(settings);
  settings.size = sizeof(PrinterSettings);
  settings.signature = kPrinterSettingsSignature;
  const LoadedFiles* loaded =
      settings.loaded && settings.loaded->printer == printer ? settings.loaded.get() : nullptr;
  const auto touched = [&](std::size_t i) { return !kFiles[i].same(settings, before); };

  // The change's own files first, so that its outcome is known before anything else is
  // written; when one cannot be written, those already replaced get their old bytes back
  // and the change is not made at all.
  SaveOutcome outcome;
  UndoLog undo;
  for (const char16_t* name : kSavingOrder) {
    const std::size_t i = IndexOf(FindSettingsFile(name));
    const Text path = PathOf(printer, loaded, i);
    if (!touched(i) || (name != kAlwaysWritten && FileHolds(settings, loaded, i, path))) continue;
    platform::ClearLastFailure();
    const bool remembered = undo.RememberFile(path);
    if (!remembered) EnsureReason(u"read", path, i, u"the file could not be read");
    if (!remembered || !Store(settings, i, path)) {
      undo.Restore();
      outcome.changeStored = false;
      return outcome;
    }
  }
  undo.Forget();

  // Then what the load corrected in the other files. The change stands whether or not
  // these can be written; orientation.ini that already held the record's values loses
  // nothing when it cannot be rewritten.
  for (const char16_t* name : kSavingOrder) {
    const std::size_t i = IndexOf(FindSettingsFile(name));
    if (touched(i)) continue;
    const Text path = PathOf(printer, loaded, i);
    const bool held = FileHolds(settings, loaded, i, path);
    if (held && name != kAlwaysWritten) continue;
    if (!Store(settings, i, path) && !held)
      outcome.notWritten.push_back({path, *platform::LastFailure()});
  }
  return outcome;
}

bool SavePrinterSettings(const Text& printer, PrinterSettings& settings) {
  const SaveOutcome outcome = SavePrinterChange(printer, settings, settings);
  return outcome.changeStored && outcome.notWritten.empty();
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
