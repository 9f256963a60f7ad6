/*
 * Reports the options, their "*DPI:" values and the default of one feature block by reading the
 * GPD file line by line and tracking brace depth; the scan stops when the block closes or the file
 * ends.
 */
#include "gpd/feature_scan.h"

#include "gpd/gpd_text.h"
#include "gpd/template_reader.h"

namespace qarix::gpd {

namespace {

std::string_view ValueAfterColon(std::string_view line) {
  const auto colon = line.find(':');
  return Trim(colon == std::string_view::npos ? std::string_view() : line.substr(colon + 1));
}

// Net braces on the line: "{ }" gives 0 and "}" gives -1; braces inside quotes count too.
long Depth(std::string_view line) {
  long depth = 0;
  for (char c : line) depth += c == '{' ? 1 : c == '}' ? -1 : 0;
  return depth;
}

}  // namespace

std::optional<OfferedFeature> ScanFeature(std::string_view gpdBytes, std::string_view feature) {
  TemplateReader reader(gpdBytes);
  std::string_view line;
  while (reader.ReadLine(line)) {
    if (!BeginsWith(line, "*Feature:") || !Contains(line, feature)) continue;
    OfferedFeature offered;
    // Options sit one level inside the feature's braces; their own keys one level deeper.
    long depth = Depth(line);
    bool opened = depth > 0;
    // Keys are judged at the depth before their own line's braces: after "*Feature: X" and "{",
    // "*Option: A" sits at 1 and its "*DPI:" at 2, and the final "}" brings depth to 0 and ends
    // the loop.
    while (!(opened && depth <= 0) && reader.ReadLine(line)) {
      if (depth == 1 && BeginsWith(line, "*Option:")) {
        offered.options.push_back({std::string(ValueAfterColon(line)), {}});
      } else if (depth == 1 && BeginsWith(line, "*DefaultOption:")) {
        offered.defaultOption = ValueAfterColon(line);
      } else if (depth == 2 && BeginsWith(line, "*DPI:") && !offered.options.empty()) {
        offered.options.back().dpi = ValueAfterColon(line);
      }
      depth += Depth(line);
      opened = opened || depth > 0;
    }
    return offered;
  }
  return std::nullopt;
}

}  // namespace qarix::gpd
