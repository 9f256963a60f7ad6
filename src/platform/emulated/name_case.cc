/*
 * Forwards the emulated machine's name folding and case-blind name comparison to the shared
 * case-fold helpers.
 */
#include "platform/emulated/name_case.h"

#include "platform/case_fold.h"

namespace qarix::emulated {

char16_t FoldName(char16_t c) { return FoldCase(c); }

bool SameName(std::u16string_view a, std::u16string_view b) {
  return SameNameIgnoringCase(a, b);
}

}  // namespace qarix::emulated
