// The lines of an INI file as the profile engine walks and edits them: where each line
// lies in the file's own text, what it is (header, entry, blank), and the few edits a
// write makes. Used by the profile engine only.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/emulated/profile_engine.h"

namespace qarix::emulated {

using View = std::u16string_view;

// The characters the profile functions treat as blanks around lines, names and values.
bool IsBlank(char16_t c);
View Trim(View text);
// The functions hand names and values on as C strings: a NUL ends them.
View UpToNul(View text);

// What one line of the file is to the profile functions.
struct Line {
  enum class Kind { Blank, Section, Entry };
  Kind kind = Kind::Blank;
  View name;                   // section name, or key name (may be empty)
  std::optional<View> value;   // an entry's value; none when the line has no "="
};
Line Classify(View text);  // views into `text`

// One line, as offsets into ProfileLines::units.
struct LineSpan {
  std::size_t begin = 0;  // its first unit
  std::size_t end = 0;    // where its line end (or the text) begins
  std::size_t next = 0;   // where the next line begins
};

// The line that begins at `at`, which is below units.size().
LineSpan LineAt(const ProfileLines& lines, std::size_t at);

// Walks the lines that begin in [from, end), decoding each into one reused buffer.
class LineWalk {
 public:
  LineWalk(const ProfileLines& lines, std::size_t from, std::size_t end)
      : lines_(lines), at_(from), end_(end) {}
  bool Next();  // false once past the end
  const LineSpan& span() const { return span_; }
  const Text& text() const { return text_; }  // valid until the next call of Next

 private:
  const ProfileLines& lines_;
  std::size_t at_;
  std::size_t end_;
  LineSpan span_;
  Text text_;
};

// Finds the section headers again after the text changed.
void Reindex(ProfileLines& lines);

// Puts `text` (one line, no line end) in place of the units [from, to).
void ReplaceUnits(ProfileLines& lines, std::size_t from, std::size_t to, View text);

// Inserts whole lines at `at`, the start of a line or the end of the text; a last line
// without a line end gets one first.
void InsertLines(ProfileLines& lines, std::size_t at, std::initializer_list<View> texts);

}  // namespace qarix::emulated
