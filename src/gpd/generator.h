// Rewriting a printer's GPD file from itself as template, with new feature blocks for
// whatever the caller restricts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gpd/restriction.h"

namespace qarix {

namespace gpd {

struct GeneratedGpd {
  std::string bytes;               // the new file, 8-bit text with CR LF line ends
  std::vector<FormChange> forms;   // for the caller's paper list only
};

// Every template line is copied unchanged except the placeholders "[%gpdfile]",
// "[%modelname]" and "[%masterunits]", the "*MasterUnits:" line when the resolution is
// restricted, and the "*Feature:" blocks of the restricted features, which are generated
// anew. `gpdFileName` is the file's name in the ANSI code page.
GeneratedGpd GenerateGpd(std::string_view templateBytes, const GpdRestriction& restriction,
                         std::string_view gpdFileName);

}  // namespace gpd

// Regenerates restriction.gpdPath in place and updates the printer's forms. The file is
// replaced whole or not at all: false, with the old file and the forms untouched, when it
// cannot be read, is empty, the new one cannot be stored (that case is also logged), or the
// spooler refuses a form.
bool GenerateGPDFile(const GpdRestriction& restriction);

}  // namespace qarix
