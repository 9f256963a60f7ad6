/*
 * Applies or checks a file of settings against one printer. RunImport first has ReadWanted read
 * the whole file and resolve every keyword, refusing unknown or repeated ones before anything is
 * staged. With check the values are staged into a copy of the loaded configuration and Check
 * counts the differences; otherwise Apply takes the printer's lock, and the GPD file's when a gpd.
 * key is wanted, then loads, stages, finds every setting that differs and stores them under an
 * undo log. Staging follows the keyword table's order, not the file's.
 */
#include "cli/import_command.h"

#include <algorithm>

#include "base/text.h"
#include "cli/failure_report.h"
#include "cli/import_reader.h"
#include "cli/print_line.h"
#include "cli/printer_lock.h"
#include "cli/recent_printer.h"
#include "cli/setting_values.h"
#include "diag/debug_message.h"
#include "gpd/gpd_lock.h"
#include "settings/undo_log.h"
#include "spooler/printer_identity.h"

namespace qarix {

namespace {

// Larger than any configuration could need; a larger file is refused, not read.
constexpr std::uint64_t kMaxImportBytes = 16 * 1024 * 1024;

// A resolved setting, its value text and the pair it came from, kept so that messages can point
// back at the file.
struct Wanted {
  Setting setting;
  Text value;
  ImportPair from;
};

// "FILE:LINE: ", "FILE:KEYWORD: " or "FILE: ".
Text Where(const Text& source, std::size_t line, const Text& keyword) {
  if (line) return Format(u"%s:%d: ", {source, static_cast<long long>(line)});
  if (!keyword.empty()) return source + u":" + keyword + u": ";
  return source + u": ";
}

std::optional<Bytes> ReadSource(const Text& source) {
  // Standard input is read with no size check.
  if (source == u"-") return platform::ReadStdin();
  const auto info = platform::GetFileInfo(source);
  // A path is measured only when its information can be had and it is not a directory; otherwise
  // it goes straight to ReadWholeFile.
  if (info && !info->directory && info->size > kMaxImportBytes) {
    platform::RecordFailure(u"read", source, u"file too large");
    return std::nullopt;
  }
  return platform::ReadWholeFile(source);
}

// The file's pairs as settings, in the order of the keyword table (so that a watermark's
// type is staged before its colour, as the keywords' meanings expect). Empty, with every
// problem printed, when the file cannot be applied.
std::optional<std::vector<Wanted>> ReadWanted(const Text& source) {
  // Cleared so that FailureReason tells of this read only, else falls back to "cannot be read".
  platform::ClearLastFailure();
  const auto bytes = ReadSource(source);
  if (!bytes) {
    PrintError(Where(source, 0, {}) + FailureReason(u"cannot be read"));
    return std::nullopt;
  }
  const ImportFile file = ReadImportFile(*bytes);
  bool valid = file.problems.empty();
  // The reader's problems are printed but the pairs are still resolved, so one run lists every
  // problem of the file.
  for (const ImportProblem& p : file.problems) PrintError(Where(source, p.line, p.keyword) + p.reason);
  std::vector<Wanted> wanted;
  for (const ImportPair& pair : file.pairs) {
    const Text where = Where(source, pair.line, pair.keyword);
    const auto setting = FindSetting(pair.keyword);
    if (!setting) {
      PrintError(where + u"unknown keyword: " + pair.keyword);
      valid = false;
      continue;
    }
    // Duplicates are found by the resolved Setting, not by the keyword text, so two spellings of
    // one setting are refused as well.
    const auto same = std::find_if(wanted.begin(), wanted.end(),
                                   [&](const Wanted& w) { return w.setting == *setting; });
    if (same != wanted.end()) {
      PrintError(where + setting->Keyword() + u" given twice");
      valid = false;
      continue;
    }
    wanted.push_back({*setting, pair.value, pair});
  }
  if (!valid) return std::nullopt;
  // The key is the row's place in the table, then the slot: watermark_1.type and watermark_2.type
  // (one row, slots 0 and 1) both sort before any watermark_N.enable.
  const auto position = [](const Wanted& w) {
    return std::make_pair(w.setting.row - KeywordTable().data(), w.setting.index);
  };
  std::stable_sort(wanted.begin(), wanted.end(),
                   [&](const Wanted& a, const Wanted& b) { return position(a) < position(b); });
  return wanted;
}

// Every value staged into `config`; false, with each refusal printed, when any is refused.
bool Stage(const Text& source, const std::vector<Wanted>& wanted, PrinterConfig& config) {
  bool staged = true;
  // Staging goes on after a refusal so that every refused value is printed.
  for (const Wanted& w : wanted) {
    if (w.setting.row->stage(config, w.setting.index, w.value)) continue;
    // The secret row's value is never echoed; kSecretShown stands in its place.
    const Text shown = w.setting.row->secret ? Text(kSecretShown) : w.value;
    PrintError(Where(source, w.from.line, w.from.keyword) + u"value refused: " +
               w.setting.Keyword() + u"=" + shown);
    staged = false;
  }
  SettleStagedConfig(config);
  return staged;
}

Text Shown(const Setting& s, const PrinterConfig& config) {
  return s.row->secret ? Text(kSecretShown) : s.Read(config).value_or(Text());
}

// Only the wanted settings are compared. With 5 wanted and 2 differing it prints "2 differ, 3
// equal" and returns 3; silent drops the lines but not the exit code.
int Check(const std::vector<Wanted>& wanted, const PrinterConfig& now,
          const PrinterConfig& want, bool silent) {
  long long differ = 0;
  for (const Wanted& w : wanted) {
    if (!SettingDiffers(w.setting, now, want)) continue;
    ++differ;
    if (silent) continue;
    // For the secret row only the keyword is printed, never its values.
    if (w.setting.row->secret) {
      PrintLine(u"Differs: key=" + w.setting.Keyword());
    } else {
      PrintLine(Format(u"Differs: key=%s, current=%s, wanted=%s",
                       {w.setting.Keyword(), Shown(w.setting, now), Shown(w.setting, want)}));
    }
  }
  const long long equal = static_cast<long long>(wanted.size()) - differ;
  if (!silent) PrintLine(Format(u"%d differ, %d equal", {differ, equal}));
  return differ ? 3 : 0;
}

int Apply(const Text& printer, const Text& source, const std::vector<Wanted>& wanted,
          bool silent) {
  // Changes of the printer, and of a GPD file that other printers may share, take turns
  // from the load to the last write.
  const platform::HeldLock printerLock = LockPrinterSettings(printer);
  platform::HeldLock gpdLock;
  // The GPD lock is sought only when some wanted keyword starts with "gpd.". If the printer is
  // then not one of the product's or gives no GPD path, gpdLock stays empty and the import fails
  // below.
  const bool restricts = std::any_of(wanted.begin(), wanted.end(), [](const Wanted& w) {
    return Text(w.setting.row->keyword).starts_with(u"gpd.");
  });
  Text gpdPath;
  if (restricts && IsProductPrinter(printer, &gpdPath) && !gpdPath.empty())
    gpdLock = LockGpdFile(gpdPath);
  if (!printerLock || (restricts && !gpdLock)) {
    if (!silent) PrintLine(u"Failed");
    PrintError(FailureReason(u"cannot lock the printer's settings"));
    return 2;
  }

  // Loaded only once the locks are held, so load, compare and store happen under them.
  const PrinterConfig before = LoadPrinterConfig(printer);
  PrinterConfig after = before;
  // A refused value ends the run before anything is stored or the printer is remembered.
  if (!Stage(source, wanted, after)) return 2;
  // Remembered once the file is known to apply, as a keyword run remembers its printer.
  if (!WriteRecentPrinter(printer)) DebugMessage(u"qarixcfg: qarixcfg.ini not written");

  // Every setting is compared, not just the wanted ones, so a setting that staging or settling
  // altered on its own is also stored and listed.
  std::vector<Setting> changed;
  for (const Setting& s : EverySetting())
    if (SettingDiffers(s, before, after)) changed.push_back(s);
  // With 3 wanted, one already equal, and one other setting altered by staging, changed holds 3
  // and unchanged is 1.
  long long unchanged = 0;
  for (const Wanted& w : wanted)
    if (std::find(changed.begin(), changed.end(), w.setting) == changed.end()) ++unchanged;

  // With no difference nothing is written at all.
  if (!changed.empty()) {
    UndoLog undo;
    platform::ClearLastFailure();
    // A failed store has the undo log restore what it recorded before Failed is printed; a
    // successful one drops the log with Forget.
    if (!StorePrinterConfig(before, after, undo)) {
      undo.Restore();
      if (!silent) PrintLine(u"Failed");
      PrintError(FailureReason(u"the change could not be stored"));
      return 2;
    }
    undo.Forget();
  }
  // Silent leaves nothing on standard output after a successful apply.
  if (silent) return 0;
  for (const Setting& s : changed)
    PrintLine(Format(u"Changed: key=%s, value=%s", {s.Keyword(), Shown(s, after)}));
  PrintLine(Format(u"%d changed, %d unchanged",
                   {static_cast<long long>(changed.size()), unchanged}));
  return 0;
}

}  // namespace

// The check path takes no lock and stores nothing.
int RunImport(const Text& printer, const Text& source, bool check, bool silent) {
  const auto wanted = ReadWanted(source);
  if (!wanted) return 2;
  if (!check) return Apply(printer, source, *wanted, silent);
  const PrinterConfig now = LoadPrinterConfig(printer);
  PrinterConfig want = now;
  if (!Stage(source, *wanted, want)) return 2;
  return Check(*wanted, now, want, silent);
}

}  // namespace qarix
