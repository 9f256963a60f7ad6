#include "platform/case_fold.h"

#include <cstddef>

namespace qarix {
namespace {

// Runs of case pairs: `count` capitals from `capital` on, `step` apart, each paired with
// the code point `small - capital` away. The scripts that printer, user and folder names
// use: ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic.
//
// Windows' table pairs no letter with a capital or small letter of another script or of
// ASCII when that pairing belongs to one language only, so these stay their own:
// U+0130 (capital I with dot) and U+0131 (dotless i), which pair with i and I in Turkish
// alone and are no pair of each other either; U+017F (long s); and U+0138 (kra) and
// U+0149, which have no capital. The final sigma U+03C2 and the micro sign U+00B5, whose
// capitals are the pairs of other letters, are left as they are, so that the table stays
// one to one and folding to the small letter equals comparing capitals.
struct CaseRun {
  char16_t capital;
  char16_t small;
  char16_t count;
  char16_t step;
};

constexpr CaseRun kCaseRuns[] = {
    {0x0041, 0x0061, 26, 1},  // A..Z
    {0x00C0, 0x00E0, 23, 1},  // A grave..O diaeresis (not the multiplication sign)
    {0x00D8, 0x00F8, 7, 1},   // O stroke..thorn
    {0x0178, 0x00FF, 1, 1},   // Y diaeresis
    {0x0100, 0x0101, 24, 2},  // A macron..I ogonek
    {0x0132, 0x0133, 3, 2},   // ligature IJ..K cedilla
    {0x0139, 0x013A, 8, 2},   // L acute..N caron
    {0x014A, 0x014B, 23, 2},  // eng..Y circumflex
    {0x0179, 0x017A, 3, 2},   // Z acute..Z caron
    {0x0391, 0x03B1, 17, 1},  // Alpha..Rho
    {0x03A3, 0x03C3, 7, 1},   // Sigma..Omega
    {0x0400, 0x0450, 16, 1},  // Ie grave..Dzhe
    {0x0410, 0x0430, 32, 1},  // A..Ya
};

}  // namespace

char16_t FoldCase(char16_t c) {
  if (c < 0x80) return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
  for (const CaseRun& run : kCaseRuns) {
    if (c < run.capital) continue;
    const unsigned offset = c - run.capital;
    if (offset % run.step == 0 && offset / run.step < run.count)
      return static_cast<char16_t>(run.small + offset);
  }
  return c;
}

bool SameNameIgnoringCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  return true;
}

}  // namespace qarix
