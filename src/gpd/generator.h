// Rewriting a printer's GPD file from itself as template, with new feature blocks for
// whatever the caller restricts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "gpd/restriction.h"

namespace qarix {

namespace gpd {

struct GeneratedGpd {
  std::string bytes;               // the new file, 8-bit text with CR LF line ends
  std::vector<FormChange> forms;   // for the caller's paper list only
  // A block to be replaced runs to the end of the template: nothing may be written, since
  // the rest of the file (the "}" went missing, not the lines) would be lost.
  bool unclosedFeature = false;
};

// The new file as pieces: runs of the template taken as they are, and lines generated anew.
struct GpdPiece {
  bool generated = false;  // from GpdPlan::generated, else from the template
  std::size_t offset = 0;
  std::size_t size = 0;
};

struct GpdPlan {
  std::string generated;          // every line not taken from the template, CR LF ended
  std::vector<GpdPiece> pieces;   // in the new file's order
  std::size_t size = 0;           // of the new file
  std::vector<FormChange> forms;  // for the caller's paper list only
  bool unclosedFeature = false;   // as in GeneratedGpd
};

// The plan of RestrictTemplate's output (see there); template pieces come in template
// order and never overlap.
GpdPlan PlanGpd(std::string_view templateBytes, const GpdRestriction& restriction,
                std::string_view gpdFileName);

// Turns `buffer`, which holds the template the plan was made from, into the new file.
void AssembleInPlace(std::string& buffer, const GpdPlan& plan);

// Every template line is copied unchanged except the placeholders "[%gpdfile]",
// "[%modelname]" and "[%masterunits]", the "*MasterUnits:" line when the resolution is
// restricted, and the "*Feature:" blocks of the restricted features, which are generated
// anew. `gpdFileName` is the file's name in the ANSI code page.
GeneratedGpd RestrictTemplate(std::string_view templateBytes, const GpdRestriction& restriction,
                              std::string_view gpdFileName);

}  // namespace gpd

// Regenerates restriction.gpdPath in place and updates the printer's forms. The file is
// replaced whole or not at all: false, with the old file and the forms untouched, when it
// cannot be read, is empty, holds a block to replace that never closes, the new one cannot
// be stored (that case is also logged), or the spooler refuses a form.
bool GenerateGPDFile(const GpdRestriction& restriction);

}  // namespace qarix
