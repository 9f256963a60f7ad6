/*
 * Holds an INI file's lines as raw units (Windows-1252 bytes, or UTF-16LE byte pairs once wide)
 * and walks and edits them in place. LineAt finds a line's byte span by scanning to CR or LF;
 * LineWalk decodes spans one at a time into a reused buffer; Classify trims decoded text and sorts
 * it into blank, section or entry. ReplaceUnits and InsertLines first widen the whole text when
 * the new text holds characters Windows-1252 lacks, then splice bytes and call Reindex, so
 * `headers` matches `units` after each edit. Callers pass offsets into the text as it was before
 * the edit.
 */
#include "platform/emulated/profile_lines.h"

#include "platform/emulated/codepage_1252.h"
#include "platform/unicode.h"

namespace qarix::emulated {

namespace {

constexpr std::string_view kNarrowLineEnd = "\r\n";
// The length is given because the literal holds NUL bytes, where a length-less constructor would
// stop.
constexpr std::string_view kWideLineEnd{"\r\0\n\0", 4};

std::size_t UnitSize(const ProfileLines& lines) { return lines.wide ? 2 : 1; }

// `at` is a byte offset; in wide text it must be even with `at + 1` inside units. Bytes 0x41 0x00
// give u'A'.
char16_t UnitAt(const ProfileLines& lines, std::size_t at) {
  const auto byte = [&lines](std::size_t i) { return static_cast<unsigned char>(lines.units[i]); };
  if (!lines.wide) return byte(at);
  return static_cast<char16_t>(byte(at) | byte(at + 1) << 8);
}

bool IsLineEnd(char16_t c) { return c == u'\r' || c == u'\n'; }

char16_t FromCp1252(unsigned char c) {
  // ASCII maps to itself, so only bytes 0x80 to 0xFF go through the code page table.
  if (c < 0x80) return c;
  const char byte = static_cast<char>(c);
  return Cp1252ToText(std::string_view(&byte, 1)).front();
}

void Decode(const ProfileLines& lines, const LineSpan& span, Text& out) {
  out.clear();
  // Span offsets are in bytes, so one character is one step of the unit size.
  const std::size_t step = UnitSize(lines);
  for (std::size_t i = span.begin; i < span.end; i += step)
    out.push_back(lines.wide ? UnitAt(lines, i) : FromCp1252(UnitAt(lines, i)));
}

// A header's first non-blank character is "[": only such lines need decoding to tell.
bool MayBeHeader(const ProfileLines& lines, const LineSpan& span) {
  for (std::size_t i = span.begin; i < span.end; i += UnitSize(lines)) {
    const char16_t c = UnitAt(lines, i);
    if (!IsBlank(c)) return c == u'[';
  }
  return false;
}

// Narrow text that is to hold characters Windows-1252 lacks becomes UTF-16LE, whole.
void MakeRoomFor(ProfileLines& lines, View text) {
  // A round trip through Windows-1252 that changes the text means some character has no narrow
  // form; the existing narrow text is then re-encoded as UTF-16LE whole.
  if (lines.wide || Cp1252ToText(TextToCp1252(text)) == text) return;
  lines.units = TextToUtf16LeBytes(Cp1252ToText(lines.units));
  lines.wide = true;
}

std::string Encode(const ProfileLines& lines, View text) {
  return lines.wide ? TextToUtf16LeBytes(text) : TextToCp1252(text);
}

std::string_view LineEnd(const ProfileLines& lines) {
  return lines.wide ? kWideLineEnd : kNarrowLineEnd;
}

}  // namespace

bool IsBlank(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r' ||
         c == 0x1A;
}

View Trim(View text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

View UpToNul(View text) {
  const auto nul = text.find(u'\0');
  return nul == View::npos ? text : text.substr(0, nul);
}

// "[ abc ] x" gives section "abc", cut at the last "]"; a "[" with no "]" falls through to an
// entry. "key = v" gives name "key", value "v"; "key" alone has no value.
Line Classify(View text) {
  const View line = Trim(text);
  if (line.empty()) return {};
  if (line.front() == u'[') {
    const auto close = line.rfind(u']');
    if (close != View::npos)
      return {Line::Kind::Section, UpToNul(Trim(line.substr(1, close - 1))), std::nullopt};
  }
  const auto equals = line.find(u'=');
  if (equals == View::npos) return {Line::Kind::Entry, UpToNul(line), std::nullopt};
  return {Line::Kind::Entry, UpToNul(Trim(line.substr(0, equals))),
          UpToNul(Trim(line.substr(equals + 1)))};
}

LineSpan LineAt(const ProfileLines& lines, std::size_t at) {
  const std::size_t size = lines.units.size();
  std::size_t i = at;
  if (lines.wide) {
    while (i < size && !IsLineEnd(UnitAt(lines, i))) i += 2;
  } else {
    const char* units = lines.units.data();
    while (i < size && units[i] != '\r' && units[i] != '\n') ++i;
  }
  // With no line end before the text's end, `end` and `next` are both the text's size.
  LineSpan span{at, i, i};
  if (i < size) {
    const char16_t first = UnitAt(lines, i);
    span.next = i + UnitSize(lines);
    // CR LF is one line end; a lone CR or LF is one too, so LF CR makes an empty line between.
    if (first == u'\r' && span.next < size && UnitAt(lines, span.next) == u'\n')
      span.next += UnitSize(lines);
  }
  return span;
}

bool LineWalk::Next() {
  // Checking the text's size as well keeps an `end` past the text from reading beyond it.
  if (at_ >= end_ || at_ >= lines_.units.size()) return false;
  span_ = LineAt(lines_, at_);
  // Blank lines may be most of a file: nothing to decode.
  if (span_.begin == span_.end)
    text_.clear();
  else
    Decode(lines_, span_, text_);
  at_ = span_.next;
  return true;
}

// Rescans the whole text, decoding only lines whose first non-blank unit is "[".
void Reindex(ProfileLines& lines) {
  lines.headers.clear();
  Text text;
  for (std::size_t at = 0; at < lines.units.size();) {
    const LineSpan span = LineAt(lines, at);
    if (MayBeHeader(lines, span)) {
      Decode(lines, span, text);
      if (Classify(text).kind == Line::Kind::Section)
        lines.headers.push_back(static_cast<std::uint32_t>(at));
    }
    at = span.next;
  }
}

void ReplaceUnits(ProfileLines& lines, std::size_t from, std::size_t to, View text) {
  const bool wasWide = lines.wide;
  MakeRoomFor(lines, text);
  // After widening, every old narrow offset is doubled: bytes [10, 15) become [20, 30).
  const std::size_t factor = !wasWide && lines.wide ? 2 : 1;  // offsets of the narrow text
  lines.units.replace(from * factor, (to - from) * factor, Encode(lines, text));
  Reindex(lines);
}

void InsertLines(ProfileLines& lines, std::size_t at, std::initializer_list<View> texts) {
  const bool wasWide = lines.wide;
  for (View text : texts) MakeRoomFor(lines, text);
  if (!wasWide && lines.wide) at *= 2;
  std::string bytes;
  // Appending after a last line with no line end adds one first, so the new line does not join it.
  if (at == lines.units.size() && at > 0 &&
      !IsLineEnd(UnitAt(lines, at - UnitSize(lines))))
    bytes += LineEnd(lines);
  for (View text : texts) {
    bytes += Encode(lines, text);
    bytes += LineEnd(lines);
  }
  lines.units.insert(at, bytes);
  Reindex(lines);
}

// --- ProfileLines -----------------------------------------------------------------------

ProfileLines::ProfileLines(std::initializer_list<Text> texts) : wide(true) {
  // Each line gets a wide CR LF, so the text is always wide and the last line ends.
  for (const Text& text : texts) {
    units += TextToUtf16LeBytes(text);
    units += kWideLineEnd;
  }
  Reindex(*this);
}

std::vector<Text> ProfileLines::ToTexts() const {
  std::vector<Text> texts;
  LineWalk walk(*this, 0, units.size());
  while (walk.Next()) texts.push_back(walk.text());
  return texts;
}

bool operator==(const ProfileLines& a, const ProfileLines& b) {
  // Texts differing in encoding or line ends still compare equal when their decoded lines match.
  if (a.wide == b.wide && a.units == b.units) return true;
  return a.ToTexts() == b.ToTexts();
}

bool operator==(const ProfileLines& lines, const std::vector<Text>& texts) {
  return lines.ToTexts() == texts;
}

std::string LinesForPrinting(const ProfileLines& lines) {
  std::string printed = "{";
  for (const Text& text : lines.ToTexts()) {
    // More than the opening "{" means a line is already printed and needs a separator.
    if (printed.size() > 1) printed += ", ";
    printed += '"' + Utf16ToUtf8(text) + '"';
  }
  return printed + "}";
}

}  // namespace qarix::emulated
