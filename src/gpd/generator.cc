#include "gpd/generator.h"

#include <cstring>
#include <new>

#include "base/paths.h"
#include "diag/log.h"
#include "gpd/color_mode.h"
#include "gpd/forms.h"
#include "gpd/gpd_text.h"
#include "gpd/orientation.h"
#include "gpd/paper_size.h"
#include "gpd/resolution.h"
#include "gpd/template_reader.h"
#include "settings/undo_log.h"

namespace qarix {

namespace gpd {

namespace {

std::string_view WithoutExtension(std::string_view fileName) {
  const auto dot = fileName.rfind('.');
  return dot == std::string_view::npos ? fileName : fileName.substr(0, dot);
}

// False for a line that every rule copies unchanged when it holds no placeholder: it does
// not begin with "*M" or "*F" (the "*MasterUnits:" and "*Feature:" lines). Most lines of a
// large file are such lines, and they are copied in runs rather than one by one.
bool MayNeedWork(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && line[i] == ' ') ++i;
  if (i + 1 < line.size() && line[i] == '*') {
    const char c = line[i + 1];
    if (c == 'M' || c == 'm' || c == 'F' || c == 'f') return true;
  }
  return false;
}

// Where the next "[%" (the start of any placeholder) lies, found once for the whole
// template rather than looked for on every line.
struct PlaceholderScan {
  std::string_view templ;
  std::size_t next = 0;
  bool scanned = false;

  bool InLine(std::size_t lineStart, std::size_t lineEnd) {
    if (!scanned || next < lineStart) {
      next = templ.find("[%", lineStart);
      scanned = true;
    }
    return next != std::string_view::npos && next + 1 < lineEnd;
  }
};

// The new file as it is built: runs of template lines that stay as they are (CR LF
// included) are only noted, and the lines written anew are gathered in one small buffer.
// The pieces are put together in the template's own buffer at the end, so a large file is
// never held twice.
class PlanBuilder {
 public:
  explicit PlanBuilder(GpdPlan& plan) : plan_(plan) {}

  // The buffer for lines written anew.
  std::string& Text() {
    CloseRun();
    return plan_.generated;
  }
  // Template bytes [start, end) go out unchanged. Runs only ever move forward in the
  // template; were one to go back, its bytes are written anew instead.
  void Copy(std::string_view templ, std::size_t start, std::size_t end) {
    if (start < copiedUpTo_) {
      Text().append(templ.substr(start, end - start));
      return;
    }
    CloseGenerated();
    if (runStart_ == kNone) runStart_ = start;
    runEnd_ = end;
    copiedUpTo_ = end;
  }
  void Finish() {
    CloseRun();
    CloseGenerated();
  }

 private:
  static constexpr std::size_t kNone = std::string_view::npos;

  void Add(bool generated, std::size_t offset, std::size_t size) {
    plan_.pieces.push_back({generated, offset, size});
    plan_.size += size;
  }
  void CloseRun() {
    if (runStart_ == kNone) return;
    Add(false, runStart_, runEnd_ - runStart_);
    runStart_ = kNone;
  }
  void CloseGenerated() {
    if (plan_.generated.size() == generatedMark_) return;
    Add(true, generatedMark_, plan_.generated.size() - generatedMark_);
    generatedMark_ = plan_.generated.size();
  }

