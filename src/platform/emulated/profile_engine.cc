#include "platform/emulated/profile_engine.h"

#include <algorithm>
#include <utility>

#include "platform/case_fold.h"
#include "platform/emulated/codepage_1252.h"
#include "platform/emulated/profile_lines.h"
#include "platform/unicode.h"

namespace qarix::emulated {

namespace {

bool SameName(View a, View b) { return SameNameIgnoringCase(a, b); }

// A section's lines: those between its header and the next header, as offsets.
struct SectionRange {
  std::size_t first = 0;
  std::size_t end = 0;
};

// The first section of that name: later sections of the same name are never consulted.
// Lines above the first header belong to no section; the empty name is the "[]" section.
std::optional<SectionRange> FindSection(const ProfileDocument& document, View name) {
  name = Trim(name);
  const ProfileLines& lines = document.lines;
  for (std::size_t h = 0; h < lines.headers.size(); ++h) {
    LineWalk header(lines, lines.headers[h], lines.units.size());
    header.Next();
    if (!SameName(Classify(header.text()).name, name)) continue;
    const std::size_t end = h + 1 < lines.headers.size() ? lines.headers[h + 1] : lines.units.size();
    return SectionRange{header.span().next, end};
  }
  return std::nullopt;
}

// The first line of the section holding the key.
std::optional<LineSpan> FindKey(const ProfileDocument& document, const SectionRange& section,
                                View key) {
  key = Trim(key);
  LineWalk walk(document.lines, section.first, section.end);
  while (walk.Next()) {
    const Line line = Classify(walk.text());
    if (line.kind == Line::Kind::Entry && SameName(line.name, key)) return walk.span();
  }
  return std::nullopt;
}

// One matching pair of quotes around a value is not part of it.
View StripQuotes(View value) {
  if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
      value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

// A list read fills a buffer of NUL-ended strings; these mimic how the buffer is cut.
class ListBuffer {
 public:
  explicit ListBuffer(std::size_t chars) : left_(chars) {}
  std::size_t left() const { return left_; }
  // Copies as lstrcpyn would into the room left minus one: at most left - 2 characters.
  void Copy(View text) {
    const std::size_t n = std::min(text.size(), left_ - 2);
    current_.append(text.substr(0, n));
    left_ -= n + 1;
  }
  void Append(char16_t c) { current_.push_back(c); }
  void EndString() {
    if (current_.empty()) done_ = true;
    if (!done_) strings_.push_back(current_);
    current_.clear();
  }
  std::vector<Text> Take() { return std::move(strings_); }

 private:
  std::size_t left_;
  Text current_;
  bool done_ = false;  // an empty string ends the list
  std::vector<Text> strings_;
};

// A line the write would add, and whether it reads back as exactly what was asked for:
// a line break, a NUL, an "=" in the key or a key that makes the line a header would
// silently store something else, and so would a character an ANSI file cannot hold.
bool ReadsBack(const Text& line, Line::Kind kind, View name, View value,
               ProfileDocument::Encoding encoding) {
  if (line.find_first_of(View(u"\r\n\0", 3)) != Text::npos) return false;
  if (encoding == ProfileDocument::Encoding::Ansi && Cp1252ToText(TextToCp1252(line)) != line)
    return false;
  const Line parsed = Classify(line);
  if (parsed.kind != kind || parsed.name != name) return false;
  return kind == Line::Kind::Section || (parsed.value && *parsed.value == Trim(value));
}

}  // namespace

ProfileDocument ParseProfile(std::string_view bytes) { return ParseProfileOf(std::string(bytes)); }

ProfileDocument ParseProfileOf(std::string&& bytes) {
  ProfileDocument document;
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
      static_cast<unsigned char>(bytes[1]) == 0xFE) {
    document.encoding = ProfileDocument::Encoding::Utf16Le;
    document.lines.wide = true;
    bytes.erase(0, 2);
    if (bytes.size() % 2) bytes.push_back('\0');
  }
  document.lines.units = std::move(bytes);
  Reindex(document.lines);
  return document;
}

std::string SerializeProfile(const ProfileDocument& document) {
  const ProfileLines& lines = document.lines;
  const bool wide = document.encoding == ProfileDocument::Encoding::Utf16Le;
  std::string out = wide ? "\xFF\xFE" : "";
  if (lines.wide == wide) {
    // The common case: each line's units as they stand, every line end made CR LF.
    const std::string_view lineEnd = wide ? std::string_view("\r\0\n\0", 4) : "\r\n";
    // Sized exactly first: a file of many lines that end in LF alone doubles, and a
    // growing buffer would hold it twice on the way.
    std::size_t size = out.size();
    for (std::size_t at = 0; at < lines.units.size();) {
      const LineSpan span = LineAt(lines, at);
      size += span.end - span.begin + lineEnd.size();
      at = span.next;
    }
    out.reserve(size);
    for (std::size_t at = 0; at < lines.units.size();) {
      const LineSpan span = LineAt(lines, at);
      out.append(lines.units, span.begin, span.end - span.begin);
      out.append(lineEnd);
      at = span.next;
    }
    return out;
  }
  LineWalk walk(lines, 0, lines.units.size());
  while (walk.Next()) {
    const Text line = walk.text() + u"\r\n";
    out += wide ? TextToUtf16LeBytes(line) : TextToCp1252(line);
  }
  return out;
}

std::vector<Text> ProfileSectionNames(const ProfileDocument& document, std::size_t bufferChars) {
  if (bufferChars < 2) return {};
  // Room for the names, their NULs, and the NUL that ends the list.
  std::size_t room = bufferChars - 1;
  std::vector<Text> names;
  const ProfileLines& lines = document.lines;
  for (const std::uint32_t at : lines.headers) {
    LineWalk header(lines, at, lines.units.size());
    header.Next();
    const Line line = Classify(header.text());
    if (line.name.empty()) continue;
    if (line.name.size() + 1 >= room) {
      // The last name that does not fit is cut, leaving room for the two ending NULs.
      if (room > 1) names.emplace_back(line.name.substr(0, room - 1));
      return names;
    }
    names.emplace_back(line.name);
    room -= line.name.size() + 1;
  }
  return names;
}

std::vector<Text> ProfileSectionEntries(const ProfileDocument& document, const Text& section,
                                        std::size_t bufferChars) {
  const auto range = FindSection(document, section);
  if (!range || bufferChars < 3) return {};
  ListBuffer buffer(bufferChars);
  LineWalk walk(document.lines, range->first, range->end);
  while (walk.Next()) {
    if (buffer.left() <= 2) break;
    const Line line = Classify(walk.text());
    if (line.kind != Line::Kind::Entry) continue;
    if (line.name.empty() && !line.value) continue;
    if (!line.name.empty() && line.name.front() == u';') continue;
    buffer.Copy(line.name);
    if (buffer.left() < 2) {
      buffer.EndString();
      break;
    }
    if (line.value) {
      buffer.Append(u'=');
      buffer.Copy(*line.value);
    }
    buffer.EndString();
  }
  return buffer.Take();
}

std::optional<Text> ProfileValue(const ProfileDocument& document, const Text& section,
                                 const Text& key) {
  const auto range = FindSection(document, section);
  if (!range) return std::nullopt;
  const auto span = FindKey(document, *range, key);
  if (!span) return std::nullopt;
  LineWalk entry(document.lines, span->begin, span->next);
  entry.Next();
  const Line line = Classify(entry.text());
  if (!line.value) return std::nullopt;
  return Text(StripQuotes(*line.value));
}

Text ProfileString(const ProfileDocument& document, const Text& section, const Text& key,
                   const Text& fallback, std::size_t bufferChars) {
  if (bufferChars == 0) return {};
  Text value;
  if (auto found = ProfileValue(document, section, key)) {
    value = std::move(*found);
  } else {
    // The default loses its trailing spaces and, like a value, one pair of quotes.
    View def = UpToNul(fallback);
    while (!def.empty() && def.back() == u' ') def.remove_suffix(1);
    value = Text(StripQuotes(def));
  }
  if (value.size() > bufferChars - 1) value.resize(bufferChars - 1);
  return value;
}

std::int32_t ProfileInt(const ProfileDocument& document, const Text& section, const Text& key,
                        std::int32_t fallback) {
  // The number is read from what a 30-character buffer holds.
  const Text text = ProfileString(document, section, key, Text(), 30);
  if (text.empty()) return fallback;
  std::size_t i = 0;
  while (i < text.size() && text[i] <= u' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  // A "0x", "0o" or "0b" prefix (lower case only) picks the base; digits run up to the
  // first character that is not one, and the total wraps around at 32 bits.
  std::uint32_t base = 10;
  if (i + 1 < text.size() && text[i] == u'0') {
    switch (text[i + 1]) {
      case u'x': base = 16; break;
      case u'o': base = 8; break;
      case u'b': base = 2; break;
      default: break;
    }
    if (base != 10) i += 2;
  }
  std::uint32_t total = 0;
  for (; i < text.size(); ++i) {
    const char16_t c = text[i];
    std::uint32_t digit = base;
    if (c >= u'0' && c <= u'9') digit = c - u'0';
    else if (c >= u'a' && c <= u'z') digit = c - u'a' + 10;
    else if (c >= u'A' && c <= u'Z') digit = c - u'A' + 10;
    if (digit >= base) break;
    total = total * base + digit;
  }
  if (negative) total = 0u - total;
  return static_cast<std::int32_t>(total);
}

bool SetProfileString(ProfileDocument& document, const Text& section, const Text& key,
                      const Text& value) {
  const View sectionName = Trim(section);
  const View keyName = Trim(key);
  View newValue = value;
  while (!newValue.empty() && IsBlank(newValue.front())) newValue.remove_prefix(1);

  const Text header = u"[" + Text(sectionName) + u"]";
  const Text entry = Text(keyName) + u"=" + Text(newValue);
  if (keyName.empty() ||
      !ReadsBack(header, Line::Kind::Section, sectionName, {}, document.encoding) ||
      !ReadsBack(entry, Line::Kind::Entry, keyName, newValue, document.encoding))
    return false;

  ProfileLines& lines = document.lines;
  const auto range = FindSection(document, sectionName);
  if (!range) {
    InsertLines(lines, lines.units.size(), {header, entry});
    return true;
  }
  if (const auto span = FindKey(document, *range, keyName)) {
    LineWalk found(lines, span->begin, span->next);
    found.Next();
    const Line line = Classify(found.text());
    if (line.value && *line.value == newValue) return true;
    // The key keeps the spelling it has in the file.
    ReplaceUnits(lines, span->begin, span->end, Text(line.name) + u"=" + Text(newValue));
    return true;
  }
  // A new key goes after the section's last non-blank line, before its trailing blanks.
  std::size_t at = range->first;
  LineWalk walk(lines, range->first, range->end);
  while (walk.Next())
    if (Classify(walk.text()).kind != Line::Kind::Blank) at = walk.span().next;
  InsertLines(lines, at, {entry});
  return true;
}

}  // namespace qarix::emulated
