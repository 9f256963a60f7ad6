// Temporary: an empty keyword table until the real one is in the tree.
#include "cli/keyword_table.h"

namespace qarix {

std::span<const KeywordRow> KeywordTable() { return {}; }

const KeywordRow* FindKeyword(TextView, int*) { return nullptr; }

}  // namespace qarix
