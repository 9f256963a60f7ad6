/*
 * Holds the fixed table of paper rows that a paper selection indexes by position, the names a
 * default list leaves out, and the conversion of a size into master units. Each row gives its
 * width and height in its own unit, inches or millimetres. It also flags whether that size is
 * offered as a spooler form instead of a built-in option. Callers treat the last index,
 * kCustomSizeRow, as the custom size, so CUSTOMSIZE must stay the final entry.
 */
#include "gpd/paper_table.h"

#include "gpd/gpd_text.h"

namespace qarix::gpd {

namespace {

// Short aliases that keep each row on one line.
constexpr PaperUnit in = PaperUnit::Inch;
constexpr PaperUnit mm = PaperUnit::Millimetre;

// Row order is the order in which options are written and the order that "first selected row"
// follows. Rows whose last field is true are handled as spooler forms, never as PaperSize options.
constexpr PaperRow kPaperTable[kPaperRows] = {
    {"9X11", 9, 11, in, false},
    {"10X11", 10, 11, in, false},
    {"10X14", 10, 14, in, false},
    {"11X17", 11, 17, in, false},
    {"12X11", 12, 11, in, false},
    {"15X11", 15, 11, in, false},
    {"A0", 841, 1189, mm, true},
    {"A1", 594, 841, mm, true},
    {"A2", 420, 594, mm, false},
    {"A3", 297, 420, mm, false},
    {"A3_EXTRA", 322, 445, mm, false},
    {"A3_ROTATED", 420, 297, mm, false},
    {"A4", 210, 297, mm, false},
    {"A4_EXTRA", 9.27, 12.69, in, false},
    {"A4_PLUS", 210, 330, mm, false},
    {"A4_ROTATED", 297, 210, mm, false},
    {"A5", 148, 210, mm, false},
    {"A5_EXTRA", 174, 235, mm, false},
    {"A5_ROTATED", 210, 148, mm, false},
    {"A6", 105, 148, mm, false},
    {"A6_ROTATED", 148, 105, mm, false},
    {"B0(ISO)", 1000, 1414, mm, true},
    {"B0(JIS)", 1030, 1456, mm, true},
    {"B1(ISO)", 707, 1000, mm, true},
    {"B1(JIS)", 728, 1030, mm, true},
    {"B2(ISO)", 500, 707, mm, true},
    {"B2(JIS)", 515, 728, mm, true},
    {"B3(ISO)", 353, 500, mm, true},
    {"B3(JIS)", 364, 515, mm, true},
    {"B4", 250, 353, mm, false},
    {"B4(JIS)", 257, 364, mm, true},
    {"B4_JIS_ROTATED", 364, 257, mm, false},
    {"B5(ISO)", 176, 250, mm, false},
    {"B5(JIS)", 182, 257, mm, true},
    {"B5_JIS_ROTATED", 257, 182, mm, false},
    {"B6(ISO)", 125, 176, mm, true},
    {"B6_JIS", 128, 182, mm, false},
    {"B6_JIS_ROTATED", 181, 128, mm, false},
    {"CSHEET", 17, 22, in, false},
    {"DSHEET", 22, 34, in, false},
    {"ESHEET", 34, 44, in, false},
    {"ENV_9", 3.875, 8.875, in, false},
    {"ENV_10", 4.125, 9.5, in, false},
    {"ENV_11", 4.5, 10.375, in, false},
    {"ENV_12", 4.76, 11, in, false},
    {"ENV_14", 5, 11.5, in, false},
    {"ENV_DL", 110, 220, mm, false},
    {"ENV_C3", 324, 458, mm, false},
    {"ENV_C4", 229, 324, mm, false},
    {"ENV_C5", 162, 229, mm, false},
    {"ENV_C6", 114, 162, mm, false},
    {"ENV_C65", 114, 229, mm, false},
    {"ENV_B4", 250, 353, mm, false},
    {"ENV_B5", 176, 250, mm, false},
    {"ENV_B6", 176, 125, mm, false},
    {"ENV_ITALY", 110, 230, mm, false},
    {"ENV_MONARCH", 3.875, 7.5, in, false},
    {"ENV_PERSONAL", 3.625, 6.5, in, false},
    {"ENV_INVITE", 220, 220, mm, false},
    {"EXECUTIVE", 190, 254, mm, false},
    {"F sheet", 710, 1015, mm, true},
    {"FOLIO", 8.5, 13, in, false},
    {"FANFOLD_STD_GERMAN", 8.5, 12, in, false},
    {"FANFOLD_LGL_GERMAN", 8.5, 13, in, false},
    {"JAPANESE_POSTCARD", 100, 148, mm, false},
    {"DBL_JAPANESE_POSTCARD", 200, 148, mm, false},
    {"LEDGER", 17, 11, in, false},
    {"LEGAL", 216, 356, mm, false},
    {"LEGAL_EXTRA", 9.5, 15, in, false},
    {"LETTER", 8.5, 11, in, false},
    {"LETTER_PLUS", 8.5, 12.69, in, false},
    {"LETTER_EXTRA", 9.5, 12, in, false},
    {"NOTE", 8.5, 11, in, false},
    {"QUARTO", 215, 275, mm, false},
    {"Square(64x64)", 64, 64, mm, true},
    {"Square(128x128)", 128, 128, mm, true},
    {"Square(256x256)", 256, 256, mm, true},
    {"Square(512x512)", 512, 512, mm, true},
    {"A_PLUS", 227, 356, mm, false},
    {"B_PLUS", 305, 487, mm, false},
    {"STATEMENT", 5.5, 8.5, in, false},
    {"TABLOID", 279, 432, mm, false},
    {"TABLOID_EXTRA", 11.69, 18, in, false},
    {"FANFOLD_INVITE", 14.875, 11, in, false},
    {"FANFOLD_US", 14.875, 11, in, false},
    {"CUSTOMSIZE", 0, 0, in, false},
};

// Matched with SameText against the table's names; a "default" list selects every other row, form
// rows and CUSTOMSIZE included.
constexpr std::string_view kExcludedByDefault[] = {"B5(ISO)", "EXECUTIVE", "FANFOLD_INVITE"};

}  // namespace

// The span covers all kPaperRows entries, indexed by the row numbers that PaperSelection keeps.
std::span<const PaperRow> PaperTable() { return kPaperTable; }

// False for any name not in the list, including an empty one.
bool IsExcludedByDefault(std::string_view name) {
  for (std::string_view excluded : kExcludedByDefault)
    if (SameText(name, excluded)) return true;
  return false;
}

// An inch value is multiplied by the units per inch; a millimetre value is also divided by 25.4.
// Example: A4's 210 mm at 600 units gives 210 * 600 / 25.4 = 4960.6.
long long ToMasterUnits(double value, PaperUnit unit, long long units) {
  const double scaled = value * static_cast<double>(units);
  const double result = unit == PaperUnit::Inch ? scaled : scaled / 25.4;
  // The cast truncates, so 4960.6 becomes 4960; CUSTOMSIZE's zero sizes give 0.
  return static_cast<long long>(result);
}

}  // namespace qarix::gpd
