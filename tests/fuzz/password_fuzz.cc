// The e-mail password's stored form: decoding any stored text stays within what a read of
// email.ini can deliver, and every password whose stored form fits comes back whole.
//
// Input: the bytes as UTF-16LE code units, used both as a stored value and as a password
// (so that unpaired surrogates and non-ASCII characters reach both).
#include <cstddef>
#include <cstdint>

#include "base/text.h"
#include "delivery/password.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const qarix::Text text = qarix::fuzz::RawTextOf(
      std::string_view(reinterpret_cast<const char*>(data), size));

  const qarix::Text decoded = qarix::DecodeEmailPassword(text);
  FUZZ_CHECK(decoded.size() <= 259);
  // A value without the marker is a password kept in plain text, as far as a read of the
  // file could deliver it.
  if (!text.starts_with(u"********")) FUZZ_CHECK(decoded == qarix::Bounded(text));

  // A NUL would end the password in any buffer the product reads it into.
  if (text.find(u'\0') != qarix::Text::npos) return 0;
  const qarix::Text stored = qarix::EncodeEmailPassword(text);
  FUZZ_CHECK(text.empty() == stored.empty());
  if (qarix::EmailPasswordFits(text)) {
    FUZZ_CHECK(stored.size() <= 259);
    FUZZ_CHECK(qarix::DecodeEmailPassword(stored) == text);
  }
  if (text.size() <= qarix::kMaxEmailPasswordChars) FUZZ_CHECK(qarix::EmailPasswordFits(text));
  return 0;
}