  GpdPlan& plan_;
  std::size_t runStart_ = kNone;
  std::size_t runEnd_ = 0;
  std::size_t copiedUpTo_ = 0;
  std::size_t generatedMark_ = 0;
};

// The restricted feature a "*Feature:" line opens, if any. The paper block is also
// rewritten when only the resolution is restricted (its sizes are in master units).
enum class Block { None, Resolution, PaperSize, ColorMode, Orientation };

Block BlockToReplace(std::string_view line, const GpdRestriction& restriction, bool papers) {
  if (restriction.dpiList && Contains(line, "Resolution")) return Block::Resolution;
  if (papers && Contains(line, "PaperSize")) return Block::PaperSize;
  if (restriction.colorList && Contains(line, "ColorMode")) return Block::ColorMode;
  if (restriction.orientationList && Contains(line, "Orientation")) return Block::Orientation;
  return Block::None;
}

}  // namespace

GpdPlan PlanGpd(std::string_view templateBytes, const GpdRestriction& restriction,
               std::string_view gpdFileName) {
  GpdPlan result;

  const bool dpi = restriction.dpiList.has_value();
  ResolutionSelection resolutions;
  MasterUnits units;
  if (dpi) {
    resolutions = SelectResolutions(*restriction.dpiList, restriction.dpiDefault.value_or(Text()));
    units = resolutions.units;
  }

  // A new resolution changes the master units every paper size is written in, so the paper
  // block is rewritten with the sizes the file offers now. Those come from the file, not
  // from the user, so the forms are left as the last paper restriction made them.
  std::optional<Text> paperList = restriction.paperList;
  std::optional<Text> paperDefault = restriction.paperDefault;
  const bool userPapers = paperList.has_value();
  if (dpi && !paperList) {
    if (auto offered = ScanTemplatePapers(templateBytes)) {
      paperList = std::move(offered->list);
      paperDefault = std::move(offered->defaultName);
    }
  } else if (!dpi && paperList) {
    units = ScanMasterUnits(templateBytes);
  }

  const std::string modelName(WithoutExtension(gpdFileName));
  const std::string unitsPair = Pair(units.x, units.y);
  bool formsDone = false;
  PlanBuilder out(result);
  TemplateReader reader(templateBytes);
  PlaceholderScan placeholders{templateBytes};
  std::string_view line;
  for (std::size_t lineStart = 0; reader.ReadLine(line); lineStart = reader.pos) {
    // A line that stays goes out as it is when it ends in CR LF; another line end becomes
    // CR LF.
    const auto keepLine = [&] {
      const std::size_t lineEnd = lineStart + line.size();
      if (reader.pos == lineEnd + 2 && templateBytes.substr(lineEnd, 2) == "\r\n")
        out.Copy(templateBytes, lineStart, reader.pos);
      else
        WriteLine(out.Text(), line);
    };
    if (!MayNeedWork(line) && !placeholders.InLine(lineStart, lineStart + line.size())) {
      keepLine();
      continue;
    }
    if (Contains(line, "[%gpdfile]") || Contains(line, "[%modelname]")) {
      // Only the first kind found on a line is filled in.
      std::string filled(line);
      if (Contains(line, "[%gpdfile]"))
        ReplacePlaceholder(filled, "[%gpdfile]", gpdFileName);
      else
        ReplacePlaceholder(filled, "[%modelname]", modelName);
      WriteLine(out.Text(), filled);
      continue;
    }
    if (BeginsWith(line, "*MasterUnits:")) {
      if (Contains(line, "[%masterunits]")) {
        std::string filled(line);
        ReplacePlaceholder(filled, "[%masterunits]", unitsPair);
        WriteLine(out.Text(), filled);
      } else if (dpi) {
        WriteLine(out.Text(), "*MasterUnits: " + unitsPair);
      } else {
        keepLine();
      }
      continue;
    }
    if (!BeginsWith(line, "*Feature:")) {
      keepLine();
      continue;
    }
    const Block block = BlockToReplace(line, restriction, paperList.has_value());
    if (block == Block::None) {
      keepLine();
      continue;
    }
    // A block that never closes would take the rest of the file with it.
    if (!SkipFeatureBlock(line, reader)) {
      result.unclosedFeature = true;
      return result;
    }
    switch (block) {
      case Block::Resolution:
        WriteResolutionFeature(out.Text(), resolutions);
        break;
      case Block::PaperSize: {
        const PaperSelection papers = SelectPapers(paperList, paperDefault);
        WritePaperSizeFeature(out.Text(), papers, units);
        if (userPapers && !formsDone && !restriction.printerName.empty()) {
          result.forms = PaperFormChanges(papers);
          formsDone = true;
        }
        break;
      }
      case Block::ColorMode:
        WriteColorModeFeature(out.Text(),
                              ChooseColorModes(restriction.colorList, restriction.colorDefault));
        break;
      case Block::Orientation:
        WriteOrientationFeature(
            out.Text(), ChooseOrientations(restriction.orientationList, restriction.orientationDefault));
        break;
      case Block::None:
        break;
    }
  }
  out.Finish();
  return result;
}

void AssembleInPlace(std::string& buffer, const GpdPlan& plan) {
  std::vector<std::size_t> at(plan.pieces.size());
  std::size_t size = 0;
  for (std::size_t k = 0; k < plan.pieces.size(); ++k) {
    at[k] = size;
    size += plan.pieces[k].size;
  }
  if (size > buffer.size()) buffer.resize(size);
  // Template pieces lie in the buffer in output order, none overlapping. Those that move
  // towards the start go first, front to back; then those that move towards the end, back
  // to front: neither kind then overwrites a piece not yet moved.
  char* data = buffer.data();
  for (std::size_t k = 0; k < plan.pieces.size(); ++k) {
    const GpdPiece& p = plan.pieces[k];
    if (!p.generated && at[k] < p.offset) std::memmove(data + at[k], data + p.offset, p.size);
  }
  for (std::size_t k = plan.pieces.size(); k-- > 0;) {
    const GpdPiece& p = plan.pieces[k];
    if (!p.generated && at[k] > p.offset) std::memmove(data + at[k], data + p.offset, p.size);
  }
  for (std::size_t k = 0; k < plan.pieces.size(); ++k) {
    const GpdPiece& p = plan.pieces[k];
    if (p.generated) std::memcpy(data + at[k], plan.generated.data() + p.offset, p.size);
  }
  buffer.resize(size);
}

GeneratedGpd RestrictTemplate(std::string_view templateBytes, const GpdRestriction& restriction,
                              std::string_view gpdFileName) {
  GpdPlan plan = PlanGpd(templateBytes, restriction, gpdFileName);
  GeneratedGpd result;
  result.forms = std::move(plan.forms);
  result.unclosedFeature = plan.unclosedFeature;
  if (plan.unclosedFeature) return result;
  result.bytes.assign(templateBytes);
  AssembleInPlace(result.bytes, plan);
  return result;
}

}  // namespace gpd

