// The private-profile (INI) service: files read through the machine's paths, parsed and
// answered by the profile engine, written back whole and atomically.
#include <map>
#include <memory>
#include <new>

#include "platform/emulated/host_files.h"
#include "platform/emulated/paths.h"
#include "platform/emulated/profile_engine.h"
#include "platform/platform.h"

namespace qarix::platform {

namespace {

using emulated::ProfileDocument;

// One run reads the same files many times; a document is parsed again only when the
// file's identity, size or modification time says that someone changed it. File times
// tick coarsely, so the identity matters: writers replace files by renaming a new one
// over them.
// Documents are shared, not copied: a settings loader reads one file once per section.
using SharedDocument = std::shared_ptr<ProfileDocument>;

struct CachedDocument {
  emulated::HostStat stat;
  SharedDocument document;  // null: the file is too large to read (reported once)
};

std::map<std::string, CachedDocument>& Cache() {
  static std::map<std::string, CachedDocument> cache;
  return cache;
}

bool StillCurrent(const emulated::HostStat& was, const emulated::HostStat& st) {
  return was.size == st.size && was.modifiedSeconds == st.modifiedSeconds &&
         was.modifiedNanoseconds == st.modifiedNanoseconds && was.device == st.device &&
         was.inode == st.inode;
}

void Remember(const std::string& host, ProfileDocument&& document) {
  const auto st = emulated::StatHost(host);
  if (!st) {
    Cache().erase(host);
    return;
  }
  Cache()[host] = CachedDocument{*st, std::make_shared<ProfileDocument>(std::move(document))};
}

// A file this large is no settings file: reading it would only exhaust memory. Reads see
// it as empty (the debugger output says so, once), writes to it fail.
SharedDocument RefuseTooLarge(const Text& file, const std::string& host,
                              const emulated::HostStat& st) {
  platform::RecordFailure(u"read", file, u"file too large");
  const auto found = Cache().find(host);
  if (found == Cache().end() || !StillCurrent(found->second.stat, st)) {
    platform::DebugOutput(u"qarixcfg: " + file + u" skipped: file too large");
    Cache()[host] = CachedDocument{st, nullptr};
  }
  return nullptr;
}

// The file's document; null when there is no readable file (a missing file reads as
// an empty one).
SharedDocument Load(const Text& file, const std::string& host) {
  const auto st = emulated::StatHost(host);
  if (!st || st->directory) {
    Cache().erase(host);
    return nullptr;
  }
  if (st->size > platform::kLargestReadableFile) return RefuseTooLarge(file, host, *st);
  const auto found = Cache().find(host);
  if (found != Cache().end() && StillCurrent(found->second.stat, *st))
    return found->second.document;
  try {
    auto bytes = emulated::ReadHostFile(host);
    if (!bytes) return nullptr;
    auto document = std::make_shared<ProfileDocument>(emulated::ParseProfileOf(std::move(*bytes)));
    // Kept only when nobody changed the file while it was read.
    if (const auto after = emulated::StatHost(host); after && StillCurrent(*st, *after)) {
      Cache()[host] = CachedDocument{*after, document};
    } else {
      Cache().erase(host);
    }
    return document;
  } catch (const std::bad_alloc&) {
    platform::RecordFailure(u"read", file, u"not enough memory");
    return nullptr;
  }
}

const ProfileDocument& LoadOrEmpty(const Text& file, SharedDocument& holder) {
  static const ProfileDocument empty;
  if (const auto host = emulated::ResolvePath(file)) holder = Load(file, *host);
  return holder ? *holder : empty;
}

// The file's document to change: taken from the cache, not copied, when nobody else
// holds it (a large file is then in memory once).
std::optional<ProfileDocument> LoadForChange(const Text& file, const std::string& host) {
  SharedDocument existing = Load(file, host);
  if (!existing) return std::nullopt;
  Cache().erase(host);
  if (existing.use_count() == 1) return std::move(*existing);
  return *existing;
}

}  // namespace

std::vector<Text> ReadProfileSectionNames(const Text& file, std::size_t bufferChars) {
  SharedDocument holder;
  return emulated::ProfileSectionNames(LoadOrEmpty(file, holder), bufferChars);
}

std::vector<Text> ReadProfileSection(const Text& file, const Text& section,
                                     std::size_t bufferChars) {
  SharedDocument holder;
  return emulated::ProfileSectionEntries(LoadOrEmpty(file, holder), section, bufferChars);
}

Text ReadProfileString(const Text& file, const Text& section, const Text& key,
                       const Text& fallback, std::size_t bufferChars) {
  SharedDocument holder;
  return emulated::ProfileString(LoadOrEmpty(file, holder), section, key, fallback, bufferChars);
}

std::int32_t ReadProfileInt(const Text& file, const Text& section, const Text& key,
                            std::int32_t fallback) {
  SharedDocument holder;
  return emulated::ProfileInt(LoadOrEmpty(file, holder), section, key, fallback);
}

bool WriteProfileStrings(const Text& file, std::span<const ProfileWrite> writes,
                         NewFileEncoding encoding) {
  if (writes.empty()) return true;
  const auto host = emulated::ResolvePath(file);
  if (!host) return false;
  try {
    ProfileDocument document;
    if (const auto st = emulated::StatHost(*host)) {
      if (emulated::ReplaceRefused(*host, file)) return false;
      auto existing = LoadForChange(file, *host);
      if (!existing) return false;
      document = std::move(*existing);
    } else {
      document.encoding = encoding == NewFileEncoding::Utf16Le
                              ? ProfileDocument::Encoding::Utf16Le
                              : ProfileDocument::Encoding::Ansi;
    }
    // One change, stored whole or not at all: a key that cannot be stored (a character
    // the file's code page lacks) leaves the file as it was, as the Windows backend does,
    // so a run that says "Failed" has changed nothing.
    for (const ProfileWrite& w : writes) {
      if (!emulated::SetProfileString(document, w.section, w.key, w.value)) return false;
    }
    if (!emulated::ReplaceHostFile(*host, emulated::SerializeProfile(document), file)) {
      Cache().erase(*host);
      return false;
    }
    Remember(*host, std::move(document));
    return true;
  } catch (const std::bad_alloc&) {
    Cache().erase(*host);
    platform::RecordFailure(u"write", file, u"not enough memory");
    return false;
  }
}

}  // namespace qarix::platform
