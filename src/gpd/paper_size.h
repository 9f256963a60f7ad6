// The PaperSize feature block, its selection from the caller's list, and the paper sizes a
// template offers.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gpd/paper_table.h"
#include "gpd/restriction.h"

namespace qarix::gpd {

struct PaperSelection {
  std::array<bool, kPaperRows> selected{};
  std::size_t defaultRow = 0;
};

// Names separated by "," or ";" without case; "all"; "default", "defaults", "def", "defs"
// or an empty list for all but the excluded rows. Some built-in size is always offered:
// without one, A4 and LETTER are added. The default is the wanted name, else LETTER, else
// A4, else the first offered built-in size.
PaperSelection SelectPapers(const std::optional<Text>& list, const std::optional<Text>& wanted);

void WritePaperSizeFeature(std::string& out, const PaperSelection& selection, MasterUnits units);

// The spooler forms that stand for the selection's form rows: selected ones added, the
// others deleted.
std::vector<FormChange> PaperFormChanges(const PaperSelection& selection);

// The paper names (each followed by ",") and the default that the template's first
// PaperSize feature offers; nullopt when it has none.
struct OfferedPapers {
  Text list;
  Text defaultName;
};
std::optional<OfferedPapers> ScanTemplatePapers(std::string_view templateBytes);

}  // namespace qarix::gpd
