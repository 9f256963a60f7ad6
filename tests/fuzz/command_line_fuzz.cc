// Reading the command line: joining any arguments, taking the switches out and splitting
// off the keyword=value pair, in the order the program does it.
//
// Input: the arguments, UTF-8, separated by 0x1F.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/text.h"
#include "cli/command_line.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto count = static_cast<std::size_t>(
      std::count(data, data + size, static_cast<std::uint8_t>(qarix::fuzz::kFieldSeparator)));
  std::vector<qarix::Text> args;
  std::size_t total = 0;
  for (std::string_view field : qarix::fuzz::SplitFields(data, size, count + 1)) {
    args.push_back(qarix::fuzz::TextOf(field));
    total += args.back().size() + 1;
  }

  qarix::Text line = qarix::JoinArguments(args);
  FUZZ_CHECK(line.size() <= total);
  FUZZ_CHECK(line.find(u'"') == qarix::Text::npos);
  FUZZ_CHECK(line.empty() || (line.front() != u' ' && line.back() != u' '));
  // The program refuses a longer line before it looks for anything in it.
  if (line.size() > qarix::kMaxCommandLine) return 0;

  for (const char16_t* word : {u"-help", u"-examples", u"-listprinters", u"-show", u"-silent",
                               u"-setdefault"}) {
    const qarix::Text before = line;
    const bool found = qarix::HasSwitch(line, word);
    FUZZ_CHECK(qarix::TakeSwitch(line, word) == found);
    if (!found) FUZZ_CHECK(line == before);
    else FUZZ_CHECK(line.size() < before.size());
  }
  line = qarix::TrimBlanks(line);

  const qarix::Text whole = line;
  qarix::Text keyword = u"stale", value = u"stale";
  const bool pair = qarix::SplitKeyValue(line, keyword, value);
  FUZZ_CHECK(line.size() + keyword.size() + value.size() <= whole.size());
  // The pair is split at the last "=": a value never holds one (a keyword may, and is
  // then simply not found).
  FUZZ_CHECK(value.find(u'=') == qarix::Text::npos);
  if (!pair) {
    FUZZ_CHECK(keyword.empty());
    return 0;
  }
  // The keyword holds the dot that found it; the printer part is what stood before it, and
  // the value what followed the "=".
  FUZZ_CHECK(keyword.find(u'.') != qarix::Text::npos);
  FUZZ_CHECK(whole.starts_with(line));
  const auto at = whole.find(keyword, line.size());
  FUZZ_CHECK(at != qarix::Text::npos);
  FUZZ_CHECK(qarix::TrimBlanks(whole.substr(at + keyword.size())).starts_with(u"="));
  FUZZ_CHECK(value.empty() || whole.ends_with(value));
  return 0;
}
