// The watermark style and colour parsers: any text, and what is composed from a parsed
// value parses back to that value.
//
// Input: TYPE 0x1F TEXT, both UTF-8; a TYPE of "1" is a picture watermark, anything else
// a text watermark.
#include <cstddef>
#include <cstdint>

#include "delivery/watermark_settings.h"
#include "delivery/watermark_style.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto fields = qarix::fuzz::SplitFields(data, size, 2);
  const std::int32_t type = fields[0] == "1" ? 1 : 0;
  const qarix::Text text = qarix::fuzz::TextOf(fields[1]);

  const qarix::WatermarkStyle style = qarix::ParseWatermarkStyle(text);
  const qarix::WatermarkStyle again =
      qarix::ParseWatermarkStyle(qarix::ComposeWatermarkStyle(style));
  FUZZ_CHECK(again.style == style.style && again.writethru == style.writethru);
  FUZZ_CHECK(qarix::ParseWatermarkStyle(qarix::DescribeWatermarkStyle(style.style)).style ==
             style.style);

  const std::uint32_t color = qarix::ParseWatermarkColor(text, type);
  FUZZ_CHECK(color <= 0xFFFFFF || (type == 1 && color == qarix::kWatermarkAutoColor));
  FUZZ_CHECK(qarix::ParseWatermarkColor(qarix::ComposeWatermarkColor(color), type) == color);
  return 0;
}
