// The reader of import files: what it takes as pairs, and what it refuses, with where.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/import_reader.h"
#include "platform/unicode.h"

namespace qarix {
namespace {

// Encodes UTF-8 test text as UTF-16LE bytes without a byte-order mark.
std::string Utf16Le(std::string_view utf8) { return TextToUtf16LeBytes(Utf8ToUtf16(utf8)); }

// Swaps each byte pair, turning UTF-16LE into UTF-16BE; an odd last byte stays put.
std::string Swapped(std::string bytes) {
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) std::swap(bytes[i], bytes[i + 1]);
  return bytes;
}

// "keyword=value@line" for each pair, "!line:keyword:reason" for each problem.
std::vector<std::string> Read(const std::string& bytes) {
  const ImportFile file = ReadImportFile(bytes);
  std::vector<std::string> seen;
  for (const ImportPair& p : file.pairs)
    seen.push_back(Utf16ToUtf8(p.keyword + u"=" + p.value) + "@" + std::to_string(p.line));
  for (const ImportProblem& p : file.problems)
    seen.push_back("!" + std::to_string(p.line) + ":" + Utf16ToUtf8(p.keyword) + ":" +
                   Utf16ToUtf8(p.reason));
  return seen;
}

using Seen = std::vector<std::string>;

TEST(ImportReader, KeywordValueLines) {
  const struct {
    std::string bytes;
    Seen seen;
  } cases[] = {
      {"a.b=1\r\n c.d = x = y \n\n;a.c=2\r  # e=3\re.f=\n", {"a.b=1@1", "c.d=x = y@2", "e.f=@6"}},
      {"\xEF\xBB\xBFk.k=\xC3\xA9", {"k.k=\xC3\xA9@1"}},
      {"\xFF\xFE" + Utf16Le("k.k=\xE2\x82\xAC\r\nl.l=2"), {"k.k=\xE2\x82\xAC@1", "l.l=2@2"}},
      {"\xFE\xFF" + Swapped(Utf16Le("k.k=1")), {"k.k=1@1"}},
      {"", {}},
      {"novalue\r\n=1\r\nk.k=\x01", {"!1::no \"=\" in the line", "!2::no keyword before \"=\"",
                                     "!3::a control character in the line"}},
      {"k.k=\xC3\x28", {"!0::not valid UTF-8 at byte 5 (UTF-16 needs a byte-order mark)"}},
      {"k.k=\xE2\x82", {"!0::not valid UTF-8 at byte 5 (UTF-16 needs a byte-order mark)"}},
      {"k.k=\xED\xA0\x80", {"!0::not valid UTF-8 at byte 5 (UTF-16 needs a byte-order mark)"}},
      {"\xFF\xFE" + Utf16Le("k") + "x", {"!0::UTF-16 file with an odd number of bytes"}},
      {std::string("\xFF\xFE\x00\xD8", 4), {"!0::not valid UTF-16 (an unpaired surrogate)"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Read(c.bytes), c.seen) << c.bytes;
}

TEST(ImportReader, JsonObjects) {
  // Pairs come from the settings object when there is one, in file order; other top-level members
  // such as printer are skipped. A non-string value or a repeated key becomes a problem, and a
  // repeated key yields no pair.
  const struct {
    std::string bytes;
    Seen seen;
  } cases[] = {
      {R"({"printer": "P", "settings": {"b.b": "2", "a.a": "1"}})", {"b.b=2@0", "a.a=1@0"}},
      {" \r\n{\"a.a\": \"\\u00e9\", \"b.b\": \"\"}", {"a.a=\xC3\xA9@0", "b.b=@0"}},
      {"\xFF\xFE" + Utf16Le(R"({"a.a": "x"})"), {"a.a=x@0"}},
      {R"({"a.a": 1, "b.b": "x"})", {"b.b=x@0", "!0:a.a:the value is not a string"}},
      {R"({"a.a": "x\ny"})", {"!0:a.a:a control character in the keyword or value"}},
      {R"({"settings": {"a.a": "1", "a.a": "2"}})", {"!0:a.a:given twice"}},
      {R"(["a.a"])", {"!1::no \"=\" in the line"}},  // only an object is JSON here
  };
  for (const auto& c : cases) EXPECT_EQ(Read(c.bytes), c.seen) << c.bytes;
  // Invalid JSON and invalid UTF-8 in JSON are placed by the library.
  for (const std::string bad : {R"({"a.a": "x",})", "{\"a.a\": \"\xC3\x28\"}"}) {
    // Only the message prefix is fixed; the column comes from the JSON parser.
    const Seen seen = Read(bad);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].starts_with("!0::not valid JSON: parse error at line 1, column ")) << seen[0];
  }
}

}  // namespace
}  // namespace qarix
