// INI access for the settings store and the delivery settings, over the platform's
// private-profile service.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/platform.h"

namespace qarix {

inline constexpr std::size_t kSectionNamesCapacity = 260;
inline constexpr std::size_t kSectionCapacity = 1024;

// Single-key reads (GetPrivateProfileIntW / GetPrivateProfileStringW, 260 characters).
std::int32_t ReadIniInt(const Text& file, TextView section, TextView key, std::int32_t fallback);
Text ReadIniString(const Text& file, TextView section, TextView key, TextView fallback = {});
// The string read with blanks removed at both ends, as the product's settings are meant.
Text ReadIniTrimmed(const Text& file, TextView section, TextView key, TextView fallback = {});
// The integer read kept as the unsigned 32 bits it stands for.
std::uint32_t ReadIniUnsigned(const Text& file, TextView section, TextView key,
                              std::uint32_t fallback);

// Section names and section entries as buffers of 260 and 1024 characters deliver them.
std::vector<Text> ReadSectionNames(const Text& file);
std::vector<Text> ReadSection(const Text& file, TextView section);

// "key=value": false for an entry shorter than 3 characters or without "=".
bool SplitIniEntry(TextView entry, Text& key, Text& value);

// Every key=value entry of every section, in file order (what the settings loaders read).
using SectionVisitor = std::function<void(const Text& section, const Text& key, const Text& value)>;
void SectionScan(const Text& file, const SectionVisitor& visit);

// The keys one writer sets in one file, stored with a single atomic replace.
struct IniBatch {
  Text file;
  platform::NewFileEncoding newFile = platform::NewFileEncoding::Utf16Le;
  std::vector<platform::ProfileWrite> writes;
};
void WriteIniString(IniBatch& batch, TextView section, TextView key, TextView value);
void WriteIniInt(IniBatch& batch, TextView section, TextView key, std::int32_t value);
void WriteIniFloat(IniBatch& batch, TextView section, TextView key, float value);  // "%7.4f"
// False when the path is empty or any key could not be stored. An empty batch stores nothing.
bool CommitIni(const IniBatch& batch);

// One key at once (a batch of one).
bool WriteIniStringNow(const Text& file, TextView section, TextView key, TextView value,
                       platform::NewFileEncoding newFile = platform::NewFileEncoding::Utf16Le);
bool WriteIniIntNow(const Text& file, TextView section, TextView key, std::int32_t value,
                    platform::NewFileEncoding newFile = platform::NewFileEncoding::Utf16Le);

// Creates a missing file holding only FF FE; an existing file is left alone.
bool EnsureUnicodeFile(const Text& file);

}  // namespace qarix
