// Placeholder handlers: these keywords are not stored yet.
#include "spooler/devmode_keys.h"

namespace qarix {

// Each of the eight handlers returns false without reading the run, the index or the value, so
// none of them parses a value or touches a device mode.
bool HandlePrinter8PaperSize(Run&, int, const Text&) { return false; }
bool HandlePrinter9PaperSize(Run&, int, const Text&) { return false; }
bool HandlePrinter8PrintQuality(Run&, int, const Text&) { return false; }
bool HandlePrinter9PrintQuality(Run&, int, const Text&) { return false; }
bool HandlePrinter8Color(Run&, int, const Text&) { return false; }
bool HandlePrinter9Color(Run&, int, const Text&) { return false; }
bool HandlePrinter8Orientation(Run&, int, const Text&) { return false; }
bool HandlePrinter9Orientation(Run&, int, const Text&) { return false; }

}  // namespace qarix
