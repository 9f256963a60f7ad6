/*
 * Wraps the platform's profile functions to read INI keys and sections, and collects writes in an
 * IniBatch that CommitIni passes to platform::WriteProfileStrings in one call. An empty file path
 * makes reads give the fallback or nothing and makes writes fail. The Now functions build a
 * one-entry batch and commit it immediately.
 */
#include "settings/ini.h"

#include "base/text.h"

namespace qarix {

std::int32_t ReadIniInt(const Text& file, TextView section, TextView key, std::int32_t fallback) {
  if (file.empty()) return fallback;
  return platform::ReadProfileInt(file, Text(section), Text(key), fallback);
}

Text ReadIniString(const Text& file, TextView section, TextView key, TextView fallback) {
  // With no file, the fallback still passes through Bounded. A real read is capped at
  // kTextCapacity by the platform call.
  if (file.empty()) return Bounded(fallback);
  return platform::ReadProfileString(file, Text(section), Text(key), Text(fallback),
                                     kTextCapacity);
}

Text ReadIniTrimmed(const Text& file, TextView section, TextView key, TextView fallback) {
  return TrimBlanks(ReadIniString(file, section, key, fallback));
}

std::uint32_t ReadIniUnsigned(const Text& file, TextView section, TextView key,
                              std::uint32_t fallback) {
  // The casts wrap modulo 2^32, so a fallback of 4294967295 travels as -1 and comes back
  // unchanged, and a stored -1 reads as 4294967295.
  return static_cast<std::uint32_t>(
      ReadIniInt(file, section, key, static_cast<std::int32_t>(fallback)));
}

std::vector<Text> ReadSectionNames(const Text& file) {
  if (file.empty()) return {};
  return platform::ReadProfileSectionNames(file, kSectionNamesCapacity);
}

std::vector<Text> ReadSection(const Text& file, TextView section) {
  if (file.empty()) return {};
  return platform::ReadProfileSection(file, Text(section), kSectionCapacity);
}

bool SplitIniEntry(TextView entry, Text& key, Text& value) {
  key.clear();
  value.clear();
  // The whole entry: each reader cuts the value to its own field's limit, so a long value
  // is not shortened by its key's length and written back shorter.
  if (entry.size() < 3) return false;
  // The split is at the first '=', so "a=b=c" gives key "a" and value "b=c".
  const auto eq = entry.find(u'=');
  if (eq == TextView::npos) return false;
  key = Text(entry.substr(0, eq));
  value = Text(entry.substr(eq + 1));
  return true;
}

// Each section is read separately, and visit is called once for every entry that SplitIniEntry
// accepts.
void SectionScan(const Text& file, const SectionVisitor& visit) {
  for (const Text& section : ReadSectionNames(file)) {
    for (const Text& entry : ReadSection(file, section)) {
      Text key, value;
      if (SplitIniEntry(entry, key, value)) visit(section, key, value);
    }
  }
}

void WriteIniString(IniBatch& batch, TextView section, TextView key, TextView value) {
  batch.writes.push_back({Text(section), Text(key), Text(value)});
}

void WriteIniInt(IniBatch& batch, TextView section, TextView key, std::int32_t value) {
  WriteIniString(batch, section, key, Format(u"%d", {value}));
}

void WriteIniFloat(IniBatch& batch, TextView section, TextView key, float value) {
  WriteIniString(batch, section, key, Format(u"%7.4f", {value}));
}

bool CommitIni(const IniBatch& batch) {
  if (batch.file.empty()) return false;
  // An empty batch succeeds without calling the platform, so no file is created for it.
  if (batch.writes.empty()) return true;
  return platform::WriteProfileStrings(batch.file, batch.writes, batch.newFile);
}

bool WriteIniStringNow(const Text& file, TextView section, TextView key, TextView value,
                       platform::NewFileEncoding newFile) {
  IniBatch batch{file, newFile, {}};
  WriteIniString(batch, section, key, value);
  return CommitIni(batch);
}

bool WriteIniIntNow(const Text& file, TextView section, TextView key, std::int32_t value,
                    platform::NewFileEncoding newFile) {
  IniBatch batch{file, newFile, {}};
  WriteIniInt(batch, section, key, value);
  return CommitIni(batch);
}

bool EnsureUnicodeFile(const Text& file) {
  if (file.empty()) return false;
  // A file that GetFileInfo finds is left as it is, whatever its encoding. Only a missing file is
  // created, holding just the UTF-16LE mark FF FE.
  if (platform::GetFileInfo(file)) return true;
  return platform::CreateNewFile(file, "\xFF\xFE");
}

}  // namespace qarix
