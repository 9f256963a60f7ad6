/*
 * Turns a mail password into its stored form and back. Base64 carries the scrambled bytes as
 * ASCII, and the same position-keyed exclusive-or that scrambles them also restores them on
 * decode.
 */
#include "delivery/password.h"

#include "base/text.h"
#include "delivery/base64.h"
#include "platform/unicode.h"

namespace qarix {

namespace {

constexpr TextView kMarker = u"********";

void ScrambleByPosition(std::string& bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Exclusive-or with the position's low byte is its own inverse, so one pass scrambles and a
    // second restores; byte 256 uses key 0 again, byte 257 key 1.
    bytes[i] = static_cast<char>(static_cast<unsigned char>(bytes[i]) ^ (i & 0xFF));
  }
}

}  // namespace

Text EncodeEmailPassword(TextView password) {
  if (password.empty()) return {};
  std::string bytes = TextToUtf16LeBytes(password);
  ScrambleByPosition(bytes);
  return Text(kMarker) + Widen(Base64Encode(bytes));
}

Text DecodeEmailPassword(TextView stored) {
  if (stored.size() < kMarker.size() || stored.substr(0, kMarker.size()) != kMarker) {
    return Bounded(stored);
  }
  // The Base64 alphabet is ASCII: any other character is skipped like a stray one.
  std::string ascii;
  for (char16_t c : stored.substr(kMarker.size())) {
    ascii.push_back(c < 0x80 ? static_cast<char>(c) : '?');
  }
  std::string bytes = Base64Decode(ascii);
  ScrambleByPosition(bytes);
  return Bounded(Utf16LeBytesToText(bytes));
}

bool EmailPasswordFits(TextView password) {
  return EncodeEmailPassword(password).size() < kTextCapacity;
}

}  // namespace qarix
