/*
 * Reads and writes text files in four encodings, told apart by their mark. Reading runs the bytes
 * through DetectTextEncoding and then DecodeText, which skips the mark and stops at the first NUL.
 * Writing runs EncodingThatHolds, then EncodeText, then platform::ReplaceWholeFile.
 * EncodingThatHolds sends the text through EncodeText and back through DecodeText to choose an
 * encoding that loses nothing.
 */
#include "settings/encoded_text_file.h"

#include <new>
#include <optional>

#include "platform/unicode.h"

namespace qarix {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

// With no NUL, find returns npos and substr keeps every byte.
std::string_view UpToNul(std::string_view bytes) {
  return bytes.substr(0, bytes.find('\0'));
}

Text UpToNul(Text text) {
  const auto nul = text.find(u'\0');
  if (nul != Text::npos) text.resize(nul);
  return text;
}

// An odd byte count gets a NUL pad so the last byte has a partner. For example, "\x00A" becomes
// "A\x00", which turns big-endian units into little-endian and back.
std::string SwapPairs(std::string_view bytes) {
  std::string swapped(bytes);
  if (swapped.size() % 2) swapped.push_back('\0');
  for (std::size_t i = 0; i + 1 < swapped.size(); i += 2) std::swap(swapped[i], swapped[i + 1]);
  return swapped;
}

}  // namespace

TextEncoding DetectTextEncoding(std::string_view bytes) {
  // Two bytes are enough for the UTF-16 marks. "\xEF\xBB" alone does not start with the three-byte
  // UTF-8 mark, so it is ANSI.
  if (bytes.size() < 2) return TextEncoding::Ansi;
  if (bytes.starts_with(kUtf8Mark)) return TextEncoding::Utf8;
  if (bytes.starts_with(kUtf16LeMark)) return TextEncoding::Utf16Le;
  if (bytes.starts_with(kUtf16BeMark)) return TextEncoding::Utf16Be;
  return TextEncoding::Ansi;
}

Text DecodeText(std::string_view bytes, TextEncoding encoding) {
  // A mark is skipped only when it is there: the bytes need not come from a file.
  auto body = [bytes](std::string_view mark) {
    return bytes.starts_with(mark) ? bytes.substr(mark.size()) : bytes;
  };
  switch (encoding) {
    case TextEncoding::Utf8:
      return Utf8ToUtf16(UpToNul(body(kUtf8Mark)));
    case TextEncoding::Utf16Le:
      return UpToNul(Utf16LeBytesToText(body(kUtf16LeMark)));
    case TextEncoding::Utf16Be:
      // Big-endian text is swapped into little-endian and then decoded with the same converter as
      // UTF-16LE.
      return UpToNul(Utf16LeBytesToText(SwapPairs(body(kUtf16BeMark))));
    case TextEncoding::Ansi:
      break;
  }
  return platform::FromAnsi(UpToNul(bytes));
}

namespace {

// Missing and empty files both fail without recording a reason. Only Refuse records one.
bool Decode(std::optional<Bytes> bytes, EncodedTextFile& file) {
  if (!bytes || bytes->empty()) return false;
  file.encoding = DetectTextEncoding(*bytes);
  file.text = DecodeText(*bytes, file.encoding);
  return true;
}

bool Refuse(const Text& path, TextView reason) {
  platform::RecordFailure(u"read", path, reason);
  platform::DebugOutput(u"qarixcfg: " + path + u" skipped: " + Text(reason));
  return false;
}

}  // namespace

bool ReadEncodedTextFile(const Text& path, EncodedTextFile& file) {
  // The reset comes first, so every failure leaves the path set, the text empty and the encoding
  // ANSI.
  file = EncodedTextFile{};
  file.path = path;
  if (path.empty()) return false;
  const auto info = platform::GetFileInfo(path);
  // The size limit applies only when GetFileInfo answers. Otherwise ReadWholeFile alone decides
  // whether the read succeeds.
  if (info && info->size > platform::kLargestReadableFile) return Refuse(path, u"file too large");
  try {
    return Decode(platform::ReadWholeFile(path), file);
  } catch (const std::bad_alloc&) {
    // A partly built text is cleared, so a file that failed never carries stray contents.
    file.text.clear();
    return Refuse(path, u"not enough memory");
  }
}

bool ReadEncodedTextHead(const Text& path, std::size_t maxBytes, EncodedTextFile& file) {
  file = EncodedTextFile{};
  file.path = path;
  if (path.empty()) return false;
  return Decode(platform::ReadFileHead(path, maxBytes), file);
}

TextEncoding GetTextFileEncoding(const Text& path) {
  // The longest mark is three bytes.
  const auto head = path.empty() ? std::nullopt : platform::ReadFileHead(path, 3);
  return head ? DetectTextEncoding(*head) : TextEncoding::Ansi;
}

Bytes EncodeText(TextView text, TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Utf8:
      return Bytes(kUtf8Mark) + Utf16ToUtf8(text);
    case TextEncoding::Utf16Le:
      return Bytes(kUtf16LeMark) + TextToUtf16LeBytes(text);
    case TextEncoding::Utf16Be:
      // The text is encoded as UTF-16LE and then swapped, the reverse of how DecodeText reads it.
      return Bytes(kUtf16BeMark) + SwapPairs(TextToUtf16LeBytes(text));
    case TextEncoding::Ansi:
      break;
  }
  return platform::ToAnsi(text);
}

TextEncoding EncodingThatHolds(TextView text, TextEncoding encoding) {
  // Besides characters the code page lacks, ANSI text that begins like a mark (ÿþ, þÿ, ï»¿)
  // and an unpaired surrogate in UTF-8 would read back changed. UTF-16LE holds everything.
  const Bytes bytes = EncodeText(text, encoding);
  // The comparison is with the text up to its first NUL, because decoding stops there. A NUL alone
  // therefore never forces UTF-16LE.
  if (DecodeText(bytes, DetectTextEncoding(bytes)) == UpToNul(Text(text))) return encoding;
  return TextEncoding::Utf16Le;
}

bool WriteEncodedTextFile(const Text& path, TextView text, TextEncoding encoding) {
  if (path.empty()) return false;
  return platform::ReplaceWholeFile(path, EncodeText(text, EncodingThatHolds(text, encoding)));
}

}  // namespace qarix
