// Reading the file an import applies: keyword=value lines, or a JSON object of keyword to
// string, in UTF-8 (with or without a byte-order mark) or UTF-16 with a mark. Pure: bytes in,
// pairs or problems out; what the keywords mean is the caller's business.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace qarix {

struct ImportPair {
  Text keyword;
  Text value;
  std::size_t line = 0;  // 1 for the first line; 0 for a pair of a JSON object
};

// Where a problem is: a line, else a JSON keyword, else the whole file.
struct ImportProblem {
  std::size_t line = 0;
  Text keyword;
  Text reason;
};

struct ImportFile {
  bool json = false;
  std::vector<ImportPair> pairs;        // in file order
  std::vector<ImportProblem> problems;  // none when the file can be applied
};

ImportFile ReadImportFile(std::string_view bytes);

}  // namespace qarix
