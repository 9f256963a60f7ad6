#include <gtest/gtest.h>

#include <string>

#include "platform/case_fold.h"
#include "platform/emulated/name_case.h"
#include "platform/emulated/profile_engine.h"
#include "platform/unicode.h"

namespace qarix {
namespace {

TEST(CaseFold, PairsEachCapitalWithItsOwnSmallLetterOnly) {
  struct Case {
    char16_t a, b;
    bool same;
  };
  const Case cases[] = {
      {u'A', u'a', true},       {u'Z', u'z', true},       {u'@', u'`', false},
      {u'[', u'{', false},      {0x00C0, 0x00E0, true},   {0x00D6, 0x00F6, true},
      {0x00D7, 0x00F7, false},  {0x00DE, 0x00FE, true},   {0x0178, 0x00FF, true},
      {0x0100, 0x0101, true},   {0x012E, 0x012F, true},   {0x0136, 0x0137, true},
      {0x0139, 0x013A, true},   {0x0147, 0x0148, true},   {0x0138, 0x0139, false},
      {0x0149, 0x014A, false},  {0x014A, 0x014B, true},   {0x0176, 0x0177, true},
      {0x017D, 0x017E, true},   {0x0391, 0x03B1, true},   {0x03A9, 0x03C9, true},
      {0x0400, 0x0450, true},   {0x042F, 0x044F, true},   {0x0410, 0x0430, true},
      // Pairings of one language only, or into another letter's pair, are not made.
      {0x0130, u'i', false},    {0x0131, u'I', false},    {0x0130, 0x0131, false},
      {0x017F, u's', false},    {0x017F, u'S', false},    {0x03A3, 0x03C2, false},
      {0x212A, u'k', false},    {0x00B5, 0x039C, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FoldCase(c.a) == FoldCase(c.b), c.same)
        << std::hex << int(c.a) << " " << int(c.b);
  }
  // The small letter stands for the pair, so that a folded drive letter names its folder.
  EXPECT_EQ(FoldCase(u'C'), u'c');
}

// File names and INI names are one rule: a name the emulated file system takes for another
// is the key the INI engine finds under it.
TEST(CaseFold, FileNamesAndIniNamesFoldAlike) {
  auto checkPair = [](char16_t a, char16_t b) {
    const auto document = emulated::ParseProfile(
        "\xFF\xFE" + TextToUtf16LeBytes(u"[s]\r\n" + std::u16string(1, a) + u"=1\r\n"));
    const bool iniSame = emulated::ProfileValue(document, u"s", std::u16string(1, b)).has_value();
    EXPECT_EQ(emulated::SameName(std::u16string(1, a), std::u16string(1, b)), iniSame)
        << std::hex << int(a) << " " << int(b);
  };
  for (char16_t c = u'A'; c <= u'z'; ++c) checkPair(c, c ^ 0x20);
  for (char16_t c = 0xC0; c < 0x500; ++c) {
    for (int delta : {-80, -32, -1, 1, 32, 80}) checkPair(c, static_cast<char16_t>(c + delta));
  }
}

}  // namespace
}  // namespace qarix
