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

// Hashes every key. The standard hash of a string counts as slow, so a small map of
// them is searched by comparing each key in turn, one character at a time: with long
// paths that share their first sixty characters, that was half of a keyword run.
struct PathHash {
  std::size_t operator()(const Text& path) const { return std::hash<TextView>{}(path); }
};
using PathMap = std::unordered_map<Text, std::string, PathHash>;

// Folders found on disk during this run, by their folded Windows path. A run never
// removes a folder, so a folder once found stays where it was; this spares every later
// path under it a stat and a directory listing per component.
PathMap& KnownFolders() {
  static PathMap folders;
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
  static PathMap resolved;
  if (const auto known = resolved.find(path); known != resolved.end()) return known->second;
  // A missing file or folder (a settings file never written, the machine-wide folder an
  // administrator did not make) is asked for as often. What lies below the first missing
  // name keeps the names as given, and that name was searched for in another case in its
  // folder's listing, which is kept until this process changes a name: so is the answer.
  static std::unordered_map<Text, std::pair<unsigned, std::string>, PathHash> missing;
  if (const auto known = missing.find(path);
      known != missing.end() && known->second.first == NamesGeneration())
    return known->second.second;
  if (path.size() < 2 || path[1] != u':') return std::nullopt;
  char16_t drive = FoldName(path[0]);
  if (drive < u'a' || drive > u'z') return std::nullopt;
  const auto parts = Components(TextView(path).substr(2));
  if (!parts) return std::nullopt;

  std::string host = MachineRoot() + "/drive_" + static_cast<char>(drive);
  Text key(1, drive);
  std::size_t next = 0;
  // The longest prefix of folders already found, tried from the longest down: the folder
  // of a file is usually known, so one look-up finds it.
  std::vector<std::size_t> ends;  // where each folder's prefix ends in `folded`
  Text folded = key;
  for (std::size_t i = 0; i + 1 < parts->size(); ++i) {
    folded += u'\\';
    for (char16_t c : (*parts)[i]) folded.push_back(FoldName(c));
    ends.push_back(folded.size());
  }
  for (std::size_t n = ends.size(); n > 0; --n) {
    const auto known = KnownFolders().find(folded.substr(0, ends[n - 1]));
    if (known == KnownFolders().end()) continue;
    key = known->first;
    host = known->second;
    next = n;
    break;
  }
  bool onDisk = next > 0 || Exists(host);
  bool missedInListing = false;
  for (; next < parts->size(); ++next) {
    const Text& part = (*parts)[next];
    const bool last = next + 1 == parts->size();
    const std::string exact = Utf16ToUtf8(part);
    if (onDisk && !Exists(host + "/" + exact)) {
      if (auto other = FindNoCase(host, part)) {
        host += "/" + *other;
        Remember(key, part, host, !last);
        continue;
      }
      onDisk = false;
      missedInListing = true;
    }
    host += "/" + exact;
    if (onDisk) Remember(key, part, host, !last);
  }
  if (onDisk) resolved.emplace(path, host);
  if (missedInListing) missing.insert_or_assign(path, std::pair(NamesGeneration(), host));
  return host;
}

}  // namespace qarix::emulated
