// Letter case as Windows ignores it when it compares names: file and folder names, INI
// section and key names, printer and form names. Windows does this with one table and no
// regard to the user's language; so does this tool, wherever it stands in for Windows.
#pragma once

#include <string_view>

namespace qarix {

// The small letter of c's case pair, or c itself when it has none. Two texts are the same
// name when their folded characters are equal.
char16_t FoldCase(char16_t c);

bool SameNameIgnoringCase(std::u16string_view a, std::u16string_view b);

}  // namespace qarix
