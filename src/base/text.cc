/*
 * Holds the bounded text primitives: cutting to a capacity, ASCII-only case folding,
 * case-insensitive search and replace, integer and real parsing, and a small printf-style
 * formatter. Format walks the format itself, handles %s and padding directly, and passes each
 * numeric conversion to snprintf through FormatNumber. ReplaceAllNoCase relies on the unnamed
 * FindNoCaseFrom to scan from a given position.
 */
#include "base/text.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace qarix {

Text Bounded(TextView text, std::size_t capacity) {
  // A capacity of 0 leaves no room even for the terminator, so the result is empty.
  if (capacity == 0) return {};
  const auto nul = text.find(u'\0');
  if (nul != TextView::npos) text = text.substr(0, nul);
  // With capacity 260, for example, at most 259 characters survive.
  return Text(text.substr(0, capacity - 1));
}

Text Widen(std::string_view ascii) {
  Text out;
  out.reserve(ascii.size());
  for (char c : ascii) out.push_back(static_cast<unsigned char>(c));
  return out;
}

Text TrimBlanks(TextView text) {
  const auto first = text.find_first_not_of(u' ');
  // An empty or all-blank text gives an empty result.
  if (first == TextView::npos) return {};
  const auto last = text.find_last_not_of(u' ');
  return Text(text.substr(first, last - first + 1));
}

char16_t LowerAscii(char16_t c) { return (c >= u'A' && c <= u'Z') ? c + (u'a' - u'A') : c; }

Text LowerAscii(TextView text) {
  Text out(text);
  for (auto& c : out) c = LowerAscii(c);
  return out;
}

