// The GPD generator on small templates: what is copied, what is filled in, what is
// regenerated, and the exact blocks it writes.
#include <gtest/gtest.h>

#include <string>

#include "gpd/color_mode.h"
#include "gpd/generator.h"
#include "gpd/orientation.h"
#include "gpd/resolution.h"

namespace qarix::gpd {
namespace {

// Inserts '\r' before every '\n' so templates and expected output can be written with plain line
// ends; text that already holds '\r' would gain a second one.
std::string Crlf(std::string_view lf) {
  std::string out;
  for (char c : lf) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// A template with every feature the generator knows, one it does not, and the
// placeholders of a fresh installation.
const std::string kTemplate = Crlf(
    "*GPDFileName: \"[%gpdfile]\"\n"
    "*ModelName: \"[%modelname]\"\n"
    "*MasterUnits: PAIR(1200, 1200)\n"
    "*Feature: InputBin\n"
    "{\n"
    "    *DefaultOption: AUTO\n"
    "    *Option: AUTO { *rcNameID: =AUTO_DISPLAY }\n"
    "}\n"
    "*Feature: Resolution\n"
    "{\n"
    "    *DefaultOption: 300x300\n"
    "    *Option: 300x300\n"
    "    {\n"
    "        *DPI: PAIR(300, 300)\n"
    "    }\n"
    "}\n"
    "*Feature: PaperSize\n"
    "{\n"
    "    *DefaultOption: A4\n"
    "    *Option: LETTER\n"
    "    {\n"
    "        *PrintableArea: PAIR(10200, 13200)\n"
    "    }\n"
    "    *Option: A4\n"
    "    {\n"
    "        *PrintableArea: PAIR(9921, 14031)\n"
    "    }\n"
    "}\n"
    "*Feature: ColorMode\n"
    "{\n"
    "    *DefaultOption: Mono\n"
    "}\n"
    "*Feature: Orientation\n"
    "{\n"
    "    *DefaultOption: PORTRAIT\n"
    "}\n"
    "*% 100% done\n");

// Runs RestrictTemplate with the name ABC.GPD unless a test gives another; the tests expect the
// model name to be that name without .GPD.
GeneratedGpd Generate(const std::string& templ, const GpdRestriction& r,
                      std::string_view name = "ABC.GPD") {
  return RestrictTemplate(templ, r, name);
}

GpdRestriction Dpi(const char16_t* list, const char16_t* wanted = u"") {
  GpdRestriction r;
  r.dpiList = list;
  r.dpiDefault = wanted;
  return r;
}

GpdRestriction Paper(const char16_t* list, const char16_t* wanted = u"") {
  GpdRestriction r;
  r.paperList = list;
  r.paperDefault = wanted;
  r.printerName = u"P";
  return r;
}

// The block that begins with `opening` and ends at the next line that is exactly "}".
std::string Block(const std::string& out, const std::string& opening) {
  // The block runs from the opening line to the first line that is exactly }, so an indented }
  // closing an option does not end it; end + 5 keeps the closing brace and its CRLF.
  const auto start = out.find(opening + "\r\n");
  if (start == std::string::npos) return "<no " + opening + ">";
  const auto end = out.find("\r\n}\r\n", start);
  return out.substr(start, end + 5 - start);
}

TEST(GpdGenerator, ResolutionListWithDefaultWritesNumberedOptionsAndNewMasterUnits) {
  // "200,200x100" gives two pairs, since a lone number stands for a square pair, and the wanted
  // 200 picks the first option.
  const auto out = Generate(kTemplate, Dpi(u"200,200x100", u"200")).bytes;
  EXPECT_EQ(Block(out, "*Feature: Resolution"),
            Crlf("*Feature: Resolution\n"
                 "{\n"
                 "    *rcNameID: =RESOLUTION_DISPLAY\n"
                 "    *DefaultOption: Option1\n"
                 "    *Option: Option1\n"
                 "    {\n"
                 "        *Name: \"200 x 200 \" =DOTS_PER_INCH\n"
                 "        *DPI: PAIR(200, 200)\n"
                 "        *TextDPI: PAIR(200, 200)\n"
                 "        *SpotDiameter: 1\n"
                 "        *Command: CmdSendBlockData { *Cmd : \"\" }\n"
                 "    }\n"
                 "    *Option: Option2\n"
                 "    {\n"
                 "        *Name: \"200 x 100 \" =DOTS_PER_INCH\n"
                 "        *DPI: PAIR(200, 100)\n"
                 "        *TextDPI: PAIR(200, 100)\n"
                 "        *SpotDiameter: 1\n"
                 "        *Command: CmdSendBlockData { *Cmd : \"\" }\n"
                 "    }\n"
                 "}\n"));
  EXPECT_NE(out.find("\r\n*MasterUnits: PAIR(200, 200)\r\n"), std::string::npos);
  // The paper sizes the file offered stay, now in the new units, with its default.
  EXPECT_NE(out.find("    *Option: LETTER\r\n    {\r\n        *rcNameID: =RCID_DMPAPER_SYSTEM_NAME\r\n"
                     "        *PrintableArea: PAIR(1700, 2200)\r\n"),
            std::string::npos);
  EXPECT_NE(out.find("        *PrintableArea: PAIR(1653, 2338)\r\n"), std::string::npos);  // A4
  EXPECT_NE(out.find("    *DefaultOption: A4\r\n"), std::string::npos);
  EXPECT_EQ(out.find("CUSTOMSIZE"), std::string::npos);
}

TEST(GpdGenerator, SingleResolutionIsNamedByItsPair) {
  // With a single pair, the option keeps its WxH name instead of Option1, and the master units
  // take that pair.
  const auto out = Generate(kTemplate, Dpi(u"300")).bytes;
  const auto block = Block(out, "*Feature: Resolution");
  EXPECT_NE(block.find("    *DefaultOption: 300x300\r\n    *Option: 300x300\r\n"), std::string::npos);
  EXPECT_EQ(block.find("Option1"), std::string::npos);
  EXPECT_NE(out.find("*MasterUnits: PAIR(300, 300)\r\n"), std::string::npos);
}

TEST(GpdGenerator, ResolutionSelection) {
  struct Case {
    const char16_t* list;
    const char16_t* wanted;
    std::vector<DpiPair> pairs;  // empty: only the count is checked
    std::size_t count;
    std::size_t defaultIndex;
    MasterUnits units;
  };
  // A lone unknown number such as 999 falls back to 300x300. "default", an empty list and a list
  // of separators only all give the 11-pair set with index 7 as default. Group names ignore case.
  // Commas, semicolons and blanks separate tokens, a repeated 600 is kept once, and minus signs
  // are dropped.
  const Case cases[] = {
      {u"200,200x100", u"200", {{200, 200}, {200, 100}}, 2, 0, {200, 200}},
      {u"300", u"", {{300, 300}}, 1, 0, {300, 300}},
      {u"999", u"", {{300, 300}}, 1, 0, {300, 300}},
      {u"204x98,200", u"", {{204, 98}}, 1, 0, {204, 98}},   // 200 is of another group
      {u"default", u"300", {}, 11, 7, {3600, 3600}},
      {u"", u"", {}, 11, 7, {3600, 3600}},                 // 300x300 when allowed
      {u"defs", u"600", {}, 11, 10, {3600, 3600}},
      {u"Group0", u"", {}, 14, 7, {7200, 7200}},
      {u"group1", u"2400", {}, 14, 13, {7200, 7200}},
      {u"group2", u"204x196", {{204, 98}, {204, 196}}, 2, 1, {204, 196}},
      {u"group3", u"", {{96, 96}, {144, 144}, {288, 144}, {288, 288}}, 4, 0, {288, 288}},
      {u"group4", u"", {{240, 144}, {240, 288}}, 2, 0, {240, 288}},
      {u"600;; 300 ,600", u"300", {{600, 600}, {300, 300}}, 2, 1, {600, 600}},
      {u"200 100,720", u"720x720", {{200, 100}, {720, 720}}, 2, 1, {3600, 3600}},
      {u",,;", u"", {}, 11, 7, {3600, 3600}},             // no token at all
      {u"150, ,", u"", {{150, 150}, {300, 300}}, 2, 1, {300, 300}},  // a blank token is 300
      {u"-600x-600", u"", {{600, 600}}, 1, 0, {600, 600}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.list, c.list + std::char_traits<char16_t>::length(c.list)));
    const ResolutionSelection s = SelectResolutions(c.list, c.wanted);
    if (!c.pairs.empty()) {
      EXPECT_EQ(s.pairs, c.pairs);
    }
    EXPECT_EQ(s.pairs.size(), c.count);
    EXPECT_EQ(s.defaultIndex, c.defaultIndex);
    EXPECT_EQ(s.units, c.units);
  }
}

// Index 7 of the 11-pair default list is written as Option8, since option names count from 1.
TEST(GpdGenerator, DefaultResolutionListPicksTheEighthOption) {
  const auto out = Generate(kTemplate, Dpi(u"default", u"300")).bytes;
  EXPECT_NE(out.find("    *DefaultOption: Option8\r\n"), std::string::npos);
  EXPECT_NE(out.find("*MasterUnits: PAIR(3600, 3600)\r\n"), std::string::npos);
}

// Only the lower-case forms are filled: [%gpdfile] on any line, [%modelname] only on the
// *ModelName line, and [%masterunits] with PAIR(1200, 1200) when no resolution is chosen.
TEST(GpdGenerator, PlaceholdersAreFilledExactlyAsWritten) {
  const std::string templ = Crlf(
      "*GPDFileName: \"[%gpdfile]\"\n"
      "*ModelName: \"[%modelname]\"\n"
      "*A: [%GPDFILE] [%ModelName]\n"
      "*B: [%gpdfile] and [%modelname]\n"
      "*MasterUnits: [%masterunits]\n");
  const auto out = Generate(templ, {}).bytes;
  EXPECT_EQ(out, Crlf("*GPDFileName: \"ABC.GPD\"\n"
                      "*ModelName: \"ABC\"\n"
                      "*A: [%GPDFILE] [%ModelName]\n"
                      "*B: ABC.GPD and [%modelname]\n"
                      "*MasterUnits: PAIR(1200, 1200)\n"));
}

TEST(GpdGenerator, PlaceholderThatWouldReachTheLineLimitStaysWithAllAfterIt) {
  const std::string name(100, 'N');
  // 140 + 100 = 240 fits; a second one would make 240 - 10 + 100 = 330.
  const std::string line = std::string(130, 'x') + "[%gpdfile][%gpdfile]x[%gpdfile]";
  const auto out = Generate(Crlf(line + "\n"), {}, name + ".GPD").bytes;
  // Once one placeholder would pass the limit, it and every later placeholder on the line are kept
  // as written.
  const std::string filled = std::string(130, 'x') + name + ".GPD" + "[%gpdfile]x[%gpdfile]";
  EXPECT_EQ(out, filled + "\r\n");
  // A line that is already long is carried whole, placeholder and all.
  const std::string longLine = std::string(300, 'y') + "[%modelname]" + std::string(50, 'z');
  // The 362-character line still gains CRLF, since a last line without a line end gets one.
  EXPECT_EQ(Generate(longLine, {}).bytes, longLine + "\r\n");
}

TEST(GpdGenerator, EveryKindOfLineEndBecomesCrLf) {
  const std::string expected = "*A: 1\r\n*B: 2\r\n\r\n*C: 3\r\n";
  // \n\r is read as one line end and \r\r as two; a last line without an end gets CRLF, and a
  // trailing \r adds no empty line.
  for (const std::string templ : {"*A: 1\n*B: 2\n\n*C: 3", "*A: 1\r*B: 2\r\r*C: 3\r",
                                  "*A: 1\n\r*B: 2\r\n\r\n*C: 3\n", "*A: 1\r\n*B: 2\n\r\n*C: 3"}) {
    EXPECT_EQ(Generate(templ, {}).bytes, expected);
  }
}

TEST(GpdGenerator, LongTemplateLinesAreCarriedWhole) {
  // The 5010-character line passes unchanged. With no Resolution feature or MasterUnits line in
  // the template, the DPI restriction adds nothing.
  const std::string longLine = "*Comment: " + std::string(5000, 'q');
  const auto out = Generate(longLine + "\n*Feature: InputBin\n{\n}\n", Dpi(u"300")).bytes;
  EXPECT_EQ(out, longLine + "\r\n*Feature: InputBin\r\n{\r\n}\r\n");
}

TEST(GpdGenerator, OtherFeaturesAndUnrestrictedOnesAreCopiedUnchanged) {
  GpdRestriction r;
  r.colorList = u"bw";
  // With only colours restricted, the placeholders are still filled. Every byte from MasterUnits
  // up to ColorMode, and from Orientation to the end, equals the template.
  const auto out = Generate(kTemplate, r).bytes;
  // Only the ColorMode block differs; master units stay as the file has them.
  const auto colorStart = kTemplate.find("*Feature: ColorMode");
  const auto colorEnd = kTemplate.find("*Feature: Orientation");
  EXPECT_EQ(out.substr(0, out.find("*Feature: ColorMode")),
            Crlf("*GPDFileName: \"ABC.GPD\"\n*ModelName: \"ABC\"\n") +
                kTemplate.substr(kTemplate.find("*MasterUnits"),
                                 colorStart - kTemplate.find("*MasterUnits")));
  EXPECT_EQ(out.substr(out.find("*Feature: Orientation")), kTemplate.substr(colorEnd));
}

TEST(GpdGenerator, MasterUnitsStayWhenOnlyPaperColourOrOrientationIsRestricted) {
  const std::string templ = Crlf("*MasterUnits: PAIR(600, 300)\n*Feature: PaperSize\n{\n}\n");
  GpdRestriction color;
  color.colorList = u"all";
  GpdRestriction orientation;
  orientation.orientationList = u"all";
  // Units of 600 x 300 stay when only paper, colour or orientation is restricted; the resolution
  // tests are where they get rewritten.
  for (const GpdRestriction& r : {Paper(u"A4"), color, orientation})
    EXPECT_EQ(Generate(templ, r).bytes.find("*MasterUnits: PAIR(600, 300)\r\n"), 0u);
  // The paper block is written in the file's own units.
  const auto out = Generate(templ, Paper(u"A4")).bytes;
  // A4 in 600 x 300 units: 9921 x 600 / 1200 = 4960.5 and 14031 x 300 / 1200 = 3507.75, truncated
  // to 4960 and 3507. This holds even though the template's PaperSize block listed no sizes.
  EXPECT_NE(out.find("*PrintableArea: PAIR(4960, 3507)"), std::string::npos);
}

TEST(GpdGenerator, MasterUnitsPlaceholderIsNotReadAsZeroUnits) {
  const std::string templ = Crlf("*MasterUnits: [%masterunits]\n*Feature: PaperSize\n{\n}\n");
  const auto out = Generate(templ, Paper(u"A4")).bytes;
  // The placeholder is filled with 1200 x 1200, and A4 keeps its 1200-unit area of 9921 x 14031
  // rather than being scaled against zero units.
  EXPECT_EQ(out.find("*MasterUnits: PAIR(1200, 1200)\r\n"), 0u);
  EXPECT_NE(out.find("*PrintableArea: PAIR(9921, 14031)"), std::string::npos);
}

// A block to replace that never closes would swallow every line after it: the generator
// refuses rather than drop them. A block it copies may be as unbalanced as it likes.
TEST(GpdGenerator, BlockToReplaceThatNeverClosesIsRefused) {
  GpdRestriction r;
  r.orientationList = u"landscape";
  // Three ways to leave Orientation open: a block cut off at the end, an inner { whose } closes
  // only the option so that the next feature starts first, and a feature line with no block at
  // all.
  for (const char* templ : {
           "*A: 1\n*Feature: Orientation\n{\n    *DefaultOption: PORTRAIT\n",
           "*Feature: Orientation\n{\n    *Option: P {\n}\n*Feature: InputBin\n{\n}\n",
           "*Feature: Orientation\n*A: 1\n*B: 2\n",
       }) {
    SCOPED_TRACE(templ);
    EXPECT_TRUE(Generate(Crlf(templ), r).unclosedFeature);
  }
  // InputBin is not restricted, so its unbalanced block is copied byte for byte and the flag stays
  // unset.
  const std::string unbalanced = Crlf("*Feature: InputBin\n{\n    *Option: A {\n}\n");
  const GeneratedGpd copied = Generate(unbalanced, r);
  EXPECT_FALSE(copied.unclosedFeature);
  EXPECT_EQ(copied.bytes, unbalanced);
}

TEST(GpdGenerator, OrientationChoices) {
  struct Case {
    std::optional<Text> list, wanted;
    bool portrait, landscape, defaultLandscape;
  };
  // A list of only landscape overrides a wanted portrait. An empty or absent list, "all" in any
  // case and unknown words allow both. "all" inside a longer list counts for nothing, leaving
  // portrait alone. A wanted value naming both does not pick landscape.
  const Case cases[] = {
      {u"landscape", u"portrait", false, true, true},
      {u"all", u"landscape", true, true, true},
      {u"ALL", u"", true, true, false},
      {u"", u"landscape", true, true, true},
      {std::nullopt, std::nullopt, true, true, false},
      {u"portrait,landscape", u"landscape portrait", true, true, false},
      {u"all portrait", u"", true, false, false},  // "all" counts only as the whole list
      {u"defaults", u"", true, true, false},
      {u"sideways", u"", true, true, false},
  };
  for (const Case& c : cases) {
    const OrientationChoice o = ChooseOrientations(c.list, c.wanted);
    EXPECT_EQ(o.portrait, c.portrait);
    EXPECT_EQ(o.landscape, c.landscape);
    EXPECT_EQ(o.defaultLandscape, c.defaultLandscape);
  }
}

TEST(GpdGenerator, BothOrientationsPortraitFirst) {
  GpdRestriction r;
  r.orientationList = u"all";
  r.orientationDefault = u"landscape";
  const auto block = Block(Generate(kTemplate, r).bytes, "*Feature: Orientation");
  // The portrait option comes before LANDSCAPE_CC90 in the block even when landscape is the
  // default.
  const auto portrait = block.find("    *Option: PORTRAIT\r\n    {\r\n        *rcNameID: =PORTRAIT_DISPLAY");
  const auto landscape = block.find("    *Option: LANDSCAPE_CC90\r\n");
  EXPECT_NE(portrait, std::string::npos);
  EXPECT_LT(portrait, landscape);
  EXPECT_NE(block.find("    *DefaultOption: LANDSCAPE_CC90\r\n"), std::string::npos);
}

TEST(GpdGenerator, ColourChoices) {
  struct Case {
    std::optional<Text> list, wanted;
    bool mono, color24, defaultColor24;
  };
  // Colour lists ignore case and read bw and Black as mono, and a single allowed mode is also the
  // default. With both modes allowed, the wanted value picks 24bpp only when it names colour
  // alone. Empty, unknown or absent lists allow both.
  const Case cases[] = {
      {u"bw", u"24bpp", true, false, false},
      {u"mono,color", u"24bpp", true, true, true},
      {u"24BPP", u"", false, true, true},
      {u"Black", u"", true, false, false},
      {u"all", u"color", true, true, true},
      {u"default", u"mono color", true, true, false},
      {u"", u"", true, true, false},
      {u"rainbow", u"", true, true, false},
      {std::nullopt, std::nullopt, true, true, false},
  };
  for (const Case& c : cases) {
    const ColorChoice choice = ChooseColorModes(c.list, c.wanted);
    EXPECT_EQ(choice.mono, c.mono);
    EXPECT_EQ(choice.color24, c.color24);
    EXPECT_EQ(choice.defaultColor24, c.defaultColor24);
  }
}

TEST(GpdGenerator, ColourBlocksAsWritten) {
  GpdRestriction r;
  r.colorList = u"mono,color";
  r.colorDefault = u"24bpp";
  // Mono is written before 24bpp, each option with its fixed lines, and the wanted 24bpp becomes
  // the default option.
  EXPECT_EQ(Block(Generate(kTemplate, r).bytes, "*Feature: ColorMode"),
            Crlf("*Feature: ColorMode\n"
                 "{\n"
                 "    *rcNameID: =COLOR_PRINTING_MODE_DISPLAY\n"
                 "    *DefaultOption: 24bpp\n"
                 "    *Option: Mono\n"
                 "    {\n"
                 "        *rcNameID: =MONO_DISPLAY\n"
                 "        *DevNumOfPlanes: 1\n"
                 "        *DevBPP: 1\n"
                 "        *Color? : FALSE\n"
                 "    }\n"
                 "    *Option: 24bpp\n"
                 "    {\n"
                 "        *rcNameID: =24BPP_DISPLAY\n"
                 "        *DevNumOfPlanes: 1\n"
                 "        *DevBPP: 24\n"
                 "        *DrvBPP: 24\n"
                 "        *Command: CmdEnableDRC { *Cmd : \"\" }\n"
                 "        *PaletteSize: 256\n"
                 "        *PaletteProgrammable? : TRUE\n"
                 "        *Command: CmdDefinePaletteEntry { *Cmd : \"\"}\n"
                 "        *Command: CmdSelectPaletteEntry { *Cmd : \"\" }\n"
                 "        *Command: CmdSetSrcBmpWidth { *Cmd : \"\" }\n"
                 "        *Command: CmdSelect\n"
                 "        {\n"
                 "            *Order: PAGE_SETUP.16\n"
                 "            *Cmd: \"\"\n"
                 "        }\n"
                 "    }\n"
                 "}\n"));
}

TEST(GpdGenerator, BlockOnOneLineIsReplacedWithoutEatingTheNextLine) {
  GpdRestriction r;
  r.colorList = u"bw";
  // The whole { ... } sits on the feature line, so the replacement must end there and leave *After
  // intact.
  const auto out = Generate(Crlf("*Feature: ColorMode { *DefaultOption: Mono }\n*After: 1\n"), r).bytes;
  EXPECT_NE(out.find("}\r\n*After: 1\r\n"), std::string::npos);
}

}  // namespace
}  // namespace qarix::gpd
