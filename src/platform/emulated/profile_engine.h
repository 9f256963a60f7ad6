// The emulated machine's private-profile (INI) engine: parses the bytes of an INI file,
// answers the reads of GetPrivateProfile*W, and applies writes of
// WritePrivateProfileStringW, giving back the new bytes. Pure: it never touches a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace qarix::emulated {

using Text = std::u16string;

// The lines of an INI file, kept as the file's own text rather than one string per line:
// a file of millions of short lines costs little more than its size. Only where each
// section header begins is indexed, since every read looks for a section first.
struct ProfileLines {
  ProfileLines() = default;
  ProfileLines(std::initializer_list<Text> lines);  // each line as given

  // The text after the byte-order mark with its line ends as they were: Windows-1252 bytes,
  // or UTF-16LE units (two bytes each) when `wide`. Lines written into narrow text that it
  // cannot hold turn it wide; it never goes back.
  std::string units;
  bool wide = false;
  // Where each line that is a section header begins, as offsets into `units`, in order.
  std::vector<std::uint32_t> headers;

  bool empty() const { return units.empty(); }
  std::vector<Text> ToTexts() const;  // each line without its line end
};

bool operator==(const ProfileLines& a, const ProfileLines& b);
bool operator==(const ProfileLines& lines, const std::vector<Text>& texts);

// For test failures: the lines, as UTF-8. Inline, so that only a test carries stream code.
std::string LinesForPrinting(const ProfileLines& lines);
inline void PrintTo(const ProfileLines& lines, std::ostream* out) {
  *out << LinesForPrinting(lines);
}

// One INI file, held as its lines so that a write keeps every other line as it was.
struct ProfileDocument {
  enum class Encoding { Ansi, Utf16Le };
  Encoding encoding = Encoding::Ansi;
  // The file's lines without their line ends (the byte-order mark is not part of them).
  ProfileLines lines;
};

// Reads a file's bytes: FF FE at the start means UTF-16LE, anything else ANSI
// (Windows-1252). Any line end (CR LF, LF, CR) separates lines. An odd last byte of
// UTF-16LE text is a character with a zero high byte. The second form takes the bytes
// over instead of copying them. Files of 4 GB or more are beyond it (callers refuse files
// far smaller).
ProfileDocument ParseProfile(std::string_view bytes);
ProfileDocument ParseProfileOf(std::string&& bytes);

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
