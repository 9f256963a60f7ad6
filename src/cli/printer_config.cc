/*
 * Loads a printer's whole configuration into one PrinterConfig and stores only what differs
 * between that loaded copy and a changed copy. A caller keeps the loaded copy as `before`, changes
 * another copy, settles its record, then stores. Storing walks the parts in a fixed order: record
 * files, event and message files, delivery files, sentinel template, description, device modes.
 * Each file is named in the UndoLog before its first write, and storing stops at the first
 * failure, so the caller can put back whatever was already written.
 */
#include "cli/printer_config.h"

#include "base/paths.h"
#include "base/text.h"
#include "cli/settings_keys.h"
#include "delivery/email_body.h"
#include "gpd/generator.h"
#include "settings/encoded_text_file.h"
#include "settings/locations.h"
#include "settings/sentinel_template.h"
#include "settings/settings_files.h"
#include "settings/undo_log.h"
#include "spooler/devmode.h"
#include "spooler/printer_identity.h"

namespace qarix {

namespace {

// The whole body: the report's reader keeps only what it shows.
Text WholeText(const Text& path) {
  EncodedTextFile file;
  // An empty path, a missing file and an unreadable file all give empty text, so they look the
  // same as an empty file.
  if (path.empty() || !FileExists(path) || !ReadEncodedTextFile(path, file)) return {};
  return file.text;
}

// One file's new contents, its path named in the undo log before anything is written.
bool Commit(UndoLog& undo, const IniBatch& batch) {
  // The && order means that if the undo log cannot take the file, CommitIni never runs, so no file
  // is written that could not be put back.
  return undo.RememberFile(batch.file) && CommitIni(batch);
}

// The record's files, each with the keys the save writes, plus those a keyword run writes
// at once into the same file (general.ini's hideui and stsdialogpos).
bool StoreRecordFiles(const PrinterConfig& before, const PrinterConfig& after, UndoLog& undo) {
  const PrinterSettings& was = before.settings;
  const PrinterSettings& now = after.settings;
  for (const SettingsFile& file : SettingsFiles()) {
    // Files without a writer, and files whose settings `same` finds unchanged, are neither written
    // nor named in the undo log.
    if (!file.write || file.same(was, now)) continue;
    IniBatch batch{GetConfigFilePath(after.printer, file.name), platform::NewFileEncoding::Utf16Le,
                   {}};
    file.write(batch, now);
    // The two general.ini keys go into the same batch, so general.ini is still committed once.
    if (TextView(file.name) == u"general.ini") {
      if (was.general.hideui != now.general.hideui)
        WriteIniString(batch, u"general", u"hideui", TrimBlanks(HideUiWords(now.general.hideui)));
      if (was.general.stsdialogpos != now.general.stsdialogpos)
        WriteIniString(batch, u"general", u"stsdialogpos", now.general.stsdialogpos);
    }
    // A failed commit returns at once; files committed earlier stay written and remain in the undo
    // log.
    if (!Commit(undo, batch)) return false;
  }
  return true;
}

// event.ini and message.ini: only the keys that changed, as their keywords write them.
bool StoreEventAndMessage(const PrinterConfig& before, const PrinterConfig& after,
                          UndoLog& undo) {
  const EventSection& e0 = before.settings.event;
  const EventSection& e = after.settings.event;
  // The batch is always built but committed only if it gathered a write.
  IniBatch events{GetConfigFilePath(after.printer, u"event.ini"),
                  platform::NewFileEncoding::Utf16Le, {}};
  if (e0.enable != e.enable) WriteIniInt(events, u"event", u"enable", e.enable);
  // Pointers to members let one loop compare and write all five text keys.
  const std::pair<const char16_t*, Text EventSection::*> texts[] = {
      {u"startdoc", &EventSection::startdoc},   {u"enddoc", &EventSection::enddoc},
      {u"startpage", &EventSection::startpage}, {u"endpage", &EventSection::endpage},
      {u"cancelprint", &EventSection::cancelprint}};
  for (const auto& [key, field] : texts)
    if (e0.*field != e.*field) WriteIniString(events, u"event", key, e.*field);

  const MessageSection& m0 = before.settings.message;
  const MessageSection& m = after.settings.message;
  IniBatch messages{GetConfigFilePath(after.printer, u"message.ini"),
                    platform::NewFileEncoding::Utf16Le, {}};
  const std::pair<const char16_t*, std::uint32_t MessageSection::*> numbers[] = {
      {u"enable", &MessageSection::enable},
      {u"msgpost", &MessageSection::msgpost},
      {u"msgtype", &MessageSection::msgtype}};
  for (const auto& [key, field] : numbers)
    if (m0.*field != m.*field)
      WriteIniInt(messages, u"message", key, static_cast<std::int32_t>(m.*field));
  if (m0.apptitle != m.apptitle) WriteIniString(messages, u"message", u"apptitle", m.apptitle);
  if (m0.msgname != m.msgname) WriteIniString(messages, u"message", u"msgname", m.msgname);

  // An empty batch is skipped, so an unchanged file is neither touched nor named in the undo log;
  // if event.ini fails, message.ini is never committed.
  return (events.writes.empty() || Commit(undo, events)) &&
         (messages.writes.empty() || Commit(undo, messages));
}

// watermark.ini and printerredirection.ini hold their master switch beside their entries.
bool StoreDeliveryFiles(const PrinterConfig& before, const PrinterConfig& after, UndoLog& undo) {
  const PrinterSettings& was = before.settings;
  const PrinterSettings& now = after.settings;
  // The master switch lives in the same file as the entries, so a change to either rewrites the
  // entries and adds the switch to the batch.
  if (before.watermarks != after.watermarks || was.watermarkEnable != now.watermarkEnable) {
    IniBatch batch = WatermarkBatch(after.printer, after.watermarks);
    WriteIniInt(batch, u"watermark", u"enable", static_cast<std::int32_t>(now.watermarkEnable));
    if (!Commit(undo, batch)) return false;
  }
  if (before.redirection != after.redirection || was.redirectionEnable != now.redirectionEnable) {
    IniBatch batch = RedirectionBatch(after.printer, after.redirection);
    WriteIniInt(batch, u"printerredirection", u"enable",
                static_cast<std::int32_t>(now.redirectionEnable));
    if (!Commit(undo, batch)) return false;
  }
  // Email settings and body go through their own writers, each named in the undo log first.
  if (before.email != after.email) {
    if (!undo.RememberFile(GetConfigFilePath(after.printer, u"email.ini")) ||
        !SaveEmailSettings(after.printer, after.email))
      return false;
  }
  if (before.emailBody != after.emailBody) {
    if (!undo.RememberFile(GetConfigFilePath(after.printer, u"emailbody.txt")) ||
        !WriteEmailBody(after.printer, after.emailBody))
      return false;
  }
  return true;
}

bool StoreSentinelTemplate(const PrinterConfig& before, const PrinterConfig& after,
                           UndoLog& undo) {
  if (before.sentinelTemplate == after.sentinelTemplate) return true;
  return undo.RememberFile(GetSentinelTemplatePath(after.printer)) &&
         WriteSentinelTemplate(after.printer, after.sentinelTemplate);
}

bool StoreDescription(const PrinterConfig& before, const PrinterConfig& after, UndoLog& undo) {
  // Compares the optional bytes; two absent descriptions count as equal.
  if (before.gpd == after.gpd) return true;
  // Bytes read at load go to the undo log directly, without reading the file again; otherwise the
  // file is named now, and a failure stops the store.
  if (before.gpdAsRead) {
    undo.RememberBytes(after.gpdPath, *before.gpdAsRead);
  } else if (!undo.RememberFile(after.gpdPath)) {
    return false;
  }
  // The description is regenerated from the staged restrictions in gpdChange, not written from
  // after.gpd.
  return GenerateGPDFile(after.gpdChange);
}

bool StoreDevModes(const PrinterConfig& before, const PrinterConfig& after, UndoLog& undo) {
  for (int level : {8, 9}) {
    const auto& devMode = DevModeOf(after, level);
    // A level with no device mode in `after` is skipped, so it is neither written nor cleared.
    if (!devMode || DevModeOf(before, level) == devMode) continue;
    if (!undo.RememberDevMode(after.printer, level) ||
        !WritePrinterDevMode(after.printer, level, *devMode))
      return false;
  }
  return true;
}

}  // namespace

// A part whose load fails keeps its default value instead of failing the whole load.
PrinterConfig LoadPrinterConfig(const Text& printer) {
  PrinterConfig config;
  config.printer = printer;
  LoadPrinterSettings(printer, config.settings);
  if (auto email = LoadEmailSettings(printer)) config.email = std::move(*email);
  config.emailBody = WholeText(GetConfigFilePath(printer, u"emailbody.txt"));
  config.sentinelTemplate = ReadSentinelTemplate(printer).value_or(Text());
  if (auto watermarks = LoadWatermarkSettings(printer)) config.watermarks = std::move(*watermarks);
  if (auto redirection = LoadRedirectionSettings(printer))
    config.redirection = std::move(*redirection);
  for (int level : {8, 9}) DevModeOf(config, level) = ReadPrinterDevMode(printer, level);
  // The result is ignored; only the path it fills is used, and an empty path means no description
  // is read.
  IsProductPrinter(printer, &config.gpdPath);
  if (!config.gpdPath.empty()) config.gpdAsRead = platform::ReadWholeFile(config.gpdPath);
  // gpd starts equal to what was read, so StoreDescription sees no change until a stager alters
  // gpd.
  config.gpd = config.gpdAsRead;
  return config;
}

void SettleStagedConfig(PrinterConfig& config) {
  // What the next load will make of the folder, so that what is read back is that.
  LoadFolder(config.settings.save, config.settings.save.folder.First());
  NormalizeSettings(config.settings);
}

bool StorePrinterConfig(const PrinterConfig& before, const PrinterConfig& after, UndoLog& undo) {
  // The && chain keeps the fixed order and stops at the first part that fails.
  return StoreRecordFiles(before, after, undo) && StoreEventAndMessage(before, after, undo) &&
         StoreDeliveryFiles(before, after, undo) && StoreSentinelTemplate(before, after, undo) &&
         StoreDescription(before, after, undo) && StoreDevModes(before, after, undo);
}

}  // namespace qarix
