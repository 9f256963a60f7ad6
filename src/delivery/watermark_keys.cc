// Placeholder handlers: these keywords are not stored yet.
#include "delivery/watermark_keys.h"

namespace qarix {

// Every handler in this file ignores its run, index and value and returns false. Nothing reaches
// watermark.ini or the settings record through these keywords.
bool HandleWatermarkEnable(Run&, int, const Text&) { return false; }
bool HandleWatermarkType(Run&, int, const Text&) { return false; }
// The per-entry and master enable handlers are separate functions, but both return false in the
// same way without any change.
bool HandleWatermarkEntryEnable(Run&, int, const Text&) { return false; }
bool HandleWatermarkDisplayName(Run&, int, const Text&) { return false; }
bool HandleWatermarkText(Run&, int, const Text&) { return false; }
bool HandleWatermarkFont(Run&, int, const Text&) { return false; }
bool HandleWatermarkPageRange(Run&, int, const Text&) { return false; }
bool HandleWatermarkSize(Run&, int, const Text&) { return false; }
bool HandleWatermarkOpacity(Run&, int, const Text&) { return false; }
bool HandleWatermarkAngle(Run&, int, const Text&) { return false; }
bool HandleWatermarkPosition(Run&, int, const Text&) { return false; }
bool HandleWatermarkOffsetX(Run&, int, const Text&) { return false; }
bool HandleWatermarkOffsetY(Run&, int, const Text&) { return false; }
bool HandleWatermarkColor(Run&, int, const Text&) { return false; }
bool HandleWatermarkStyle(Run&, int, const Text&) { return false; }

}  // namespace qarix
