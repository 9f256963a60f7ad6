// Names that Windows compares without regard to case: file and folder names, printer and
// form names, registry keys. Folds ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic,
// which covers the names a printer or a user folder gets in practice.
#pragma once

#include <string_view>

namespace qarix::emulated {

char16_t FoldName(char16_t c);
bool SameName(std::u16string_view a, std::u16string_view b);

}  // namespace qarix::emulated
