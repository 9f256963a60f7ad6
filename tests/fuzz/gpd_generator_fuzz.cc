// The GPD generator: any template with any restriction lists. It must not crash or read
// past the template, its output must stay within a bound linear in the template's size,
// every line must end in CR LF, and braces that nest properly in the template must nest
// properly in the output (but for a master-units line rewritten whole), and the file put
// together in the template's buffer must be its planned pieces in order.
//
// Input: PRESENT 0x1F PAPERS 0x1F PAPER-DEFAULT 0x1F DPIS 0x1F DPI-DEFAULT 0x1F
// ORIENTATIONS 0x1F ORIENTATION-DEFAULT 0x1F COLOURS 0x1F COLOUR-DEFAULT 0x1F FILE-NAME
// 0x1F TEMPLATE. PRESENT names the lists and defaults that are given, one letter each
// (p P d D o O c C, in the order of the fields); the others are absent whatever their
// field holds. Lists are UTF-8; the file name and the template are raw bytes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "gpd/generator.h"
#include "gpd/gpd_text.h"
#include "gpd/template_reader.h"

namespace {

namespace gpd = qarix::gpd;

// More than any generated feature block: the paper block with every size, its numbers
// written in the largest master units a template can name, stays below a quarter of this.
constexpr std::size_t kMaxBlock = 64 * 1024;

// The line "*MasterUnits: PAIR(x, y)" and any line with a placeholder filled in.
constexpr std::size_t kMaxFilledLine = gpd::kLineLimit + 64;

std::optional<std::u16string> Optional(std::string_view present, char letter,
                                       std::string_view field) {
  if (present.find(letter) == std::string_view::npos) return std::nullopt;
  return qarix::fuzz::TextOf(field);
}

// Braces nest when no "}" comes before its "{" and every "{" is closed.
bool BracesNest(std::string_view text) {
  long depth = 0;
  for (char c : text) {
    if (c == '{') ++depth;
    if (c == '}' && --depth < 0) return false;
  }
  return depth == 0;
}

// A restricted resolution rewrites a master-units line whole, braces and all: the brace
// check leaves out templates with a brace on such a line.
bool BraceOnMasterUnitsLine(std::string_view templateBytes) {
  gpd::TemplateReader reader(templateBytes);
  std::string_view line;
  while (reader.ReadLine(line))
    if (gpd::BeginsWith(line, "*MasterUnits:") && line.find_first_of("{}") != line.npos)
      return true;
  return false;
}

bool EveryLineEndsInCrLf(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) return false;
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
  }
  return text.empty() || text.ends_with("\r\n");
}

// What the output may hold at most: each template line once with CR LF, grown by a filled
// placeholder or master-units line, or by one generated block (a feature line's tail that
// closes an enclosing block is copied after it, with a line end of its own).
std::size_t OutputBound(std::string_view templateBytes) {
  gpd::TemplateReader reader(templateBytes);
  std::string_view line;
  std::size_t bound = 0;
  while (reader.ReadLine(line)) {
    bound += line.size() + 2;
    if (gpd::BeginsWith(line, "*Feature:")) bound += kMaxBlock + 2;
    if (gpd::BeginsWith(line, "*MasterUnits:") || line.find('[') != std::string_view::npos)
      bound += kMaxFilledLine;
  }
  return bound;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto f = qarix::fuzz::SplitFields(data, size, 11);
  const std::string_view present = f[0];
  qarix::GpdRestriction restriction;
  restriction.gpdPath = u"C:\\fuzz\\fuzz.gpd";
  restriction.paperList = Optional(present, 'p', f[1]);
  restriction.paperDefault = Optional(present, 'P', f[2]);
  restriction.dpiList = Optional(present, 'd', f[3]);
  restriction.dpiDefault = Optional(present, 'D', f[4]);
  restriction.orientationList = Optional(present, 'o', f[5]);
  restriction.orientationDefault = Optional(present, 'O', f[6]);
  restriction.colorList = Optional(present, 'c', f[7]);
  restriction.colorDefault = Optional(present, 'C', f[8]);
  restriction.printerName = u"fuzz";

  // A file name holds no line end, and no brace, which would unbalance a filled line.
  std::string fileName;
  for (char c : f[9])
    if (c != '\r' && c != '\n' && c != '{' && c != '}') fileName.push_back(c);
  const std::string_view templateBytes = f[10];

  const gpd::GeneratedGpd generated = gpd::RestrictTemplate(templateBytes, restriction, fileName);
  const std::string& out = generated.bytes;

  FUZZ_CHECK(out.size() <= OutputBound(templateBytes));
  FUZZ_CHECK(EveryLineEndsInCrLf(out));
  if (BracesNest(templateBytes) &&
      !(restriction.dpiList && BraceOnMasterUnitsLine(templateBytes)))
    FUZZ_CHECK(BracesNest(out));
  // Forms follow the caller's paper list only.
  if (!restriction.paperList) FUZZ_CHECK(generated.forms.empty());

  // Put together in the template's own buffer, the new file is its pieces one after another.
  const gpd::GpdPlan plan = gpd::PlanGpd(templateBytes, restriction, fileName);
  FUZZ_CHECK(plan.unclosedFeature == generated.unclosedFeature);
  if (!plan.unclosedFeature) {
    std::string joined;
    for (const gpd::GpdPiece& piece : plan.pieces) {
      const std::string_view from = piece.generated ? plan.generated : templateBytes;
      joined += from.substr(piece.offset, piece.size);
    }
    FUZZ_CHECK(joined == out);
  }
  return 0;
}
