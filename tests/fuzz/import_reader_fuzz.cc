// The reader of import files takes files from anywhere: any bytes give pairs or problems,
// never a crash; a pair's keyword is never empty and no pair holds a line break; and what a
// file holds reads the same in UTF-8 and in either UTF-16 with its mark.
//
// Input: the bytes of a file, as they are (text lines or JSON, any encoding).
#include <cstddef>
#include <cstdint>

#include "cli/import_reader.h"
#include "fuzz_support.h"

namespace {

bool SamePairs(const qarix::ImportFile& a, const qarix::ImportFile& b) {
  if (a.pairs.size() != b.pairs.size()) return false;
  for (std::size_t i = 0; i < a.pairs.size(); ++i) {
    if (a.pairs[i].keyword != b.pairs[i].keyword || a.pairs[i].value != b.pairs[i].value ||
        a.pairs[i].line != b.pairs[i].line)
      return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const qarix::ImportFile file = qarix::ReadImportFile(bytes);
  for (const qarix::ImportPair& pair : file.pairs) {
    FUZZ_CHECK(!pair.keyword.empty() || file.json);
    FUZZ_CHECK(pair.value.find_first_of(u"\r\n") == qarix::Text::npos);
    FUZZ_CHECK(pair.keyword.find_first_of(u"\r\n") == qarix::Text::npos);
  }
  // A file read cleanly as UTF-8 without a mark reads the same as UTF-16 with one.
  if (!file.problems.empty() || bytes.starts_with("\xEF\xBB\xBF") ||
      bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
    return 0;
  const std::string le = "\xFF\xFE" + qarix::TextToUtf16LeBytes(qarix::Utf8ToUtf16(bytes));
  std::string be = le;
  for (std::size_t i = 0; i + 1 < be.size(); i += 2) std::swap(be[i], be[i + 1]);
  FUZZ_CHECK(SamePairs(file, qarix::ReadImportFile(le)));
  FUZZ_CHECK(SamePairs(file, qarix::ReadImportFile(be)));
  return 0;
}
