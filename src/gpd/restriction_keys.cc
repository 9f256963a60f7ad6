#include "gpd/restriction_keys.h"

#include "gpd/generator.h"
#include "gpd/gpd_lock.h"
#include "settings/text.h"
#include "spooler/printer_identity.h"

namespace qarix {

namespace {

using RestrictionField = std::optional<Text> GpdRestriction::*;

// "list:default", split at the last colon; without one the whole value is the list.
void SplitListAndDefault(const Text& value, Text& list, Text& wanted) {
  const Text bounded = Bounded(value);
  const auto colon = bounded.rfind(u':');
  list = colon == Text::npos ? bounded : bounded.substr(0, colon);
  wanted = colon == Text::npos ? Text() : bounded.substr(colon + 1);
}

// Regenerates the printer's GPD file with one feature restricted; the others stay.
bool Restrict(const Run& run, RestrictionField listField, RestrictionField defaultField,
              const Text& value) {
  GpdRestriction restriction;
  // The printer was accepted before any handler runs; only its GPD path is wanted here.
  IsProductPrinter(run.printer, &restriction.gpdPath);
  if (restriction.gpdPath.empty()) return false;
  restriction.printerName = run.printer;
  Text list, wanted;
  SplitListAndDefault(value, list, wanted);
  restriction.*listField = list;
  restriction.*defaultField = wanted;
  const auto lock = LockGpdFile(restriction.gpdPath);
  return lock && GenerateGPDFile(restriction);
}

}  // namespace

bool HandleGpdPaperSize(Run& run, int, const Text& value) {
  return Restrict(run, &GpdRestriction::paperList, &GpdRestriction::paperDefault, value);
}
bool HandleGpdDpi(Run& run, int, const Text& value) {
  return Restrict(run, &GpdRestriction::dpiList, &GpdRestriction::dpiDefault, value);
}
bool HandleGpdColor(Run& run, int, const Text& value) {
  return Restrict(run, &GpdRestriction::colorList, &GpdRestriction::colorDefault, value);
}
bool HandleGpdOrientation(Run& run, int, const Text& value) {
  return Restrict(run, &GpdRestriction::orientationList, &GpdRestriction::orientationDefault,
                  value);
}

}  // namespace qarix
