#include "gpd/generator.h"

#include <new>

#include "diag/log.h"
#include "gpd/features.h"
#include "gpd/forms.h"
#include "gpd/gpd_text.h"
#include "gpd/paper_size.h"
#include "gpd/resolution.h"
#include "gpd/template_reader.h"
#include "settings/locations.h"
#include "settings/undo_log.h"

namespace qarix {

namespace gpd {

namespace {

std::string_view WithoutExtension(std::string_view fileName) {
  const auto dot = fileName.rfind('.');
  return dot == std::string_view::npos ? fileName : fileName.substr(0, dot);
}

// False for a line that every rule copies unchanged: it holds no "[%" and does not begin
// with "*M" or "*F" (the "*MasterUnits:" and "*Feature:" lines). Most lines of a large
// file are such lines, and they are copied in runs rather than one by one.
bool MayNeedWork(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && line[i] == ' ') ++i;
  if (i + 1 < line.size() && line[i] == '*') {
    const char c = line[i + 1];
    if (c == 'M' || c == 'm' || c == 'F' || c == 'f') return true;
  }
  for (auto at = line.find('['); at != std::string_view::npos; at = line.find('[', at + 1))
    if (at + 1 < line.size() && line[at + 1] == '%') return true;
  return false;
}

// Template lines copied verbatim, CR LF included, and written out in one piece.
struct VerbatimRun {
  std::string_view templ;
  std::size_t start = std::string_view::npos;
  std::size_t end = 0;

  void Extend(std::size_t lineStart, std::size_t lineEnd) {
    if (start == std::string_view::npos) start = lineStart;
    end = lineEnd;
  }
  void Flush(std::string& out) {
    if (start == std::string_view::npos) return;
    out.append(templ.substr(start, end - start));
    start = std::string_view::npos;
  }
};

}  // namespace

GeneratedGpd GenerateGpd(std::string_view templateBytes, const GpdRestriction& restriction,
                         std::string_view gpdFileName) {
  GeneratedGpd result;
  result.bytes.reserve(templateBytes.size() + 4096);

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
  std::string& out = result.bytes;
  TemplateReader reader(templateBytes);
  VerbatimRun run{templateBytes};
  std::string_view line;
  for (std::size_t lineStart = 0; reader.ReadLine(line); lineStart = reader.pos) {
    if (!MayNeedWork(line)) {
      const std::size_t lineEnd = lineStart + line.size();
      if (reader.pos == lineEnd + 2 && templateBytes.substr(lineEnd, 2) == "\r\n") {
        run.Extend(lineStart, reader.pos);
      } else {
        run.Flush(out);
        WriteLine(out, line);  // another line end becomes CR LF
      }
      continue;
    }
    run.Flush(out);
    if (Contains(line, "[%gpdfile]") || Contains(line, "[%modelname]")) {
      // Only the first kind found on a line is filled in.
      std::string filled(line);
      if (Contains(line, "[%gpdfile]"))
        ReplacePlaceholder(filled, "[%gpdfile]", gpdFileName);
      else
        ReplacePlaceholder(filled, "[%modelname]", modelName);
      WriteLine(out, filled);
      continue;
    }
    if (BeginsWith(line, "*MasterUnits:")) {
      if (Contains(line, "[%masterunits]")) {
        std::string filled(line);
        ReplacePlaceholder(filled, "[%masterunits]", unitsPair);
        WriteLine(out, filled);
      } else {
        WriteLine(out, dpi ? "*MasterUnits: " + unitsPair : std::string(line));
      }
      continue;
    }
    if (!BeginsWith(line, "*Feature:")) {
      WriteLine(out, line);
      continue;
    }
    if (dpi && Contains(line, "Resolution")) {
      SkipFeatureBlock(line, reader);
      WriteResolutionFeature(out, resolutions);
    } else if (paperList && Contains(line, "PaperSize")) {
      SkipFeatureBlock(line, reader);
      const PaperSelection papers = SelectPapers(paperList, paperDefault);
      WritePaperSizeFeature(out, papers, units);
      if (userPapers && !formsDone && !restriction.printerName.empty()) {
        result.forms = PaperFormChanges(papers);
        formsDone = true;
      }
    } else if (restriction.colorList && Contains(line, "ColorMode")) {
      SkipFeatureBlock(line, reader);
      WriteColorModeFeature(out, ChooseColorModes(restriction.colorList, restriction.colorDefault));
    } else if (restriction.orientationList && Contains(line, "Orientation")) {
      SkipFeatureBlock(line, reader);
      WriteOrientationFeature(
          out, ChooseOrientations(restriction.orientationList, restriction.orientationDefault));
    } else {
      WriteLine(out, line);
    }
  }
  run.Flush(out);
  return result;
}

}  // namespace gpd

bool GenerateGPDFile(const GpdRestriction& restriction) {
  try {
    const auto templateBytes = platform::ReadWholeFile(restriction.gpdPath);
    if (!templateBytes || templateBytes->empty()) return false;
    const gpd::GeneratedGpd generated = gpd::GenerateGpd(
        *templateBytes, restriction, platform::ToAnsi(LastPathComponent(restriction.gpdPath)));
    UndoLog undo;
    if (!generated.forms.empty() && !undo.RememberFile(restriction.gpdPath)) return false;
    if (!platform::ReplaceWholeFile(restriction.gpdPath, generated.bytes)) {
      LogMessage(u"GenerateGPDFile(%s) failed", {restriction.gpdPath});
      return false;
    }
    // The file must not offer a paper whose form the spooler would not keep.
    if (!gpd::ApplyFormChanges(restriction.printerName, generated.forms)) {
      undo.Restore();
      return false;
    }
    return true;
  } catch (const std::bad_alloc&) {
    // Nothing has been replaced yet when memory runs out while generating.
    return false;
  }
}

}  // namespace qarix