bool GenerateGPDFile(const GpdRestriction& restriction) {
  const Text& path = restriction.gpdPath;
  try {
    const auto info = platform::GetFileInfo(path);
    if (info && info->size > platform::kLargestReadableFile) {
      platform::RecordFailure(u"read", path, u"file too large");
      return false;
    }
    auto buffer = platform::ReadWholeFile(path);
    if (!buffer || buffer->empty()) return false;
    const gpd::GpdPlan plan =
        gpd::PlanGpd(*buffer, restriction, platform::ToAnsi(LastPathComponent(path)));
    if (plan.unclosedFeature) {
      platform::RecordFailure(u"regenerate", path,
                              u"a feature block does not close before the end of the file");
      return false;
    }
    // The template's own buffer becomes the new file: a description of megabytes is held
    // once, not twice.
    UndoLog undo;
    if (!plan.forms.empty()) undo.RememberBytes(path, *buffer);
    gpd::AssembleInPlace(*buffer, plan);
    if (!platform::ReplaceWholeFile(path, *buffer)) {
      LogMessage(u"GenerateGPDFile(%s) failed", {path});
      return false;
    }
    // The file must not offer a paper whose form the spooler would not keep.
    if (!gpd::ApplyFormChanges(restriction.printerName, plan.forms)) {
      undo.Restore();
      return false;
    }
    return true;
  } catch (const std::bad_alloc&) {
    // Nothing has been replaced yet when memory runs out while generating.
    platform::RecordFailure(u"regenerate", path, u"not enough memory");
    return false;
  }
}

}  // namespace qarix
