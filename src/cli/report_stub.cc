// Temporary: prints nothing until the real report is in the tree.
#include "cli/report.h"

namespace qarix {

void PrintReport(const Run&) {}

}  // namespace qarix
