/*
 * Turns the caller's paper list into a per-row selection over the fixed paper table, then writes
 * that selection out. Selected built-in rows become PaperSize options sized in master units, form
 * rows become spooler form changes, and the custom-size row becomes a CUSTOMSIZE option.
 * SelectPapers builds the PaperSelection that both WritePaperSizeFeature and PaperFormChanges
 * read. Its defaultRow is only ever a selected non-form row, so the DefaultOption line names an
 * option the writer emits. ScanTemplatePapers works the other way, collecting the table names that
 * a template's first PaperSize feature offers, in the comma form that SelectPapers accepts.
 */
#include "gpd/paper_size.h"

#include "base/text.h"
#include "gpd/gpd_text.h"
#include "gpd/template_reader.h"

namespace qarix::gpd {

namespace {

// Only as the whole trimmed list, compared without case, do these words ask for the default
// selection.
constexpr const char16_t* kDefaultListWords[] = {u"default", u"defaults", u"def", u"defs"};

// The GPD's custom-size limit, in millimetres, whatever the master units.
constexpr double kCustomSizeMaxMm = 14268;

// Table names are narrow text, so each one is widened before the case-blind comparison with the
// caller's text.
bool NameIs(const PaperRow& row, TextView name) { return EqualsNoCase(Widen(row.name), name); }

// Returns the first selected row with that name; with builtInOnly set, form rows are passed over,
// so a wanted default can only land on a size written as an option.
std::optional<std::size_t> FindSelected(const PaperSelection& s, TextView name, bool builtInOnly) {
  const auto table = PaperTable();
  for (std::size_t r = 0; r < kPaperRows; ++r)
    if (s.selected[r] && !(builtInOnly && table[r].form) && NameIs(table[r], name)) return r;
  return std::nullopt;
}

// Every row whose name matches a trimmed token is selected; unknown names and empty tokens, as
// from ",," or a trailing separator, select nothing.
void SelectFromList(PaperSelection& s, const Text& list) {
  const auto table = PaperTable();
  std::size_t start = 0;
  // "<=" lets the token after the last separator be read; for "A4;;Letter" the tokens are "A4", ""
  // and "Letter".
  while (start <= list.size()) {
    std::size_t end = list.find_first_of(u",;", start);
    if (end == Text::npos) end = list.size();
    const Text token = TrimBlanks(TextView(list).substr(start, end - start));
    for (std::size_t r = 0; r < kPaperRows && !token.empty(); ++r)
      if (NameIs(table[r], token)) s.selected[r] = true;
    start = end + 1;
  }
}

// With no colon, rfind gives npos and npos + 1 wraps to 0, so the whole trimmed line is taken.
std::string_view NameAfterLastColon(std::string_view line) {
  return Trim(line.substr(line.rfind(':') + 1));
}

// Returns nullptr for a name no row has, which leaves that name out of the scan.
const PaperRow* RowNamed(std::string_view name) {
  for (const PaperRow& row : PaperTable())
    if (SameText(row.name, name)) return &row;
  return nullptr;
}

}  // namespace

PaperSelection SelectPapers(const std::optional<Text>& list, const std::optional<Text>& wanted) {
  PaperSelection s;
  const auto table = PaperTable();
  // An absent list and an empty one both take the default branch; trimming makes " all " count as
  // "all".
  const Text l = list ? TrimBlanks(*list) : Text();
  bool defaultList = l.empty();
  for (const char16_t* word : kDefaultListWords) defaultList = defaultList || EqualsNoCase(l, word);
  // Selects form rows and CUSTOMSIZE too, leaving out only the excluded names.
  if (defaultList) {
    for (std::size_t r = 0; r < kPaperRows; ++r) s.selected[r] = !IsExcludedByDefault(table[r].name);
  } else if (EqualsNoCase(l, u"all")) {
    s.selected.fill(true);
  } else {
    SelectFromList(s, l);
  }

  // CUSTOMSIZE counts as built-in here, since its form flag is false.
  bool anyBuiltIn = false;
  for (std::size_t r = 0; r < kPaperRows; ++r) anyBuiltIn = anyBuiltIn || (s.selected[r] && !table[r].form);
  if (!anyBuiltIn) {
    // Example: the list "A0,A1" selects only form rows, so A4 and LETTER are added.
    for (std::size_t r = 0; r < kPaperRows; ++r)
      if (table[r].name == "A4" || table[r].name == "LETTER") s.selected[r] = true;
  }

  // Fallback default: the first selected non-form row in table order, kept when none of the names
  // below is found.
  for (std::size_t r = 0; r < kPaperRows; ++r) {
    if (s.selected[r] && !table[r].form) {
      s.defaultRow = r;
      break;
    }
  }
  // Example: with list "A0,A4" and wanted "A0", A0 is a form row and is passed over; Letter is not
  // selected, so A4 becomes the default.
  const Text d = wanted ? TrimBlanks(*wanted) : Text();
  std::optional<std::size_t> chosen;
  if (!d.empty()) chosen = FindSelected(s, d, true);
  if (!chosen) chosen = FindSelected(s, u"Letter", false);
  if (!chosen) chosen = FindSelected(s, u"A4", false);
  if (chosen) s.defaultRow = *chosen;
  return s;
}

// DefaultOption comes first, then one option per selected non-form row below the custom row, each
// printable area being the whole sheet; CUSTOMSIZE, if selected, is written last.
void WritePaperSizeFeature(std::string& out, const PaperSelection& s, MasterUnits units) {
  const auto table = PaperTable();
  WriteLine(out, "*Feature: PaperSize");
  WriteLine(out, "{");
  WriteLine(out, "    *rcNameID: =PAPER_SIZE_DISPLAY");
  WriteLine(out, std::string("    *DefaultOption: ").append(table[s.defaultRow].name));
  for (std::size_t r = 0; r < kCustomSizeRow; ++r) {
    const PaperRow& row = table[r];
    if (row.form || !s.selected[r]) continue;
    WriteLine(out, std::string("    *Option: ").append(row.name));
    WriteLine(out, "    {");
    WriteLine(out, "        *rcNameID: =RCID_DMPAPER_SYSTEM_NAME");
    // Example: LETTER, 8.5 by 11 inches at 1200 units per inch, gives 10200 by 13200.
    WriteLine(out, "        *PrintableArea: " + Pair(ToMasterUnits(row.width, row.unit, units.x),
                                                      ToMasterUnits(row.height, row.unit, units.y)));
    WriteLine(out, "        *PrintableOrigin: PAIR(0, 0)");
    WriteLine(out, "    }");
  }
  if (s.selected[kCustomSizeRow]) {
    // At 1200 units per inch: 14268 * 1200 / 25.4 = 674078.7, truncated to 674078.
    const long long maxX = ToMasterUnits(kCustomSizeMaxMm, PaperUnit::Millimetre, units.x);
    const long long maxY = ToMasterUnits(kCustomSizeMaxMm, PaperUnit::Millimetre, units.y);
    WriteLine(out, "    *Option: CUSTOMSIZE");
    WriteLine(out, "    {");
    WriteLine(out, "        *rcNameID: =RCID_DMPAPER_SYSTEM_NAME");
    WriteLine(out, "        *CursorOrigin: PAIR(0, 0)");
    WriteLine(out, "        *MinSize: PAIR(1200, 1200)");
    WriteLine(out, "        *MaxSize: " + Pair(maxX, maxY));
    WriteLine(out, "        *TopMargin: 0");
    WriteLine(out, "        *BottomMargin: 0");
    WriteLine(out, "        *MaxPrintableWidth: " + std::to_string(maxX));
    for (const char* line : {"        *MinLeftMargin: 0", "        *CenterPrintable?: TRUE",
                             "        *Command: CmdSelect", "        {",
                             "            *Order: DOC_SETUP.12", "            *Cmd: \"\"",
                             "        }", "    }"})
      WriteLine(out, line);
  }
  WriteLine(out, "}");
}

// Yields one change per form row below the custom row, selected or not; unselected rows become
// deletions, so the printer's forms follow the list.
std::vector<FormChange> PaperFormChanges(const PaperSelection& s) {
  std::vector<FormChange> changes;
  const auto table = PaperTable();
  for (std::size_t r = 0; r < kCustomSizeRow; ++r) {
    const PaperRow& row = table[r];
    if (!row.form) continue;
    FormChange change;
    change.add = s.selected[r];
    change.form.name = Widen(row.name);
    // Forms are kept in thousandths of a millimetre, from whole millimetres.
    change.form.width = static_cast<std::int32_t>(row.width) * 1000;
    change.form.height = static_cast<std::int32_t>(row.height) * 1000;
    // The form's imageable area spans the whole sheet.
    change.form.right = change.form.width;
    change.form.bottom = change.form.height;
    changes.push_back(change);
  }
  return changes;
}

// Only the first line starting "*Feature:" that contains "PaperSize" is used; nullopt means no
// such line exists.
std::optional<OfferedPapers> ScanTemplatePapers(std::string_view templateBytes) {
  TemplateReader reader(templateBytes);
  std::string_view line;
  while (reader.ReadLine(line)) {
    if (!BeginsWith(line, "*Feature:") || !Contains(line, "PaperSize")) continue;
    OfferedPapers offered;
    BraceCount braces;
    // The feature line itself is counted, so a "{" on it opens the block; reading stops once the
    // braces balance or the template ends.
    do {
      braces.Add(line);
      // Only names found in the table are kept, in template order; a later DefaultOption line
      // overwrites an earlier one.
      if (BeginsWith(line, "*Option: ")) {
        if (const PaperRow* row = RowNamed(NameAfterLastColon(line)))
          offered.list += Widen(row->name) + u",";
      } else if (BeginsWith(line, "*DefaultOption:")) {
        if (const PaperRow* row = RowNamed(NameAfterLastColon(line)))
          offered.defaultName = Widen(row->name);
      }
    } while (!braces.Complete() && reader.ReadLine(line));
    return offered;
  }
  return std::nullopt;
}

}  // namespace qarix::gpd
