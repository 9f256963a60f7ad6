// The emulated machine's private-profile (INI) engine: parses the bytes of an INI file,
// answers the reads of GetPrivateProfile*W, and applies writes of
// WritePrivateProfileStringW, giving back the new bytes. Pure: it never touches a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qarix::emulated {

using Text = std::u16string;

// One INI file, held as its lines so that a write keeps every other line as it was.
struct ProfileDocument {
  enum class Encoding { Ansi, Utf16Le };
  Encoding encoding = Encoding::Ansi;
  // The file's lines without their line ends (the byte-order mark is not part of them).
  std::vector<Text> lines;
};

// Reads a file's bytes: FF FE at the start means UTF-16LE, anything else ANSI
// (Windows-1252). Any line end (CR LF, LF, CR) separates lines. An odd last byte of
// UTF-16LE text is a character with a zero high byte.
ProfileDocument ParseProfile(std::string_view bytes);

// The bytes of the document: FF FE and UTF-16LE, or ANSI; every line ends with CR LF.
std::string SerializeProfile(const ProfileDocument& document);

// Reads, with the results a buffer of `bufferChars` characters would hold.
std::vector<Text> ProfileSectionNames(const ProfileDocument& document, std::size_t bufferChars);
std::vector<Text> ProfileSectionEntries(const ProfileDocument& document, const Text& section,
                                        std::size_t bufferChars);
std::optional<Text> ProfileValue(const ProfileDocument& document, const Text& section,
                                 const Text& key);  // as GetPrivateProfileStringW returns it
Text ProfileString(const ProfileDocument& document, const Text& section, const Text& key,
                   const Text& fallback, std::size_t bufferChars);
std::int32_t ProfileInt(const ProfileDocument& document, const Text& section, const Text& key,
                        std::int32_t fallback);

// WritePrivateProfileStringW(section, key, value): replaces the key's value, or adds the
// key (and the section) when missing; every other line stays as it was. False, leaving
// the document unchanged, when the write cannot be represented: an empty key, a line
// break or NUL anywhere, an "=" in the key, a key that would turn the line into a
// section header, or a character Windows-1252 lacks in an ANSI document.
bool SetProfileString(ProfileDocument& document, const Text& section, const Text& key,
                      const Text& value);

}  // namespace qarix::emulated
