/*
 * Records what a multi-file change is about to overwrite, then either puts it all back or drops
 * it. A Remember call stores only the first state seen for a path, or for a printer and level, so
 * the record keeps what was there before the change began. Restore writes device modes and then
 * files back from newest to oldest, and deletes files that had not existed. If everything was put
 * back, it records the platform failure seen on entry again, and it always ends with Forget.
 */
#include "settings/undo_log.h"

#include <algorithm>

namespace qarix {

bool UndoLog::Knows(const Text& path) const {
  return std::any_of(files_.begin(), files_.end(), [&](const File& f) { return f.path == path; });
}

bool UndoLog::RememberFile(const Text& path) {
  if (Knows(path)) return true;
  const auto info = platform::GetFileInfo(path);
  if (!info) {
    files_.push_back({path, std::nullopt});
    return true;
  }
  auto bytes = platform::ReadWholeFile(path);
  if (!bytes) return false;
  files_.push_back({path, std::move(bytes)});
  return true;
}

void UndoLog::RememberBytes(const Text& path, Bytes bytes) {
  if (!Knows(path)) files_.push_back({path, std::move(bytes)});
}

bool UndoLog::RememberDevMode(const Text& printer, int level) {
  for (const auto& d : devModes_) {
    if (d.printer == printer && d.level == level) return true;
  }
  auto bytes = platform::GetPrinterDevMode(printer, level);
  if (!bytes) return false;
  devModes_.push_back({printer, level, std::move(*bytes)});
  return true;
}

bool UndoLog::Restore() {
  // The failure being undone is the one to report; a failure to undo replaces it only when
  // something could not be put back.
  const auto cause = platform::LastFailure();
  bool restored = true;
  for (auto it = devModes_.rbegin(); it != devModes_.rend(); ++it)
    restored = platform::SetPrinterDevMode(it->printer, it->level, it->bytes) && restored;
  for (auto it = files_.rbegin(); it != files_.rend(); ++it) {
    if (it->bytes) {
      restored = platform::ReplaceWholeFile(it->path, *it->bytes) && restored;
    } else if (platform::GetFileInfo(it->path)) {
      restored = platform::RemoveFile(it->path) && restored;
    }
  }
  if (restored && cause) platform::RecordFailure(cause->operation, cause->object, cause->reason);
  Forget();
  return restored;
}

void UndoLog::Forget() {
  files_.clear();
  devModes_.clear();
}

}  // namespace qarix
