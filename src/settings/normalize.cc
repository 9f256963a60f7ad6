// The range and consistency rules applied after loading and before saving, so that the
// files only ever hold values the product's other components accept.
#include <initializer_list>

#include "base/text.h"
#include "settings/image_format.h"
#include "settings/printer_settings.h"

namespace qarix {
namespace {

// Keeps the value when it equals any allowed entry, otherwise replaces it with `otherwise`, which
// need not be in the list: rotate.angle 45 becomes 0, and 0 then stays 0.
template <typename T>
void OneOf(T& value, std::initializer_list<T> allowed, T otherwise) {
  for (T a : allowed) {
    if (value == a) return;
  }
  value = otherwise;
}

template <typename T>
void AtMost(T& value, T limit) {
  if (value > limit) value = limit;
}

// NaN counts as below the range: a factor must be a number the renderer can use.
void ScaleFactor(float& factor) {
  // For example, 0.5 becomes 1.0 and 4.2 becomes 3.0; values from 1.0 to 3.0 are kept.
  if (!(factor >= 1.0f)) factor = 1.0f;
  else if (factor > 3.0f) factor = 3.0f;
}

// The compressions each file format can carry with each colour depth.
void ReconcileImage(ImageSection& image) {
  const auto format = image.fileformat;
  auto& color = image.imagecolor;
  auto& comp = image.compression;
  // Colour codes below greyscale are raised to true colour for these two formats, so this test
  // depends on the order of the colour codes.
  if ((format == kFormatJpeg || format == kFormatGreyOrTrueColour) && color < kColorGreyscale)
    color = kColorTrueColour;
  if (format == kFormatUpToGreyscale && color >= kColorTrueColour) color = kColorGreyscale;

  const auto in = [&](std::initializer_list<std::uint8_t> codes) {
    for (auto c : codes) {
      if (comp == c) return true;
    }
    return false;
  };
  // For TIFF, a compression the colour depth cannot carry is swapped: monochrome falls back to
  // CCITT G4, and every other depth falls back to PackBits.
  if (format == kFormatTiff) {
    if (color == kColorMonochrome && in({kCompressionJpeg, kCompressionRle8})) {
      comp = kCompressionCcittG4;
    } else if ((color == kColorPalette || color == kColorGreyscale) &&
               in({kCompressionCcittG3, kCompressionCcittG4, kCompressionJpeg, kCompressionRle8})) {
      comp = kCompressionPackbits;
    } else if (color == kColorTrueColour &&
               in({kCompressionCcittG3, kCompressionCcittG4, kCompressionRle8})) {
      comp = kCompressionPackbits;
    }
  } else if (format == kFormatRle8) {
    // RLE8 files with palette or greyscale colour accept only no compression or RLE8; any other
    // code becomes RLE8.
    if ((color == kColorPalette || color == kColorGreyscale) && comp != kCompressionNone &&
        comp != kCompressionRle8)
      comp = kCompressionRle8;
  }
}

// A text output name that is a folder gets the default file name.
void CompleteTextFile(Text& file) {
  // The text is bounded before the trailing-backslash test, so the test sees what is stored;
  // "C:\out\" becomes "C:\out\document", cut again at the capacity.
  file = Bounded(file, kAppTextCapacity);
  if (file.empty() || file.front() == u' ' || file.back() != u'\\') return;
  file = Bounded(file + u"document", kAppTextCapacity);
}

}  // namespace

void NormalizeSettings(PrinterSettings& s) {
  s.docuname.unwantedstrings = Bounded(s.docuname.unwantedstrings);

  auto& g = s.general;
  auto& image = s.image;
  if (g.opacity > 100) g.opacity = 100;
  else if (g.opacity < 30) g.opacity = 30;
  AtMost<std::uint8_t>(g.startdlgindex, 3);
  OneOf(s.save.popupdialog, {0, 1, 2}, 1);
  OneOf<std::uint8_t>(image.pagetype, {0, 1, 2}, 0);
  // Code 20 is allowed alongside 0 to 6.
  OneOf<std::uint8_t>(image.compression, {0, 1, 2, 3, 4, 5, 6, 20}, 0);
  OneOf<std::uint8_t>(image.rowsperstrip, {0, 1, 2}, 0);
  AtMost<std::uint8_t>(image.qfactor, 100);
  // The format and colour are made valid before ReconcileImage, whose rules assume both are known
  // codes.
  OneOf(image.fileformat, {0, 1, 2, 3, 4, 5, 6}, kFormatTiff);
  AtMost(image.imagecolor, kColorTrueColour);
  ReconcileImage(image);

  AtMost(s.save.filenameindex, 0xFFFFFFF0u);
  AtMost(g.startsubdlgindex, 7u);
  OneOf(s.save.filexistact, {0, 1, 2}, 0);

  // The factors are checked only for scale type 1; any other type keeps whatever floats were
  // loaded.
  if (s.scale.type == 1) {
    ScaleFactor(s.scale.horizontal);
    ScaleFactor(s.scale.vertical);
  }
  s.application.name = Bounded(s.application.name, kAppTextCapacity);
  s.application.parameters = Bounded(s.application.parameters, kAppTextCapacity);
  AtMost(s.application.apptimeoutinterval, 3600u);
  CompleteTextFile(s.text.file);
  OneOf(s.text.encoding, {0u, 1u, 2u, 3u}, 3u);
  OneOf(s.text.linebreaks, {0u, 1u, 2u}, 0u);
  OneOf(s.paper.unit, {0, 1, 2}, 2);

  OneOf(s.tiffFax.faxdpi, {0u, 1u}, 0u);
  OneOf(s.tiffFax.fillorder, {1u, 2u}, 2u);
  OneOf(s.tiffFax.faxmode, {0u, 1u}, 1u);

  OneOf(s.rotate.angle, {90u, 180u, 270u}, 0u);
  AtMost(s.flip.type, 1u);

  OneOf(image.jpgsubsampling, {1, 2}, 1);
}

}  // namespace qarix
