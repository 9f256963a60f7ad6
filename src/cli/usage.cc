/*
 * Holds the help texts as tables of indented lines and prints them. PrintUsage prints the main
 * usage, then each script form as one more "Or:" line, then the notes on those forms.
 * PrintScriptUsage repeats only the forms, on standard error. PrintExamples prints the examples
 * and pauses where an entry has no text.
 */
#include "cli/usage.h"

#include <span>

#include "base/text.h"
#include "cli/print_line.h"

namespace qarix {

namespace {

// One printed line: the number of spaces placed before the text.
struct UsageLine {
  int blanks;
  const char16_t* text;  // nullptr: the examples' "Press any key" pause
};

// Printed first by PrintUsage; the script forms follow as further "Or:" lines with the same
// four-space indent.
constexpr UsageLine kUsage[] = {
    {0, u""},
    {0, u"Syntax: qarixcfg  <printer> <keyword=value> [-silent]"},
    {4, u"Or: qarixcfg  -help"},
    {4, u"Or: qarixcfg  -examples"},
    {4, u"Or: qarixcfg  <printer> -show"},
    {4, u"Or: qarixcfg  <printer> -setdefault"},
    {4, u"Or: qarixcfg  -listprinters"},
    {0, u"Where:"},
    {0, u"printer: printer name."},
    {9, u"if no printer is specified, the most recently"},
    {9, u"used printer name will be used."},
    {0, u"silent: do not print out any message on screen"},
    {0, u"show: show the current parameters(keyword-value pairs) for the specified printer"},
    {0, u"examples: show usage examples"},
    {0, u"listprinters: show all installed printer instances"},
    {0, u"setdefault: set the specified printer as the default printer"},
};

// The forms for scripts, after the usage above.
constexpr const char16_t* kScriptForms[] = {
    u"qarixcfg  <printer> -get <keyword>",
    u"qarixcfg  <printer> -export <file>|-  [-json]",
    u"qarixcfg  <printer> -import <file>|-  [-check] [-silent]",
};

// Notes printed after the script forms. The check line states the exit codes 0 and 3.
constexpr UsageLine kScriptUsage[] = {
    {0, u"get: print the current value of one setting"},
    {0, u"export: write every setting as keyword=value lines (- for standard output)"},
    {0, u"import: apply keyword=value lines or a JSON object, all or nothing"},
    {0, u"check: only compare; exit 0 when nothing differs, 3 when something does"},
};

// The entry with a null text splits the examples in two: printing stops there for a key press
// before Example 7.
constexpr UsageLine kExamples[] = {
    {0, u""},
    {0, u"Example 1:  Set Fineprint as the default printer:"},
    {12, u"qarixcfg Fineprint -setdefault"},
    {0, u""},
    {0, u"Example 2:  Show current parameters about RID Izavo Virurir(bw):"},
    {12, u"qarixcfg \"RID Izavo Virurir\" -show"},
    {0, u""},
    {0, u"Example 3:  Change saving folder:"},
    {12, u"qarixcfg RID Izavo Virurir save.folder=c:\\temp"},
    {0, u""},
    {0, u"Example 4:  Change the file name:"},
    {12, u"qarixcfg RID Izavo Virurir save.basefilename=[%DocName]"},
    {0, u""},
    {0, u"Example 5:  Save as TIFF file, no warning or error message"},
    {12, u"will be displayed on screen:"},
    {12, u"qarixcfg \"RID Izavo Virurir\" image.fileformat=1 -silent"},
    {0, u""},
    {0, u"Example 6:  Save as JPEG file:"},
    {12, u"qarixcfg RID Izavo Virurir image.fileformat=2"},
    {0, u""},
    {0, nullptr},
    {0, u""},
    {0, u""},
    {0, u"Example 7: Restrict the supported paper size to Letter and A4,"},
    {11, u"and set the default paper size to Letter:"},
    {11, u"qarixcfg \"RID Izavo Virurir\" gpd.papersize=Letter,A4:Letter"},
    {0, u"Example 8: Restrict the supported DPI to 200x200 and 200x100,"},
    {11, u"and set the default DPI to 200x200:"},
    {11, u"qarixcfg \"RID Izavo Virurir\" gpd.dpi=200,200x100:200"},
    {0, u"Example 9: Restrict the supported color mode to Black and White(monochrome)"},
    {11, u"qarixcfg \"RID Izavo Virurir\" gpd.color=bw"},
    {0, u"Example 10: Restrict the supported orientation to Landscape"},
    {12, u"qarixcfg \"RID Izavo Virurir\" gpd.orientation=landscape"},
    {0, u""},
};

// A null text prints the prompt with no newline, waits for a key and prints nothing more for that
// entry. Any other entry becomes one line of blanks spaces followed by its text.
void PrintLines(std::span<const UsageLine> lines) {
  for (const UsageLine& line : lines) {
    if (!line.text) {
      platform::WriteStdout(u"Press any key to continue");
      platform::WaitForKey();
      continue;
    }
    PrintLine(Text(line.blanks, u' ') + line.text);
  }
}

}  // namespace

void PrintUsage() {
  PrintLines(kUsage);
  // Each form becomes "    Or: <form>", lining up with the four-space "Or:" lines of kUsage.
  for (const char16_t* form : kScriptForms) PrintLine(Text(4, u' ') + u"Or: " + form);
  PrintLines(kScriptUsage);
}

void PrintScriptUsage() {
  // Each form gets the "qarixcfg: usage: " prefix and its own newline, and goes to standard error
  // rather than through PrintLine.
  for (const char16_t* form : kScriptForms) platform::WriteStderr(Text(u"qarixcfg: usage: ") + form + u"\n");
}

void PrintExamples() { PrintLines(kExamples); }

}  // namespace qarix
