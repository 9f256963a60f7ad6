// The encoded-text reader: any file bytes are read in the encoding their mark names, and
// text written back in the encoding chosen for it reads back unchanged.
//
// Input: the file's bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_support.h"
#include "settings/encoded_text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using qarix::TextEncoding;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  constexpr TextEncoding kEncodings[] = {TextEncoding::Ansi, TextEncoding::Utf8,
                                         TextEncoding::Utf16Le, TextEncoding::Utf16Be};

  // Bytes in any encoding, mark or not, give a text that ends at the first NUL.
  for (TextEncoding encoding : kEncodings)
    FUZZ_CHECK(qarix::DecodeText(bytes, encoding).find(u'\0') == qarix::Text::npos);

  const qarix::Text text = qarix::DecodeText(bytes, qarix::DetectTextEncoding(bytes));
  // Whatever encoding the file had, the text written back is read back whole.
  for (TextEncoding encoding : kEncodings) {
    const TextEncoding chosen = qarix::EncodingThatHolds(text, encoding);
    const qarix::Bytes written = qarix::EncodeText(text, chosen);
    FUZZ_CHECK(qarix::DetectTextEncoding(written) == chosen);
    FUZZ_CHECK(qarix::DecodeText(written, qarix::DetectTextEncoding(written)) == text);
  }
  return 0;
}
