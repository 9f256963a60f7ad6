/*
 * Converts a watermark's style and colour between the text kept in watermark.ini and the bits and
 * value the renderer reads. One word table drives parsing, composing and reporting, so its order
 * decides which placement word wins and the order of the written words. Colour text is split into
 * up to three decimal numbers, packed with red in the low byte.
 */
#include "delivery/watermark_style.h"

#include "base/text.h"

namespace qarix {

namespace {

struct StyleWord {
  TextView word;
  std::uint32_t value;
  bool placement;  // stands alone; font bits combine
};

// In the order the words are tested, composed and reported. "tile-x" and "tile-y" come
// after "tile", which they contain, so that they win.
constexpr StyleWord kStyleWords[] = {
    {u"bold", kWatermarkBold, false},
    {u"italic", kWatermarkItalic, false},
    {u"underline", kWatermarkUnderline, false},
    {u"strikeout", kWatermarkStrikeout, false},
    {u"tile", kWatermarkTile, true},
    {u"tile-x", kWatermarkTileX, true},
    {u"tile-y", kWatermarkTileY, true},
    {u"stretchedtowidth", kWatermarkStretchedToWidth, true},
    {u"stretchedtoheight", kWatermarkStretchedToHeight, true},
    {u"stretchedtofit", kWatermarkStretchedToFit, true},
};

constexpr TextView kWriteThru = u"writethru";

}  // namespace

WatermarkStyle ParseWatermarkStyle(TextView text) {
  WatermarkStyle parsed;
  if (text.empty()) return parsed;
  for (const StyleWord& w : kStyleWords) {
    if (!ContainsNoCase(text, w.word)) continue;
    // A placement word overwrites the whole style, and all font words come earlier in the table,
    // so their bits are dropped. For "bold tile-x", bold gives 0x1, then "tile" also matches and
    // gives 0x10, then tile-x gives 0x200.
    parsed.style = w.placement ? w.value : (parsed.style | w.value);
  }
  if (ContainsNoCase(text, kWriteThru)) parsed.writethru = 1;
  return parsed;
}

Text ComposeWatermarkStyle(const WatermarkStyle& style) {
  Text text;
  for (const StyleWord& w : kStyleWords) {
    if (!w.placement && (style.style & w.value)) text += Text(w.word) + u", ";
  }
  for (const StyleWord& w : kStyleWords) {
    // Only a style equal to one placement value matches, and it replaces any font words already
    // composed, as the parse would.
    if (w.placement && style.style == w.value) text = Text(w.word) + u" ";
  }
  if (style.writethru) text += kWriteThru;
  return text;
}

Text DescribeWatermarkStyle(std::uint32_t style) {
  Text text;
  for (const StyleWord& w : kStyleWords) {
    if (style & w.value) text += Text(w.word) + u" ";
  }
  return text;
}

std::uint32_t ParseWatermarkColor(TextView text, std::int32_t type) {
  if (text.empty() || ContainsNoCase(text, u"auto")) {
    return type == 1 ? kWatermarkAutoColor : 0;
  }
  // Everything but digits separates the numbers, a minus sign included.
  std::uint32_t components[3] = {0, 0, 0};
  int found = 0;
  std::size_t i = 0;
  while (found < 3 && i < text.size()) {
    if (text[i] < u'0' || text[i] > u'9') {
      ++i;
      continue;
    }
    std::uint64_t number = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
      // Digits stop being added once the number passes 255, so a long run such as 99999 cannot
      // overflow and still counts as 0.
      if (number <= 255) number = number * 10 + (text[i] - u'0');
    }
    components[found++] = number > 255 ? 0 : static_cast<std::uint32_t>(number);
  }
  // For "255, 128, 0" this gives 0x0080FF.
  return components[0] | (components[1] << 8) | (components[2] << 16);
}

Text ComposeWatermarkColor(std::uint32_t color) {
  if (color == kWatermarkAutoColor) return {};
  return Format(u"%d, %d, %d", {color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF});
}

}  // namespace qarix
