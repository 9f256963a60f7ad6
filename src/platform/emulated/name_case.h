// Names that Windows compares without regard to case: file and folder names, printer and
// form names, registry keys. Folds with the one case table of platform/case_fold.h; FoldName
// gives the small letter, so a folded drive letter is the one of the machine's folders.
#pragma once

#include <string_view>

namespace qarix::emulated {

char16_t FoldName(char16_t c);
bool SameName(std::u16string_view a, std::u16string_view b);

}  // namespace qarix::emulated
