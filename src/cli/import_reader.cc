/*
 * Turns the raw bytes of an import file into keyword/value pairs plus a list of problems, without
 * knowing what any keyword means. ReadImportFile picks the route: UTF-8 whose first non-blank
 * character is "{" goes to ReadJson untouched; anything else is first decoded by Decode, which
 * honours a UTF-16 mark and otherwise demands valid UTF-8, then goes to ReadJson if it now looks
 * like JSON, else to ReadLines. Every stage reports into the same ImportFile, and a problem with
 * the whole file ends reading with no pairs.
 */
#include "cli/import_reader.h"

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "base/text.h"
#include "platform/unicode.h"

namespace qarix {

namespace {

using Json = nlohmann::ordered_json;

// ReadImportFile strips this mark before testing for JSON; Decode strips whichever mark is
// present.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

void Problem(ImportFile& file, std::size_t line, TextView keyword, TextView reason) {
  file.problems.push_back({line, Text(keyword), Text(reason)});
}

// The offset of the first byte that is not part of valid UTF-8, or npos.
std::size_t FirstInvalidUtf8(std::string_view bytes) {
  // Valid UTF-8 survives the round trip unchanged; otherwise the first byte where the two differ
  // marks the bad character.
  const std::string again = Utf16ToUtf8(Utf8ToUtf16(bytes));
  if (again == bytes) return std::string_view::npos;
  std::size_t i = 0;
  while (i < bytes.size() && i < again.size() && bytes[i] == again[i]) ++i;
  // A sequence cut off by the end of the file differs only past the end.
  if (i == bytes.size()) --i;
  // Back to the start of the character the difference falls in.
  while (i > 0 && (static_cast<unsigned char>(bytes[i]) & 0xC0) == 0x80) --i;
  return i;
}

// A low surrogate alone, or a high one not followed by a low one, is unpaired: D83D DE00 passes,
// D83D 0041 or a lone DE00 fails.
bool HasUnpairedSurrogate(TextView text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool high = text[i] >= 0xD800 && text[i] <= 0xDBFF;
    const bool low = text[i] >= 0xDC00 && text[i] <= 0xDFFF;
    if (low) return true;
    if (!high) continue;
    if (i + 1 == text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) return true;
    ++i;
  }
  return false;
}

// Turns big-endian UTF-16 into little-endian; Decode calls it only on an even number of bytes.
std::string SwapBytePairs(std::string_view bytes) {
  std::string swapped(bytes);
  for (std::size_t i = 0; i + 1 < swapped.size(); i += 2) std::swap(swapped[i], swapped[i + 1]);
  return swapped;
}

// The file's text, or a problem with the whole file.
std::optional<Text> Decode(std::string_view bytes, ImportFile& file) {
  const bool le = bytes.starts_with(kUtf16LeMark), be = bytes.starts_with(kUtf16BeMark);
  if (le || be) {
    bytes.remove_prefix(2);
    // Counted after the mark is removed, so a mark followed by 5 bytes is refused.
    if (bytes.size() % 2 != 0) {
      Problem(file, 0, {}, u"UTF-16 file with an odd number of bytes");
      return std::nullopt;
    }
    const Text text = Utf16LeBytesToText(le ? std::string(bytes) : SwapBytePairs(bytes));
    if (HasUnpairedSurrogate(text)) {
      Problem(file, 0, {}, u"not valid UTF-16 (an unpaired surrogate)");
      return std::nullopt;
    }
    return text;
  }
  if (bytes.starts_with(kUtf8Mark)) bytes.remove_prefix(kUtf8Mark.size());
  if (const std::size_t bad = FirstInvalidUtf8(bytes); bad != std::string_view::npos) {
    // The offset counts from after any UTF-8 mark and is shown from 1: a bad byte at offset 4 is
    // reported as byte 5.
    Problem(file, 0, {},
            Format(u"not valid UTF-8 at byte %d (UTF-16 needs a byte-order mark)",
                   {static_cast<long long>(bad + 1)}));
    return std::nullopt;
  }
  return Utf8ToUtf16(bytes);
}

// Only space and tab count as blank; other whitespace stays in keywords and values.
bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

Text Trimmed(TextView text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return Text(text);
}

// A control character would end up as a line break or a cut in a settings file.
bool HasControl(TextView text) {
  // Tab passes; every other code below 0x20, and 0x7F, fails. CR and LF never reach here from
  // ReadLines, which splits on them, but can arrive in a JSON value.
  for (char16_t c : text)
    if ((c < 0x20 && c != u'\t') || c == 0x7F) return true;
  return false;
}

void ReadLines(TextView text, ImportFile& file) {
  std::size_t number = 0;
  while (!text.empty()) {
    ++number;
    const std::size_t end = text.find_first_of(u"\r\n");
    TextView line = text.substr(0, end);
    if (end == TextView::npos) {
      text = {};
    } else {
      text.remove_prefix(end + (text.substr(end, 2) == u"\r\n" ? 2 : 1));
    }
    const Text trimmed = Trimmed(line);
    // Tested after trimming, so an indented ";" or "#" line is a comment too.
    if (trimmed.empty() || trimmed[0] == u';' || trimmed[0] == u'#') continue;
    if (HasControl(trimmed)) {
      Problem(file, number, {}, u"a control character in the line");
      continue;
    }
    // Split at the first "=", so "k=a=b" gives value "a=b"; an empty value is kept.
    const std::size_t equals = trimmed.find(u'=');
    if (equals == Text::npos) {
      Problem(file, number, {}, u"no \"=\" in the line");
      continue;
    }
    Text keyword = Trimmed(TextView(trimmed).substr(0, equals));
    if (keyword.empty()) {
      Problem(file, number, {}, u"no keyword before \"=\"");
      continue;
    }
    file.pairs.push_back({std::move(keyword), Trimmed(TextView(trimmed).substr(equals + 1)), number});
  }
}

// The library's message without its "[json.exception...] " tag.
Text JsonMessage(const std::exception& e) {
  std::string what = e.what();
  if (what.starts_with("[json.exception.")) {
    const auto end = what.find("] ");
    if (end != std::string::npos) what.erase(0, end + 2);
  }
  return Utf8ToUtf16(what);
}

void ReadJson(std::string_view utf8, ImportFile& file) {
  // The library keeps one of two equal keys; a keyword given twice must be refused instead.
  std::vector<std::set<std::string>> keysSeen;
  std::optional<std::string> twice;
  const Json::parser_callback_t watch = [&](int, Json::parse_event_t event, Json& parsed) {
    // keysSeen holds one set per open object, so one key in two different objects is allowed, but
    // a repeat inside one object at any depth is caught; only the first repeat is kept.
    if (event == Json::parse_event_t::object_start) keysSeen.emplace_back();
    if (event == Json::parse_event_t::object_end && !keysSeen.empty()) keysSeen.pop_back();
    if (event == Json::parse_event_t::key && !keysSeen.empty() &&
        !keysSeen.back().insert(parsed.get<std::string>()).second && !twice)
      twice = parsed.get<std::string>();
    // Returning true keeps every parsed value.
    return true;
  };
  Json root;
  try {
    root = Json::parse(utf8.begin(), utf8.end(), watch);
  } catch (const Json::exception& e) {
    Problem(file, 0, {}, u"not valid JSON: " + JsonMessage(e));
    return;
  }
  // A repeated key is reported before the shape of the document is checked.
  if (twice) {
    Problem(file, 0, Utf8ToUtf16(*twice), u"given twice");
    return;
  }
  if (!root.is_object()) {
    Problem(file, 0, {}, u"the JSON is not an object");
    return;
  }
  const auto settings = root.find("settings");
  // A "settings" object, as export writes it, is read in place of the root; without one, the
  // root's own members are the pairs.
  const Json& pairs = settings != root.end() && settings->is_object() ? *settings : root;
  for (const auto& [key, value] : pairs.items()) {
    const Text keyword = Utf8ToUtf16(key);
    if (!value.is_string()) {
      Problem(file, 0, keyword, u"the value is not a string");
      continue;
    }
    const Text text = Utf8ToUtf16(value.get<std::string>());
    if (HasControl(keyword) || HasControl(text)) {
      Problem(file, 0, keyword, u"a control character in the keyword or value");
      continue;
    }
    file.pairs.push_back({keyword, text, 0});
  }
}

bool LooksLikeJson(TextView text) {
  const auto first = text.find_first_not_of(u" \t\r\n");
  return first != TextView::npos && text[first] == u'{';
}

}  // namespace

ImportFile ReadImportFile(std::string_view bytes) {
  ImportFile file;
  const bool utf16 = bytes.starts_with(kUtf16LeMark) || bytes.starts_with(kUtf16BeMark);
  std::string_view utf8 = bytes;
  if (utf8.starts_with(kUtf8Mark)) utf8.remove_prefix(kUtf8Mark.size());
  // UTF-8 goes to the JSON parser as it stands, so that it is the library that finds and
  // places anything invalid in it.
  if (!utf16 && LooksLikeJson(Utf8ToUtf16(utf8.substr(0, utf8.find('{') + 1)))) {
    file.json = true;
    ReadJson(utf8, file);
    return file;
  }
  const auto text = Decode(bytes, file);
  if (!text) return file;
  // Reached by UTF-16 files; their JSON is turned back into UTF-8 for the parser.
  if (LooksLikeJson(*text)) {
    file.json = true;
    ReadJson(Utf16ToUtf8(*text), file);
    return file;
  }
  ReadLines(*text, file);
  return file;
}

}  // namespace qarix
