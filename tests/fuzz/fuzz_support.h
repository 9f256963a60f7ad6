// What every fuzz target shares: how one input is cut into the pieces a target needs, and
// how a broken property is reported.
//
// An input is a list of fields separated by the byte 0x1F (the ASCII unit separator, which
// no seed needs anywhere else): the first `count - 1` separators end fields, the last field
// takes everything after them, separators included, and missing fields are empty. A target
// puts its free-form bytes (a file, a template) last, so that they may hold any byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/unicode.h"

namespace qarix::fuzz {

inline constexpr char kFieldSeparator = '\x1F';

inline std::vector<std::string_view> SplitFields(const std::uint8_t* data, std::size_t size,
                                                 std::size_t count) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> fields;
  while (fields.size() + 1 < count) {
    const auto end = rest.find(kFieldSeparator);
    if (end == std::string_view::npos) break;
    fields.push_back(rest.substr(0, end));
    rest.remove_prefix(end + 1);
  }
  fields.push_back(rest);
  fields.resize(count);
  return fields;
}

// Text fields are UTF-8, which keeps seeds readable; invalid bytes become U+FFFD.
inline std::u16string TextOf(std::string_view field) { return Utf8ToUtf16(field); }

// For targets that must also see what UTF-8 cannot carry (unpaired surrogates, NULs in the
// middle): the field's bytes as UTF-16LE code units.
inline std::u16string RawTextOf(std::string_view field) { return Utf16LeBytesToText(field); }

// A broken property aborts, so that libFuzzer keeps the input as a crash.
[[noreturn]] inline void Fail(const char* what, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, what);
  std::abort();
}

}  // namespace qarix::fuzz

#define FUZZ_CHECK(condition) \
  ((condition) ? (void)0 : ::qarix::fuzz::Fail(#condition, __FILE__, __LINE__))
