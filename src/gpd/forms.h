// The printer's user forms that stand for paper sizes without a built-in paper.
#pragma once

#include <vector>

#include "gpd/restriction.h"

namespace qarix::gpd {

// Adds and deletes the forms for the printer. A form that is already there, or one to
// delete that is not, is the normal case and not a failure.
void ApplyFormChanges(const Text& printer, const std::vector<FormChange>& changes);

}  // namespace qarix::gpd
