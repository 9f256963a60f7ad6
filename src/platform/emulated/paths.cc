#include "platform/emulated/paths.h"

#include <dirent.h>
#include <sys/stat.h>

#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/emulated/machine_root.h"
#include "platform/emulated/name_case.h"
#include "platform/unicode.h"

namespace qarix::emulated {

namespace {

bool IsSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

bool AllowedInName(char16_t c) {
  if (c < 0x20) return false;
  switch (c) {
    case u'<': case u'>': case u':': case u'"': case u'|': case u'?': case u'*':
      return false;
    default:
      return true;
  }
}

// "." and empty components vanish, ".." takes one back; nullopt when it climbs above the
// drive or a name holds a character Windows refuses.
std::optional<std::vector<Text>> Components(TextView rest) {
  std::vector<Text> parts;
  Text current;
  auto flush = [&]() -> bool {
    // Windows drops the dots and blanks that end a name: "save.ini. " is "save.ini".
    if (current != u"." && current != u"..") {
      while (!current.empty() && (current.back() == u'.' || current.back() == u' ')) {
        current.pop_back();
      }
    }
    if (current.empty() || current == u".") {
      current.clear();
      return true;
    }
    if (current == u"..") {
      if (parts.empty()) return false;
      parts.pop_back();
      current.clear();
      return true;
    }
    for (char16_t c : current) {
      if (!AllowedInName(c)) return false;
    }
    parts.push_back(current);
    current.clear();
    return true;
  };
  for (char16_t c : rest) {
    if (IsSeparator(c)) {
      if (!flush()) return std::nullopt;
    } else {
      current.push_back(c);
    }
  }
  if (!flush()) return std::nullopt;
  return parts;
}

bool Exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

// What this process has changed since a listing was read; another process's changes in
// another letter case are not seen until then, as a name in the exact case always is.
unsigned& NamesGeneration() {
  static unsigned generation = 0;
  return generation;
}

struct Listing {
  unsigned generation = 0;
  std::vector<std::pair<Text, std::string>> entries;  // folded name, name on disk
};

// A run looks for many missing files in the same few folders (settings that were never
// written): each folder is listed once until this process changes a name.
const Listing& ListFolder(const std::string& folder) {
  static std::unordered_map<std::string, Listing> listings;
  Listing& listing = listings[folder];
  if (listing.generation == NamesGeneration() + 1) return listing;
  listing.entries.clear();
  listing.generation = NamesGeneration() + 1;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return listing;
  while (const dirent* entry = ::readdir(dir)) {
    Text folded = Utf8ToUtf16(entry->d_name);
    for (auto& c : folded) c = FoldName(c);
    listing.entries.emplace_back(std::move(folded), entry->d_name);
  }
  ::closedir(dir);
  return listing;
}

// The entry of `folder` that is `name` without regard to case; nullopt when none.
std::optional<std::string> FindNoCase(const std::string& folder, const Text& name) {
  Text folded = name;
  for (auto& c : folded) c = FoldName(c);
  for (const auto& [entryName, onDisk] : ListFolder(folder).entries) {
    if (entryName == folded) return onDisk;
  }
  return std::nullopt;
}

// Folders found on disk during this run, by their folded Windows path. A run never
// removes a folder, so a folder once found stays where it was; this spares every later
// path under it a stat and a directory listing per component.
std::unordered_map<Text, std::string>& KnownFolders() {
  static std::unordered_map<Text, std::string> folders;
  return folders;
}

// Extends the folded key by one component and, for a folder (not the last component,
// which may be a file that is about to be replaced or removed), remembers where it is.
void Remember(Text& key, const Text& part, const std::string& host, bool isFolder) {
  key += u'\\';
  for (char16_t c : part) key.push_back(FoldName(c));
  if (isFolder) KnownFolders().emplace(key, host);
}

}  // namespace

void NoteNamesChanged() { ++NamesGeneration(); }

std::optional<std::string> ResolvePath(const Text& path) {
  // A settings file is asked for again and again in one run (each section read); a path
  // that led to something on disk leads there for the rest of the run.
  static std::unordered_map<Text, std::string> resolved;
  if (const auto known = resolved.find(path); known != resolved.end()) return known->second;
  if (path.size() < 2 || path[1] != u':') return std::nullopt;
  char16_t drive = FoldName(path[0]);
  if (drive < u'a' || drive > u'z') return std::nullopt;
  const auto parts = Components(TextView(path).substr(2));
  if (!parts) return std::nullopt;

  std::string host = MachineRoot() + "/drive_" + static_cast<char>(drive);
  Text key(1, drive);
  std::size_t next = 0;
  // The longest prefix of folders already found.
  for (Text prefix = key; next + 1 < parts->size(); ++next) {
    prefix += u'\\';
    for (char16_t c : (*parts)[next]) prefix.push_back(FoldName(c));
    const auto known = KnownFolders().find(prefix);
    if (known == KnownFolders().end()) break;
    key = prefix;
    host = known->second;
  }
  bool onDisk = next > 0 || Exists(host);
  for (; next < parts->size(); ++next) {
    const Text& part = (*parts)[next];
    const std::string exact = Utf16ToUtf8(part);
    if (onDisk && !Exists(host + "/" + exact)) {
      if (auto other = FindNoCase(host, part)) {
        host += "/" + *other;
        Remember(key, part, host, next + 1 < parts->size());
        continue;
      }
      onDisk = false;
    }
    host += "/" + exact;
    if (onDisk) Remember(key, part, host, next + 1 < parts->size());
  }
  if (onDisk) resolved.emplace(path, host);
  return host;
}

}  // namespace qarix::emulated
