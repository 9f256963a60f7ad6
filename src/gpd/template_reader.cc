#include "gpd/template_reader.h"

#include <algorithm>
#include <functional>

namespace qarix::gpd {

namespace {

std::size_t Find(std::string_view bytes, char c, std::size_t from) {
  return from >= bytes.size() ? std::string_view::npos : bytes.find(c, from);
}

// Counts the line's braces on into `braces`, up to a "}" that would close more than the
// block has opened: that one closes an enclosing block. Its index, or npos.
std::size_t AddUpToForeignClose(std::string_view line, BraceCount& braces) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '{') ++braces.open;
    if (line[i] != '}') continue;
    if (braces.close == braces.open) return i;
    ++braces.close;
  }
  return std::string_view::npos;
}

// Puts the reader at `at` afresh (its look-ahead only ever moves forward).
void RestartAt(TemplateReader& reader, std::size_t at) {
  TemplateReader restarted(reader.bytes);
  restarted.pos = at;
  reader = restarted;
}

}  // namespace

bool TemplateReader::ReadLine(std::string_view& line) {
  if (pos >= bytes.size()) {
    line = {};
    return false;
  }
  if (!started_ || (nextCr_ != std::string_view::npos && nextCr_ < pos))
    nextCr_ = Find(bytes, '\r', pos);
  if (!started_ || (nextLf_ != std::string_view::npos && nextLf_ < pos))
    nextLf_ = Find(bytes, '\n', pos);
  started_ = true;
  const std::size_t end = std::min({nextCr_, nextLf_, bytes.size()});
  line = bytes.substr(pos, end - pos);
  pos = end;
  if (pos < bytes.size()) {
    const char first = bytes[pos++];
    const char pair = first == '\r' ? '\n' : '\r';
    if (pos < bytes.size() && bytes[pos] == pair) ++pos;
  }
  return true;
}

void BraceCount::Add(std::string_view line) {
  for (char c : line) {
    if (c == '{') ++open;
    if (c == '}') ++close;
  }
}

bool SkipFeatureBlock(std::string_view opening, TemplateReader& reader) {
  // A "}" of an enclosing block is not the feature's to drop: the block ends before it,
  // and the reader is put back there so that the caller copies it.
  BraceCount braces;
  if (const auto at = AddUpToForeignClose(opening, braces); at != std::string_view::npos) {
    const char* base = reader.bytes.data();
    const bool inTemplate = std::less_equal<const char*>()(base, opening.data()) &&
                            std::less<const char*>()(opening.data(), base + reader.bytes.size());
    if (inTemplate) RestartAt(reader, static_cast<std::size_t>(opening.data() - base) + at);
    return true;
  }
  std::string_view line;
  while (!braces.Complete()) {
    const std::size_t start = reader.pos;
    if (!reader.ReadLine(line)) return false;
    if (const auto at = AddUpToForeignClose(line, braces); at != std::string_view::npos) {
      RestartAt(reader, start + at);
      return true;
    }
  }
  return true;
}

}  // namespace qarix::gpd
