#include "platform/emulated/spooler_store.h"

#include "platform/emulated/machine_root.h"
#include "platform/emulated/name_case.h"
#include "platform/emulated/store_lines.h"

namespace qarix::emulated {

namespace {

// Records: "printer" name datafile local devmode8 devmode9 (hex, "-" for none),
// "form" name width height left top right bottom, "default" name.
std::string SpoolerFile() { return MachineStoreFile("spooler.txt"); }

std::string DevModeField(const std::optional<std::string>& devMode) {
  return devMode ? HexOf(*devMode) : "-";
}

std::optional<std::string> DevModeOf(const std::string& field) {
  if (field == "-") return std::nullopt;
  return BytesOfHex(field);
}

std::int32_t IntOf(const std::string& field) {
  try {
    return static_cast<std::int32_t>(std::stol(field));
  } catch (...) {
    return 0;
  }
}

}  // namespace

StoreLock LockSpooler() { return StoreLock(SpoolerFile()); }

SpoolerState LoadSpooler() {
  SpoolerState state;
  for (const Record& r : ReadStore(SpoolerFile())) {
    if (r.size() == 6 && r[0] == "printer") {
      state.printers.push_back(
          StoredPrinter{TextOf(r[1]), TextOf(r[2]), r[3] == "1", DevModeOf(r[4]), DevModeOf(r[5])});
    } else if (r.size() == 8 && r[0] == "form") {
      state.forms.push_back(platform::Form{TextOf(r[1]), IntOf(r[2]), IntOf(r[3]), IntOf(r[4]),
                                           IntOf(r[5]), IntOf(r[6]), IntOf(r[7])});
    } else if (r.size() == 2 && r[0] == "default") {
      state.defaultPrinter = TextOf(r[1]);
    }
  }
  return state;
}

bool SaveSpooler(const SpoolerState& state) {
  std::vector<Record> records;
  for (const StoredPrinter& p : state.printers) {
    records.push_back({"printer", FieldOf(p.name), FieldOf(p.dataFile), p.local ? "1" : "0",
                       DevModeField(p.devMode8), DevModeField(p.devMode9)});
  }
  for (const platform::Form& f : state.forms) {
    records.push_back({"form", FieldOf(f.name), std::to_string(f.width),
                       std::to_string(f.height), std::to_string(f.left), std::to_string(f.top),
                       std::to_string(f.right), std::to_string(f.bottom)});
  }
  if (state.defaultPrinter) records.push_back({"default", FieldOf(*state.defaultPrinter)});
  return WriteStore(SpoolerFile(), records);
}

StoredPrinter* FindPrinter(SpoolerState& state, const Text& name) {
  for (StoredPrinter& p : state.printers) {
    if (SameName(p.name, name)) return &p;
  }
  return nullptr;
}

}  // namespace qarix::emulated
