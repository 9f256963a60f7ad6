// Text files in any of the four encodings the product's components write, told apart by
// their byte-order mark: ANSI (no mark), UTF-8 (EF BB BF), UTF-16LE (FF FE), UTF-16BE (FE FF).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/platform.h"

namespace qarix {

enum class TextEncoding : std::uint8_t {
  Ansi = 0,
  Utf8 = 1,
  Utf16Le = 2,
  Utf16Be = 3,
};

struct EncodedTextFile {
  Text path;
  Text text;        // the contents without the mark, up to the first NUL
  TextEncoding encoding = TextEncoding::Ansi;
};

// The encoding its mark names; fewer than two bytes, or no mark, is ANSI.
TextEncoding DetectTextEncoding(std::string_view bytes);

// The text of a file's bytes in that encoding: the mark, when there, skipped; up to the
// first NUL.
Text DecodeText(std::string_view bytes, TextEncoding encoding);

// Loads and converts a whole file; false when it is missing, empty or unreadable, or
// larger than platform::kLargestReadableFile (the reason is recorded, and the debugger
// output says that the file was skipped).
bool ReadEncodedTextFile(const Text& path, EncodedTextFile& file);

// The same for no more than the file's first `maxBytes` bytes, for a reader that uses only
// the start of the text: the file's size then does not matter.
bool ReadEncodedTextHead(const Text& path, std::size_t maxBytes, EncodedTextFile& file);

// The encoding of an existing file, from its first bytes; ANSI when it is missing, empty
// or unreadable.
TextEncoding GetTextFileEncoding(const Text& path);

// The mark of the encoding followed by the text in it, without terminator or line end.
Bytes EncodeText(TextView text, TextEncoding encoding);

// The encoding a text is written in when the file has `encoding`: ANSI text the code page
// cannot hold goes out as UTF-16LE instead, so that no character is lost.
TextEncoding EncodingThatHolds(TextView text, TextEncoding encoding);

// Replaces the file, at once and whole, with the mark and the text; a failure leaves the
// old file as it was.
bool WriteEncodedTextFile(const Text& path, TextView text, TextEncoding encoding);

}  // namespace qarix
