/*
 * Turns a colour list and a wanted default into a ColorChoice, then writes the ColorMode feature
 * block from it, each line CR LF ended. ChooseColorModes first settles which options are offered,
 * then forces the default onto an offered one, so the block written from its result never names a
 * default option it leaves out.
 */
#include "gpd/color_mode.h"

#include <span>

#include "base/text.h"
#include "gpd/gpd_text.h"

namespace qarix::gpd {

namespace {

// True on the first word the text contains without case; an empty word list gives false.
bool ContainsAny(TextView text, std::span<const char16_t* const> words) {
  for (const char16_t* word : words)
    if (ContainsNoCase(text, word)) return true;
  return false;
}

constexpr const char16_t* kMonoWords[] = {u"mono", u"bw", u"black"};
constexpr const char16_t* kColorWords[] = {u"color", u"24bpp"};
constexpr const char16_t* kBothWords[] = {u"all", u"def"};  // "def" covers "default(s)", "defs"

}  // namespace

ColorChoice ChooseColorModes(const std::optional<Text>& list, const std::optional<Text>& wanted) {
  ColorChoice choice;
  const Text l = list ? TrimBlanks(*list) : Text();
  // A blank-only list counts as empty, and a both-word anywhere in the list wins: "mono, all"
  // allows both.
  if (!l.empty() && !ContainsAny(l, kBothWords)) {
    choice.mono = ContainsAny(l, kMonoWords);
    choice.color24 = ContainsAny(l, kColorWords);
    // A list naming neither mode, such as "grey", allows both rather than none, so at least one
    // option is always written.
    if (!choice.mono && !choice.color24) choice.mono = choice.color24 = true;
  }
  // A mono word in the wanted text overrules colour: "24bpp or bw" keeps monochrome as the
  // default.
  choice.defaultColor24 =
      wanted && !ContainsAny(*wanted, kMonoWords) && ContainsAny(*wanted, kColorWords);
  // With one mode allowed the default is that mode: list "color" gives true here, list "bw" gives
  // false below.
  if (!choice.mono) choice.defaultColor24 = true;
  if (!choice.color24) choice.defaultColor24 = false;
  return choice;
}

void WriteColorModeFeature(std::string& out, const ColorChoice& choice) {
  WriteLine(out, "*Feature: ColorMode");
  WriteLine(out, "{");
  WriteLine(out, "    *rcNameID: =COLOR_PRINTING_MODE_DISPLAY");
  WriteLine(out, choice.defaultColor24 ? "    *DefaultOption: 24bpp" : "    *DefaultOption: Mono");
  if (choice.mono) {
    for (const char* line : {"    *Option: Mono", "    {", "        *rcNameID: =MONO_DISPLAY",
                             "        *DevNumOfPlanes: 1", "        *DevBPP: 1",
                             "        *Color? : FALSE", "    }"})
      WriteLine(out, line);
  }
  if (choice.color24) {
    for (const char* line : {"    *Option: 24bpp",
                             "    {",
                             "        *rcNameID: =24BPP_DISPLAY",
                             "        *DevNumOfPlanes: 1",
                             "        *DevBPP: 24",
                             "        *DrvBPP: 24",
                             "        *Command: CmdEnableDRC { *Cmd : \"\" }",
                             "        *PaletteSize: 256",
                             "        *PaletteProgrammable? : TRUE",
                             "        *Command: CmdDefinePaletteEntry { *Cmd : \"\"}",
                             "        *Command: CmdSelectPaletteEntry { *Cmd : \"\" }",
                             "        *Command: CmdSetSrcBmpWidth { *Cmd : \"\" }",
                             "        *Command: CmdSelect",
                             "        {",
                             "            *Order: PAGE_SETUP.16",
                             "            *Cmd: \"\"",
                             "        }",
                             "    }"})
      WriteLine(out, line);
  }
  WriteLine(out, "}");
}

}  // namespace qarix::gpd
