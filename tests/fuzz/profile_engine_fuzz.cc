// The emulated machine's INI engine: parse any file, write one key, and the key reads back
// as written while every other section keeps its entries.
//
// Input: SECTION 0x1F KEY 0x1F VALUE 0x1F FILE. Names and value are UTF-8; the file is
// raw bytes (FF FE at its start makes it UTF-16LE).
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "platform/emulated/profile_engine.h"

namespace {

using qarix::emulated::ProfileDocument;
using Text = std::u16string;

// Big enough that no list read is ever cut.
constexpr std::size_t kWholeBuffer = std::size_t{1} << 24;

// Line ends count too: a write drops those that lead a value.
bool IsBlank(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r' ||
         c == 0x1A;
}

// What a read gives back of a value written: blanks around it are not part of it, and one
// pair of matching quotes around it is removed.
Text ReadBackOf(const Text& value) {
  std::size_t first = 0, last = value.size();
  while (first < last && IsBlank(value[first])) ++first;
  while (last > first && IsBlank(value[last - 1])) --last;
  Text text = value.substr(first, last - first);
  if (text.size() >= 2 && (text.front() == u'"' || text.front() == u'\'') &&
      text.back() == text.front())
    text = text.substr(1, text.size() - 2);
  return text;
}

// True when `after` is `before` with one entry replaced or one entry added.
bool DiffersByOneEntry(const std::vector<Text>& before, const std::vector<Text>& after) {
  if (after.size() == before.size()) {
    std::size_t differing = 0;
    for (std::size_t i = 0; i < before.size(); ++i) differing += before[i] != after[i];
    return differing == 1;
  }
  if (after.size() != before.size() + 1) return false;
  std::size_t i = 0;
  while (i < before.size() && before[i] == after[i]) ++i;
  return std::equal(before.begin() + static_cast<std::ptrdiff_t>(i), before.end(),
                    after.begin() + static_cast<std::ptrdiff_t>(i) + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qarix::emulated;
  const auto fields = qarix::fuzz::SplitFields(data, size, 4);
  const Text section = qarix::fuzz::TextOf(fields[0]);
  const Text key = qarix::fuzz::TextOf(fields[1]);
  const Text value = qarix::fuzz::TextOf(fields[2]);

  const ProfileDocument before = ParseProfile(fields[3]);
  // Writing back what was read loses nothing.
  const ProfileDocument again = ParseProfile(SerializeProfile(before));
  FUZZ_CHECK(again.encoding == before.encoding && again.lines == before.lines);

  ProfileDocument written = before;
  if (!SetProfileString(written, section, key, value)) {
    // A write the file cannot hold changes nothing.
    FUZZ_CHECK(written.lines == before.lines);
    return 0;
  }
  const ProfileDocument after = ParseProfile(SerializeProfile(written));
  FUZZ_CHECK(after.encoding == before.encoding);

  const Text expected = ReadBackOf(value);
  const auto readBack = ProfileValue(after, section, key);
  FUZZ_CHECK(readBack && *readBack == expected);

  // Only the written section may change, and only by the written entry.
  const auto namesBefore = ProfileSectionNames(before, kWholeBuffer);
  const auto namesAfter = ProfileSectionNames(after, kWholeBuffer);
  FUZZ_CHECK(namesAfter == namesBefore ||
             (namesAfter.size() == namesBefore.size() + 1 &&
              std::equal(namesBefore.begin(), namesBefore.end(), namesAfter.begin())));
  std::vector<Text> names = namesBefore;
  names.push_back(Text());  // the "[]" section, which the list of names leaves out
  for (const Text& name : names) {
    const auto entriesBefore = ProfileSectionEntries(before, name, kWholeBuffer);
    const auto entriesAfter = ProfileSectionEntries(after, name, kWholeBuffer);
    if (entriesAfter == entriesBefore) continue;
    FUZZ_CHECK(ProfileValue(after, name, key) == expected);
    FUZZ_CHECK(DiffersByOneEntry(entriesBefore, entriesAfter));
  }
  return 0;
}
