/*
 * Chooses which orientations a GPD file offers and which is the default, then writes the
 * Orientation feature block, portrait option first. Unlike the colour list, a whole-list word must
 * be the entire trimmed list: "all landscape" allows landscape only, while "all" allows both.
 */
#include "gpd/orientation.h"

#include "base/text.h"
#include "gpd/gpd_text.h"

namespace qarix::gpd {

namespace {

constexpr const char16_t* kWholeListWords[] = {u"all", u"default", u"defaults", u"def", u"defs"};

void WriteOption(std::string& out, const char* option, const char* display) {
  WriteLine(out, std::string("    *Option: ") + option);
  WriteLine(out, "    {");
  WriteLine(out, std::string("        *rcNameID: =") + display);
  // Each option selects itself with an empty command ordered DOC_SETUP.6.
  for (const char* line : {"        *Command: CmdSelect", "        {",
                           "            *Order: DOC_SETUP.6", "            *Cmd: \"\"",
                           "        }", "    }"})
    WriteLine(out, line);
}

}  // namespace

OrientationChoice ChooseOrientations(const std::optional<Text>& list,
                                     const std::optional<Text>& wanted) {
  OrientationChoice choice;
  const Text l = list ? TrimBlanks(*list) : Text();
  bool both = l.empty();
  for (const char16_t* word : kWholeListWords) both = both || EqualsNoCase(l, word);
  if (!both) {
    choice.portrait = ContainsNoCase(l, u"portrait");
    choice.landscape = ContainsNoCase(l, u"landscape");
    // Text naming neither orientation allows both, so at least one option is written.
    if (!choice.portrait && !choice.landscape) choice.portrait = choice.landscape = true;
  }
  // Landscape is the default only when the wanted text names landscape and not portrait.
  choice.defaultLandscape =
      wanted && !ContainsNoCase(*wanted, u"portrait") && ContainsNoCase(*wanted, u"landscape");
  // A single allowed orientation becomes the default: list "landscape" makes LANDSCAPE_CC90 the
  // default whatever is wanted.
  if (!choice.portrait) choice.defaultLandscape = true;
  if (!choice.landscape) choice.defaultLandscape = false;
  return choice;
}

void WriteOrientationFeature(std::string& out, const OrientationChoice& choice) {
  WriteLine(out, "*Feature: Orientation");
  WriteLine(out, "{");
  WriteLine(out, "    *rcNameID: =ORIENTATION_DISPLAY");
  WriteLine(out, choice.defaultLandscape ? "    *DefaultOption: LANDSCAPE_CC90"
                                         : "    *DefaultOption: PORTRAIT");
  if (choice.portrait) WriteOption(out, "PORTRAIT", "PORTRAIT_DISPLAY");
  if (choice.landscape) WriteOption(out, "LANDSCAPE_CC90", "LANDSCAPE_DISPLAY");
  WriteLine(out, "}");
}

}  // namespace qarix::gpd
