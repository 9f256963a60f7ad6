// The private-profile (INI) service: files read through the machine's paths, parsed and
// answered by the profile engine, written back whole and atomically.
#include <map>
#include <memory>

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
using SharedDocument = std::shared_ptr<const ProfileDocument>;

struct CachedDocument {
  emulated::HostStat stat;
  SharedDocument document;
};

std::map<std::string, CachedDocument>& Cache() {
  static std::map<std::string, CachedDocument> cache;
  return cache;
}

bool StillCurrent(const CachedDocument& cached, const emulated::HostStat& st) {
  const emulated::HostStat& was = cached.stat;
  return was.size == st.size && was.modifiedSeconds == st.modifiedSeconds &&
         was.modifiedNanoseconds == st.modifiedNanoseconds && was.device == st.device &&
         was.inode == st.inode;
}

void Remember(const std::string& host, const ProfileDocument& document) {
  const auto st = emulated::StatHost(host);
  if (!st) {
    Cache().erase(host);
    return;
  }
  Cache()[host] = CachedDocument{*st, std::make_shared<const ProfileDocument>(document)};
}

// The file's document; null when there is no readable file (a missing file reads as
// an empty one).
SharedDocument Load(const std::string& host) {
  const auto st = emulated::StatHost(host);
  if (!st || st->directory) {
    Cache().erase(host);
    return nullptr;
  }
  const auto found = Cache().find(host);
  if (found != Cache().end() && StillCurrent(found->second, *st)) return found->second.document;
  const auto bytes = emulated::ReadHostFile(host);
  if (!bytes) return nullptr;
  auto document = std::make_shared<const ProfileDocument>(emulated::ParseProfile(*bytes));
  // Kept only when nobody changed the file while it was read.
  if (const auto after = emulated::StatHost(host); after && StillCurrent({*st, {}}, *after)) {
    Cache()[host] = CachedDocument{*after, document};
  } else {
    Cache().erase(host);
  }
  return document;
}

const ProfileDocument& LoadOrEmpty(const Text& file, SharedDocument& holder) {
  static const ProfileDocument empty;
  if (const auto host = emulated::ResolvePath(file)) holder = Load(*host);
  return holder ? *holder : empty;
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
  ProfileDocument document;
  if (const auto st = emulated::StatHost(*host)) {
    if (emulated::ReplaceRefused(*host, file)) return false;
    const auto existing = Load(*host);
    if (!existing) return false;
    document = *existing;
  } else {
    document.encoding = encoding == NewFileEncoding::Utf16Le ? ProfileDocument::Encoding::Utf16Le
                                                             : ProfileDocument::Encoding::Ansi;
  }
  // One change, stored whole or not at all: a key that cannot be stored (a character the
  // file's code page lacks) leaves the file as it was, as the Windows backend does, so a
  // run that says "Failed" has changed nothing.
  for (const ProfileWrite& w : writes) {
    if (!emulated::SetProfileString(document, w.section, w.key, w.value)) return false;
  }
  if (!emulated::ReplaceHostFile(*host, emulated::SerializeProfile(document), file)) {
    Cache().erase(*host);
    return false;
  }
  Remember(*host, document);
  return true;
}

}  // namespace qarix::platform
