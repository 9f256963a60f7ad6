// Placeholder handlers: these keywords are not stored yet.
#include "gpd/restriction_keys.h"

namespace qarix {

bool HandleGpdPaperSize(Run&, int, const Text&) { return false; }
bool HandleGpdDpi(Run&, int, const Text&) { return false; }
bool HandleGpdColor(Run&, int, const Text&) { return false; }
bool HandleGpdOrientation(Run&, int, const Text&) { return false; }

}  // namespace qarix