bool EqualsNoCase(TextView a, TextView b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

std::optional<std::size_t> FindNoCase(TextView text, TextView pattern) {
  if (text.empty() || pattern.empty()) return std::nullopt;
  // Both sides go through Bounded at the default capacity before they are lowered.
  const Text hay = LowerAscii(Bounded(text));
  const Text needle = LowerAscii(Bounded(pattern));
  const auto pos = hay.find(needle);
  if (pos == Text::npos) return std::nullopt;
  return pos;
}

namespace {

// A plain scan, case folded per character; npos for an empty pattern or a start past the end.
std::size_t FindNoCaseFrom(const Text& text, TextView pattern, std::size_t from) {
  if (pattern.empty() || from > text.size()) return Text::npos;
  for (std::size_t i = from; i + pattern.size() <= text.size(); ++i) {
    bool match = true;
    for (std::size_t k = 0; k < pattern.size(); ++k) {
      if (LowerAscii(text[i + k]) != LowerAscii(pattern[k])) {
        match = false;
        break;
      }
    }
    if (match) return i;
  }
  return Text::npos;
}

}  // namespace

void ReplaceAllNoCase(Text& text, TextView pattern, TextView replacement, std::size_t capacity) {
  if (pattern.empty()) return;
  // The limit is fixed from the starting length, so with 0 the text may grow by at most one
  // character in all.
  if (capacity == 0) capacity = text.size() + 2;
  std::size_t pos = 0;
  while (pattern.size() <= text.size()) {
    const auto at = FindNoCaseFrom(text, pattern, pos);
    if (at == Text::npos) return;
    const std::size_t newLength = text.size() + replacement.size() - pattern.size();
    // The first replacement that would reach the capacity stops the loop, and earlier replacements
    // stay.
    if (newLength >= capacity) return;
    text.replace(at, pattern.size(), replacement);
    // The search resumes after the inserted text, so a replacement that contains the pattern is
    // never replaced again.
    pos = at + replacement.size();
  }
}

std::int32_t ParseInt(TextView text) {
  std::size_t i = 0;
  auto isSpace = [](char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
  while (i < text.size() && isSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  std::uint32_t value = 0;
  while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') {
    // Overflow wraps in unsigned arithmetic, which gives the 32-bit wrap-around.
    value = value * 10u + static_cast<std::uint32_t>(text[i] - u'0');
    ++i;
  }
  // Negating in unsigned arithmetic and casting back gives the signed value: "-12" reads 12,
  // becomes 4294967284, and is returned as -12.
  if (negative) value = 0u - value;
  return static_cast<std::int32_t>(value);
}

float ParseAnsiFloat(TextView text) {
  // The ANSI form can be longer than the UTF-16 text, so it is cut again, this time in bytes.
  std::string ansi = platform::ToAnsi(Bounded(text));
  if (ansi.size() > 259) ansi.resize(259);
  return static_cast<float>(std::strtod(ansi.c_str(), nullptr));
}

namespace {

// One conversion of a printf format: "%-07.3f" and the like.
struct Spec {
  std::string flags;
  std::string width;
  std::string precision;  // with its point, or empty
  char conversion = 0;
};

// Rebuilds a narrow printf format from the parsed parts; any l or h sizes were already skipped, so
// ll is added here to match the 64-bit value.
std::string FormatNumber(const Spec& spec, const FormatArg& arg) {
  std::string fmt = "%" + spec.flags + spec.width + spec.precision;
  char buffer[512];
  switch (spec.conversion) {
    case 'd':
    case 'i': {
      // A double is truncated toward zero for %d, and a Text argument prints 0.
      const auto v = std::holds_alternative<std::int64_t>(arg) ? std::get<std::int64_t>(arg)
                     : std::holds_alternative<double>(arg)
                         ? static_cast<std::int64_t>(std::get<double>(arg))
                         : 0;
      fmt += "lld";
      std::snprintf(buffer, sizeof buffer, fmt.c_str(), static_cast<long long>(v));
      break;
    }
    case 'u':
    case 'x':
    case 'X': {
      // Only integers count here; a double or a Text prints 0.
      const auto v = std::holds_alternative<std::int64_t>(arg) ? std::get<std::int64_t>(arg) : 0;
      fmt += "ll";
      fmt += spec.conversion;
      // Like printf with a 32-bit argument: negative numbers show their 32 bits.
      std::snprintf(buffer, sizeof buffer, fmt.c_str(),
                    static_cast<unsigned long long>(static_cast<std::uint32_t>(v)));
      break;
    }
    default: {
      const double v = std::holds_alternative<double>(arg) ? std::get<double>(arg)
                       : std::holds_alternative<std::int64_t>(arg)
                           ? static_cast<double>(std::get<std::int64_t>(arg))
                           : 0.0;
      fmt += spec.conversion;
      // Every conversion letter other than the integer ones, f, e and g included, gets the double.
      std::snprintf(buffer, sizeof buffer, fmt.c_str(), v);
      break;
    }
  }
  // snprintf cuts the result at 511 characters.
  return buffer;
}

}  // namespace

Text Format(TextView format, std::initializer_list<Arg> args) {
  Text out;
  auto next = args.begin();
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char16_t c = format[i];
    if (c != u'%') {
      out.push_back(c);
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == u'%') {
      out.push_back(u'%');
      ++i;
      continue;
    }
    Spec spec;
    std::size_t j = i + 1;
    // Flags are copied as narrow characters, which is enough because only ASCII reaches
    // FormatNumber's format.
    while (j < format.size() && Text(u"-+ #0").find(format[j]) != Text::npos)
      spec.flags.push_back(static_cast<char>(format[j++]));
    while (j < format.size() && format[j] >= u'0' && format[j] <= u'9')
      spec.width.push_back(static_cast<char>(format[j++]));
    if (j < format.size() && format[j] == u'.') {
      spec.precision.push_back('.');
      ++j;
      while (j < format.size() && format[j] >= u'0' && format[j] <= u'9')
        spec.precision.push_back(static_cast<char>(format[j++]));
    }
    while (j < format.size() && (format[j] == u'l' || format[j] == u'h')) ++j;  // sizes
    // A conversion cut off by the end of the format prints nothing and ends the output.
    if (j >= format.size()) break;
    spec.conversion = static_cast<char>(format[j]);
    i = j;
    // Arguments are taken in order; once they run out, each further conversion formats integer 0.
    const FormatArg arg = next != args.end() ? (next++)->value : FormatArg{std::int64_t{0}};
    if (spec.conversion == 's' || spec.conversion == 'S') {
      // A non-text argument prints as an empty string, and any precision is ignored for %s.
      Text s = std::holds_alternative<Text>(arg) ? std::get<Text>(arg) : Text{};
      const std::size_t width = spec.width.empty() ? 0 : std::stoul(spec.width);
      if (s.size() < width) {
        const Text pad(width - s.size(), u' ');
        // A '-' flag pads on the right, otherwise on the left; "%5s" with "ab" gives "   ab".
        s = spec.flags.find('-') != std::string::npos ? s + pad : pad + s;
      }
      out += s;
      continue;
    }
    out += Widen(FormatNumber(spec, arg));
  }
  return out;
}

Text FormatBounded(std::size_t capacity, TextView format, std::initializer_list<Arg> args) {
  return Bounded(Format(format, args), capacity);
}

}  // namespace qarix
