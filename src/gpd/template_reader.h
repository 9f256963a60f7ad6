// Reading a GPD template line by line, whatever its line ends.
#pragma once

#include <cstddef>
#include <string_view>

namespace qarix::gpd {

// The whole template in memory and a read position. A line ends at CR LF, LF CR, a lone CR
// or a lone LF (a pair counts once); a last line without a line end is still a line. Lines
// of any length come back whole.
struct TemplateReader {
  std::string_view bytes;
  std::size_t pos = 0;

  explicit TemplateReader(std::string_view all) : bytes(all) {}

  // False, with an empty line, only when the position is at the end.
  bool ReadLine(std::string_view& line);

 private:
  // Where the next CR and the next LF are (npos: none left), so that each is searched
  // for once over the whole template, whichever kind of line end the file uses.
  std::size_t nextCr_ = 0;
  std::size_t nextLf_ = 0;
  bool started_ = false;
};

// Counts the braces of a feature block's lines; the block is complete once as many "}" as
// "{" have been seen, and at least one.
struct BraceCount {
  std::size_t open = 0;
  std::size_t close = 0;
  void Add(std::string_view line);
  bool Complete() const { return open == close && open != 0; }
};

// Drops the rest of the feature block that `opening` (the line the reader gave last) begins:
// lines are read until the block is complete. A "}" that closes an enclosing block ends the
// block before it, and the reader is put back to that "}". False when the template ends
// before the block does: everything after the opening line would be dropped with it.
bool SkipFeatureBlock(std::string_view opening, TemplateReader& reader);

}  // namespace qarix::gpd
