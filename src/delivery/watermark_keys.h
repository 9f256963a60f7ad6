// Keyword handlers of the watermark settings (watermark.ini); entry N is index N - 1.
#pragma once

#include "cli/run.h"

namespace qarix {

// Each handler has the same shape as the redirection handlers: the run, the keyword's entry index
// and its text value. The definitions return false for every input.
bool HandleWatermarkEnable(Run& run, int index, const Text& value);
bool HandleWatermarkType(Run& run, int index, const Text& value);
bool HandleWatermarkEntryEnable(Run& run, int index, const Text& value);
bool HandleWatermarkDisplayName(Run& run, int index, const Text& value);
bool HandleWatermarkText(Run& run, int index, const Text& value);
bool HandleWatermarkFont(Run& run, int index, const Text& value);
bool HandleWatermarkPageRange(Run& run, int index, const Text& value);
// Sizes are bounded to 8 to 400, opacity to at most 100 and angle to at most 360 only by
// ApplyWatermarkLoadRules on load. These handlers apply no such bounds.
bool HandleWatermarkSize(Run& run, int index, const Text& value);
bool HandleWatermarkOpacity(Run& run, int index, const Text& value);
bool HandleWatermarkAngle(Run& run, int index, const Text& value);
bool HandleWatermarkPosition(Run& run, int index, const Text& value);
bool HandleWatermarkOffsetX(Run& run, int index, const Text& value);
bool HandleWatermarkOffsetY(Run& run, int index, const Text& value);
bool HandleWatermarkColor(Run& run, int index, const Text& value);
bool HandleWatermarkStyle(Run& run, int index, const Text& value);

}  // namespace qarix
