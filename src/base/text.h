// Bounded UTF-16 text: the string primitives every part of the tool shares.
//
// Texts live in std::u16string, but the tool keeps the limits of the buffers that the
// product's other components use: a "capacity" counts characters including the terminator,
// so a capacity of 260 holds at most 259 characters. Bounded operations cut silently.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/platform.h"

namespace qarix {

inline constexpr std::size_t kTextCapacity = 260;

// At most capacity - 1 characters of `text` (and nothing past an embedded NUL).
Text Bounded(TextView text, std::size_t capacity = kTextCapacity);

// ASCII text to UTF-16 (for literals and numbers).
Text Widen(std::string_view ascii);

// Blanks are space characters only.
Text TrimBlanks(TextView text);

// Folds only the letters A to Z.
char16_t LowerAscii(char16_t c);
Text LowerAscii(TextView text);
bool EqualsNoCase(TextView a, TextView b);

// Case-insensitive substring search over lower-cased copies of at most 259 characters of
// each; nullopt for an empty text or pattern or when absent.
std::optional<std::size_t> FindNoCase(TextView text, TextView pattern);
inline bool ContainsNoCase(TextView text, TextView pattern) {
  return FindNoCase(text, pattern).has_value();
}

// Replaces every case-insensitive occurrence of `pattern`, left to right, while the text
// stays shorter than `capacity` characters; a capacity of 0 means length + 2.
void ReplaceAllNoCase(Text& text, TextView pattern, TextView replacement,
                      std::size_t capacity = kTextCapacity);

// _wtoi: leading white space, an optional sign, then decimal digits up to the first other
// character, with 32-bit wrap-around; no digits give 0.
std::int32_t ParseInt(TextView text);

// atof over the text converted to the ANSI code page (at most 260 bytes): point as decimal
// separator, reading stops where the number does; nothing readable gives 0.
float ParseAnsiFloat(TextView text);

// printf-style formatting into UTF-16. Understands %s (a Text), %d %i %u %x %X (integers),
// %f %e %g (reals) with the usual flags, width and precision, and %%.
using FormatArg = std::variant<std::int64_t, double, Text>;
struct Arg {
  FormatArg value;
  Arg(int v) : value(static_cast<std::int64_t>(v)) {}
  Arg(unsigned v) : value(static_cast<std::int64_t>(v)) {}
  Arg(long v) : value(static_cast<std::int64_t>(v)) {}
  Arg(unsigned long v) : value(static_cast<std::int64_t>(v)) {}
  Arg(long long v) : value(static_cast<std::int64_t>(v)) {}
  Arg(unsigned long long v) : value(static_cast<std::int64_t>(v)) {}
  Arg(double v) : value(v) {}
  Arg(float v) : value(static_cast<double>(v)) {}
  Arg(Text v) : value(std::move(v)) {}
  Arg(TextView v) : value(Text(v)) {}
  Arg(const char16_t* v) : value(Text(v)) {}
};
Text Format(TextView format, std::initializer_list<Arg> args = {});

// Format, then cut to capacity - 1 characters.
Text FormatBounded(std::size_t capacity, TextView format, std::initializer_list<Arg> args = {});

}  // namespace qarix
