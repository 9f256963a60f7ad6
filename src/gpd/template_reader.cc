#include "gpd/template_reader.h"

#include <algorithm>

namespace qarix::gpd {

namespace {

std::size_t Find(std::string_view bytes, char c, std::size_t from) {
  return from >= bytes.size() ? std::string_view::npos : bytes.find(c, from);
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

void SkipFeatureBlock(std::string_view opening, TemplateReader& reader) {
  BraceCount braces;
  braces.Add(opening);
  std::string_view line;
  while (!braces.Complete() && reader.ReadLine(line)) braces.Add(line);
}

}  // namespace qarix::gpd
