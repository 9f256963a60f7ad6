// Printers, device modes, forms and the default printer.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/text.h"
#include "commands.h"

namespace qarixenv {

namespace {

using qarix::Text;
namespace platform = qarix::platform;

// The folder part of a Windows path ("" when it has none).
Text FolderOf(const Text& path) {
  // Either separator counts, so "C:\a/b.gpd" gives "C:\a", and "b.gpd" gives "".
  const auto slash = path.find_last_of(u"\\/");
  return slash == Text::npos ? Text() : path.substr(0, slash);
}

// Reads a file of the host system in binary mode; reaching the end sets failbit, so only bad() is
// treated as a read error.
std::optional<std::string> ReadHostFile(const Text& hostPath) {
  std::ifstream in(std::filesystem::path(hostPath), std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

// Reads a little-endian signed 16-bit value; bytes FF FF give -1 rather than 65535. The caller
// must make sure offset + 1 is inside the block.
std::int32_t Field16(const std::string& block, std::size_t offset) {
  const auto low = static_cast<unsigned char>(block[offset]);
  const auto high = static_cast<unsigned char>(block[offset + 1]);
  return static_cast<std::int16_t>(low | (high << 8));
}

// Builds the value from the highest byte down, so the bytes 01 00 00 00 give 1.
std::uint32_t Field32(const std::string& block, std::size_t offset) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) {
    value = (value << 8) | static_cast<unsigned char>(block[offset + i]);
  }
  return value;
}

}  // namespace

int AddPrinter(const Args& args) {
  Text name, dataFile, gpd;
  bool userDevMode = true;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // An option without a following value falls through to the last branch, because it starts with
    // "--", and gives the usage.
    if (args[i] == u"--data-file" && i + 1 < args.size()) {
      dataFile = args[++i];
    } else if (args[i] == u"--gpd" && i + 1 < args.size()) {
      gpd = args[++i];
    } else if (args[i] == u"--no-user-devmode") {
      userDevMode = false;
    } else if (name.empty() && !args[i].starts_with(u"--")) {
      name = args[i];
    } else {
      return Usage();
    }
  }
  if (name.empty() || dataFile.empty()) return Usage();
  // With --gpd, the host file is copied to the Windows data-file path, creating its folders first,
  // before the spooler is asked to add the printer.
  if (!gpd.empty()) {
    const auto bytes = ReadHostFile(gpd);
    if (!bytes) return Fail(u"cannot read " + gpd);
    if (!CreateFolders(FolderOf(dataFile)) || !platform::ReplaceWholeFile(dataFile, *bytes)) {
      return Fail(u"cannot write " + dataFile);
    }
  }
  if (!platform::AddPrinter(name, dataFile, userDevMode)) {
    return Fail(u"cannot add printer " + name);
  }
  return 0;
}

int RemovePrinter(const Args& args) {
  if (args.size() != 1) return Usage();
  if (!platform::RemovePrinter(args[0])) return Fail(u"cannot remove printer " + args[0]);
  return 0;
}

int Printers(const Args& args) {
  if (!args.empty()) return Usage();
  const auto printers = platform::EnumeratePrintersWithDataFiles();
  if (!printers) return Fail(u"the spooler refused to list the printers");
  for (const platform::InstalledPrinter& p : *printers) {
    // Prints tab-separated lines; a printer without a data file gets an empty second column.
    Line(p.name + u"\t" + p.dataFile.value_or(Text()));
  }
  return 0;
}

int Default(const Args& args) {
  if (!args.empty()) return Usage();
  // When there is no default printer, nothing is printed and the command still succeeds.
  if (const auto name = platform::GetDefaultPrinter()) Line(*name);
  return 0;
}

int DevMode(const Args& args) {
  if (args.size() != 2 || (args[1] != u"8" && args[1] != u"9")) return Usage();
  const int level = args[1] == u"8" ? 8 : 9;
  const auto block = platform::GetPrinterDevMode(args[0], level);
  if (!block) return Fail(u"no device mode at level " + args[1] + u" for " + args[0]);
  // The last field read starts at offset 96 and is two bytes long, so the block needs 98 bytes.
  if (block->size() < 98) return Fail(u"the device mode is too short");
  Line(qarix::Format(u"dmFields=0x%X", {Field32(*block, 72)}));
  Line(qarix::Format(u"dmOrientation=%d", {Field16(*block, 76)}));
  Line(qarix::Format(u"dmPaperSize=%d", {Field16(*block, 78)}));
  Line(qarix::Format(u"dmPrintQuality=%d", {Field16(*block, 90)}));
  Line(qarix::Format(u"dmYResolution=%d", {Field16(*block, 96)}));
  Line(qarix::Format(u"dmColor=%d", {Field16(*block, 92)}));
  return 0;
}

int Forms(const Args& args) {
  if (!args.empty()) return Usage();
  // This loop has no failure path: an empty list prints nothing and returns 0. Each line holds the
  // name, width and height, then left, top, right and bottom separated by commas.
  for (const platform::Form& f : platform::EnumerateUserForms()) {
    Line(qarix::Format(u"%s\t%d\t%d\t%d,%d,%d,%d",
                       {f.name, f.width, f.height, f.left, f.top, f.right, f.bottom}));
  }
  return 0;
}

}  // namespace qarixenv
