// Placeholder handlers: these keywords are not stored yet.
#include "delivery/redirection_keys.h"

namespace qarix {

bool HandleRedirectionEnable(Run&, int, const Text&) { return false; }
bool HandleRedirectionFit(Run&, int, const Text&) { return false; }
bool HandleRedirectionCopies(Run&, int, const Text&) { return false; }
bool HandleRedirectionPrinterEnable(Run&, int, const Text&) { return false; }
bool HandleRedirectionPrinterName(Run&, int, const Text&) { return false; }

}  // namespace qarix
