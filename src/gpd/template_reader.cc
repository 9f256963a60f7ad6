#include "gpd/template_reader.h"

namespace qarix::gpd {

bool TemplateReader::ReadLine(std::string_view& line) {
  if (pos >= bytes.size()) {
    line = {};
    return false;
  }
  std::size_t end = pos;
  while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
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
