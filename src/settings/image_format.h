// [image] of image.ini: the image format, colour depth and compression codes. The files and
// the command line number the formats one way, the record another (the order of the
// dialog's list); colour depths and compressions have one numbering.
#pragma once

#include <cstdint>

namespace qarix {

// The record's format codes that the colour and compression rules tell apart.
inline constexpr std::int32_t kFormatRle8 = 0;          // the one whose colour images use RLE8
inline constexpr std::int32_t kFormatTiff = 1;
inline constexpr std::int32_t kFormatUpToGreyscale = 2;  // holds no true colour
inline constexpr std::int32_t kFormatJpeg = 5;
inline constexpr std::int32_t kFormatGreyOrTrueColour = 6;  // as JPEG: no monochrome, no palette

// [image] imagecolor
inline constexpr std::uint32_t kColorMonochrome = 0;
inline constexpr std::uint32_t kColorPalette = 1;  // 256 colours
inline constexpr std::uint32_t kColorGreyscale = 2;
inline constexpr std::uint32_t kColorTrueColour = 3;

// [image] compression
inline constexpr std::uint8_t kCompressionNone = 0;
inline constexpr std::uint8_t kCompressionCcittG3 = 1;
inline constexpr std::uint8_t kCompressionCcittG4 = 2;
inline constexpr std::uint8_t kCompressionPackbits = 3;
inline constexpr std::uint8_t kCompressionDeflate = 4;
inline constexpr std::uint8_t kCompressionJpeg = 5;
inline constexpr std::uint8_t kCompressionLzw = 6;
inline constexpr std::uint8_t kCompressionRle8 = 20;

// [image] fileformat: the code the files and the command line use, and the record's own.
// Unknown codes mean TIFF.
std::int32_t StoredToInternalFormat(std::int32_t stored);
std::int32_t InternalToStoredFormat(std::int32_t internal);

}  // namespace qarix
