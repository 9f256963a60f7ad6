// The printer's user forms that stand for paper sizes without a built-in paper.
#pragma once

#include <vector>

#include "gpd/restriction.h"

namespace qarix::gpd {

// Adds and deletes the forms for the printer. A form that is already there, or one to
// delete that is not, is the normal case and not a failure. When the spooler refuses a
// change, the changes made before it are undone, the refusal is recorded as the platform's
// last failure, and the result is false.
bool ApplyFormChanges(const Text& printer, const std::vector<FormChange>& changes);

}  // namespace qarix::gpd
