// Paper sizes: the table, the selection from the caller's list, the PaperSize block, the
// forms, and the sizes a template offers.
#include <gtest/gtest.h>

#include <string>

#include "gpd/generator.h"
#include "gpd/paper_size.h"
#include "gpd/paper_table.h"

namespace qarix::gpd {
namespace {

// Counts occurrences of what in text; each search restarts one character past the last hit, so
// overlapping matches are counted too.
std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Renders the PaperSize feature for a caller list and wanted default; the default-constructed
// MasterUnits give the 1200-per-inch values the expectations below use, such as PAIR(10200, 13200)
// for LETTER.
std::string PaperBlock(const char16_t* list, const char16_t* wanted, MasterUnits units = {}) {
  std::string out;
  WritePaperSizeFeature(out, SelectPapers(Text(list), Text(wanted)), units);
  return out;
}

// Collects the names of the form changes that add a form, narrowing each char16_t of the name to
// char, which holds for the ASCII table names.
std::vector<std::string> Added(const PaperSelection& s) {
  std::vector<std::string> names;
  for (const FormChange& c : PaperFormChanges(s))
    if (c.add) names.emplace_back(c.form.name.begin(), c.form.name.end());
  return names;
}

TEST(GpdPaper, TableHasItsRowsInOrder) {
  const auto table = PaperTable();
  // The 18 form rows are counted by summing each row's form flag; they belong to the 86 rows but,
  // as later tests show, never become options.
  ASSERT_EQ(table.size(), 86u);
  EXPECT_EQ(table[0].name, "9X11");
  EXPECT_EQ(table[69].name, "LETTER");
  EXPECT_EQ(table[kCustomSizeRow].name, "CUSTOMSIZE");
  std::size_t forms = 0;
  for (const PaperRow& row : table) forms += row.form;
  EXPECT_EQ(forms, 18u);
}

TEST(GpdPaper, SizesInMasterUnitsAreTruncatedExactly) {
  // Row 12 is A4 in millimetres: 210 mm at 1200 per inch is 9921.26 and 297 mm is 14031.49, both
  // truncated. 12.69 inch at 7200 is exactly 91368 in decimal, so that line also checks that the
  // binary rounding of 12.69 does not drop the result to 91367.
  const auto& a4 = PaperTable()[12];
  EXPECT_EQ(ToMasterUnits(a4.width, a4.unit, 1200), 9921);
  EXPECT_EQ(ToMasterUnits(a4.height, a4.unit, 1200), 14031);
  EXPECT_EQ(ToMasterUnits(8.5, PaperUnit::Inch, 1200), 10200);
  EXPECT_EQ(ToMasterUnits(11, PaperUnit::Inch, 1200), 13200);
  EXPECT_EQ(ToMasterUnits(14268, PaperUnit::Millimetre, 1200), 674078);
  EXPECT_EQ(ToMasterUnits(12.69, PaperUnit::Inch, 7200), 91368);
  EXPECT_EQ(ToMasterUnits(254, PaperUnit::Millimetre, 600), 6000);  // exact stays exact
}

TEST(GpdPaper, LetterAndA4InTableOrderWithLetterAsDefault) {
  // Options follow table order, so A4 comes before LETTER although the list names Letter first;
  // lines end in CRLF and nest by four spaces.
  const auto out = PaperBlock(u"Letter,A4", u"Letter");
  EXPECT_EQ(out,
            "*Feature: PaperSize\r\n"
            "{\r\n"
            "    *rcNameID: =PAPER_SIZE_DISPLAY\r\n"
            "    *DefaultOption: LETTER\r\n"
            "    *Option: A4\r\n"
            "    {\r\n"
            "        *rcNameID: =RCID_DMPAPER_SYSTEM_NAME\r\n"
            "        *PrintableArea: PAIR(9921, 14031)\r\n"
            "        *PrintableOrigin: PAIR(0, 0)\r\n"
            "    }\r\n"
            "    *Option: LETTER\r\n"
            "    {\r\n"
            "        *rcNameID: =RCID_DMPAPER_SYSTEM_NAME\r\n"
            "        *PrintableArea: PAIR(10200, 13200)\r\n"
            "        *PrintableOrigin: PAIR(0, 0)\r\n"
            "    }\r\n"
            "}\r\n");
  // Form changes cover all 18 form rows whatever the list holds; with a list naming no form, none
  // of them is an add.
  const auto changes = PaperFormChanges(SelectPapers(Text(u"Letter,A4"), Text(u"Letter")));
  EXPECT_EQ(changes.size(), 18u);
  EXPECT_TRUE(Added(SelectPapers(Text(u"Letter,A4"), Text())).empty());
}

TEST(GpdPaper, DefaultListOffersAllButTheExcludedSizesAndAddsEveryForm) {
  // Each of these spellings, the empty list included, selects the default list; the blanks around
  // DEFS are ignored.
  for (const char16_t* list : {u"default", u" DEFS ", u"", u"def"}) {
    const auto out = PaperBlock(list, u"");
    EXPECT_EQ(Count(out, "    *Option: "), 65u);  // 64 sizes and CUSTOMSIZE
    // The default list is the 67 non-form sizes less these three, hence 64.
    EXPECT_EQ(Count(out, "*Option: B5(ISO)") + Count(out, "*Option: EXECUTIVE") +
                  Count(out, "*Option: FANFOLD_INVITE"),
              0u);
    EXPECT_NE(out.find("    *DefaultOption: LETTER\r\n"), std::string::npos);
    EXPECT_EQ(Added(SelectPapers(Text(list), Text())).size(), 18u);
  }
  const auto out = PaperBlock(u"default", u"");
  // CUSTOMSIZE is the last option and closes the feature; its MaxSize equals ToMasterUnits(14268,
  // Millimetre, 1200) from the conversion test.
  const auto custom = out.substr(out.find("    *Option: CUSTOMSIZE"));
  EXPECT_EQ(custom,
            "    *Option: CUSTOMSIZE\r\n"
            "    {\r\n"
            "        *rcNameID: =RCID_DMPAPER_SYSTEM_NAME\r\n"
            "        *CursorOrigin: PAIR(0, 0)\r\n"
            "        *MinSize: PAIR(1200, 1200)\r\n"
            "        *MaxSize: PAIR(674078, 674078)\r\n"
            "        *TopMargin: 0\r\n"
            "        *BottomMargin: 0\r\n"
            "        *MaxPrintableWidth: 674078\r\n"
            "        *MinLeftMargin: 0\r\n"
            "        *CenterPrintable?: TRUE\r\n"
            "        *Command: CmdSelect\r\n"
            "        {\r\n"
            "            *Order: DOC_SETUP.12\r\n"
            "            *Cmd: \"\"\r\n"
            "        }\r\n"
            "    }\r\n"
            "}\r\n");
}

TEST(GpdPaper, AllOffersEveryBuiltInSize) {
  const auto out = PaperBlock(u"All", u"");
  // 86 rows less the 18 forms leaves 68, CUSTOMSIZE included, so All leaves out nothing else;
  // EXECUTIVE, dropped by the default list, is back.
  EXPECT_EQ(Count(out, "    *Option: "), 68u);  // 67 sizes and CUSTOMSIZE
  EXPECT_NE(out.find("*Option: EXECUTIVE"), std::string::npos);
  EXPECT_EQ(out.find("*Option: A0"), std::string::npos);  // a form, never an option
}

TEST(GpdPaper, OnlyFormSizesBringA4AndLetterAlong) {
  // A list naming only a form still yields the two ordinary options A4 and LETTER, with LETTER as
  // default even though A0 was wanted.
  const PaperSelection s = SelectPapers(Text(u"A0"), Text(u"A0"));
  EXPECT_EQ(Added(s), std::vector<std::string>{"A0"});
  const auto out = PaperBlock(u"A0", u"A0");
  EXPECT_EQ(Count(out, "    *Option: "), 2u);
  EXPECT_NE(out.find("    *DefaultOption: LETTER\r\n"), std::string::npos);
  // The form's printable rectangle spans the whole sheet: origin at zero, right and bottom equal
  // to width and height.
  const auto form = PaperFormChanges(s)[0].form;
  EXPECT_EQ(form.width, 841000);
  EXPECT_EQ(form.height, 1189000);
  EXPECT_EQ(form.left, 0);
  EXPECT_EQ(form.top, 0);
  EXPECT_EQ(form.right, 841000);
  EXPECT_EQ(form.bottom, 1189000);
}

TEST(GpdPaper, DefaultChoice) {
  struct Case {
    const char16_t* list;
    const char16_t* wanted;
    const char* expected;
  };
  const Case cases[] = {
      {u"Letter,A4", u"a4", "A4"},
      {u"A3;A5", u"", "A3"},           // neither LETTER nor A4: the first in table order
      {u"A5, A4 ,A3", u"B4", "A4"},    // a name not offered falls back to A4
      {u"A5,F sheet", u"F sheet", "A5"},  // a form is never the default
      {u"legal;letter", u"", "LETTER"},
      {u"CUSTOMSIZE", u"", "CUSTOMSIZE"},
      {u"nonsense", u"", "LETTER"},
  };
  // Traced from the cases: an offered wanted name wins regardless of case; otherwise LETTER, then
  // A4, then the first offered row in table order; a form is skipped; and a list matching nothing
  // still yields LETTER.
  for (const Case& c : cases) {
    const PaperSelection s = SelectPapers(Text(c.list), Text(c.wanted));
    EXPECT_EQ(PaperTable()[s.defaultRow].name, c.expected);
  }
  // Form names match regardless of case and come back in the table's spelling.
  EXPECT_EQ(Added(SelectPapers(Text(u"A5,f SHEET"), Text())), std::vector<std::string>{"F sheet"});
}

TEST(GpdPaper, TemplateScanReadsOnlyThePaperBlock) {
  // Only the block opened by the PaperSize feature line is read, even with blanks before that
  // line; A3 in InputBin and A5 after the closing brace are ignored, Unknown is dropped, and
  // CUSTOMSIZE does not appear in the list.
  const std::string templ =
      "*Feature: InputBin\r\n{\r\n    *Option: A3\r\n}\r\n"
      "  *Feature: PaperSize\r\n{\r\n    *DefaultOption: a4\r\n"
      "    *Option: LETTER\r\n    {\r\n    }\r\n"
      "    *Option: F sheet\r\n    *Option: Unknown\r\n    *Option:CUSTOMSIZE\r\n"
      "    *Option: A4\r\n}\r\n*Option: A5\r\n";
  const auto offered = ScanTemplatePapers(templ);
  ASSERT_TRUE(offered);
  // Each kept name is followed by a comma, and the default a4 comes back in the table's spelling.
  EXPECT_EQ(offered->list, u"LETTER,F sheet,A4,");
  EXPECT_EQ(offered->defaultName, u"A4");
  EXPECT_FALSE(ScanTemplatePapers("*Feature: InputBin\r\n{\r\n}\r\n"));
}

TEST(GpdPaper, ResolutionChangeKeepsPaperSizesAndLeavesFormsAlone) {
  const std::string templ =
      "*Feature: Resolution\r\n{\r\n}\r\n"
      "*Feature: PaperSize\r\n{\r\n    *DefaultOption: A4\r\n"
      "    *Option: LETTER\r\n    {\r\n    }\r\n    *Option: CUSTOMSIZE\r\n    {\r\n    }\r\n"
      "    *Option: A4\r\n    {\r\n    }\r\n}\r\n";
  // Only a resolution is restricted, so the template's paper options are rewritten at 600 per
  // inch: A4 becomes 4960 by 7015 (210 and 297 mm truncated) and the custom bound halves to
  // 337039, while forms are left alone.
  GpdRestriction r;
  r.dpiList = u"600";
  r.printerName = u"P";
  const GeneratedGpd generated = RestrictTemplate(templ, r, "x.gpd");
  EXPECT_TRUE(generated.forms.empty());
  const auto& out = generated.bytes;
  EXPECT_EQ(Count(out, "    *Option: "), 4u);  // 600x600, A4, LETTER, CUSTOMSIZE
  EXPECT_NE(out.find("    *DefaultOption: A4\r\n"), std::string::npos);
  EXPECT_NE(out.find("*PrintableArea: PAIR(4960, 7015)"), std::string::npos);
  EXPECT_NE(out.find("*MaxSize: PAIR(337039, 337039)"), std::string::npos);

  // A paper restriction of its own does manage the forms.
  GpdRestriction paper;
  paper.paperList = u"A4,B4(JIS)";
  paper.printerName = u"P";
  // Managing forms needs both a paper list and a printer name: all 18 form changes with a name,
  // none once it is cleared.
  EXPECT_EQ(RestrictTemplate(templ, paper, "x.gpd").forms.size(), 18u);
  paper.printerName.clear();
  EXPECT_TRUE(RestrictTemplate(templ, paper, "x.gpd").forms.empty());
}

}  // namespace
}  // namespace qarix::gpd
