// The emulated spooler's store, under <root>/system (each file in the records of
// store_lines.h: tab-separated escaped fields, one record a line):
//
//   spooler/index.txt         "printer" name datafile local, one per printer in the order
//                             they were added: what enumeration and -listprinters read
//   spooler/printers/<hash>   "printer" name datafile local devmode8 devmode9: the one file
//                             opening a printer reads (device modes in hex, "-" for none)
//   spooler/forms.txt         "form" name width height left top right bottom
//   spooler/default.txt       "default" name
//   spooler.lock              taken by every change of any of them
//
// <hash> is PrinterRecordName(): 16 hex digits of FNV-1a over the name folded to one case,
// so that a name in any letter case finds its file; a name whose hash another printer took
// first goes to the next free "<hash>-N", and removing a printer moves the chain's last
// record into the freed slot, so a chain never has a gap. A record is written before the
// index names it and removed before the index forgets it; the index never names a printer
// twice. Machines made before this layout (one spooler.txt) are not read: they are made
// afresh by qarixenv.
#include "platform/emulated/spooler_store.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>

#include "platform/emulated/host_files.h"
#include "platform/emulated/machine_root.h"
#include "platform/emulated/name_case.h"

namespace qarix::emulated {

namespace {

// Far more than any run of colliding names: a walk past it stops instead of looping.
constexpr int kMaxSlots = 64;

std::string SpoolerFolder() { return MachineStoreFile("spooler"); }
std::string IndexFile() { return SpoolerFolder() + "/index.txt"; }
std::string RecordsFolder() { return SpoolerFolder() + "/printers"; }
std::string RecordFile(const Text& name, int slot) {
  return RecordsFolder() + "/" + PrinterRecordName(name, slot);
}

// Made by the first change; a failure shows as the failed write that follows.
void MakeStoreFolders() {
  ::mkdir(SpoolerFolder().c_str(), 0755);
  ::mkdir(RecordsFolder().c_str(), 0755);
}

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

Record IndexRecord(const StoredPrinter& p) {
  return {"printer", FieldOf(p.name), FieldOf(p.dataFile), p.local ? "1" : "0"};
}

Record PrinterRecord(const StoredPrinter& p) {
  Record r = IndexRecord(p);
  r.push_back(DevModeField(p.devMode8));
  r.push_back(DevModeField(p.devMode9));
  return r;
}

std::optional<StoredPrinter> PrinterOf(const Record& r) {
  if ((r.size() != 4 && r.size() != 6) || r[0] != "printer") return std::nullopt;
  StoredPrinter p{TextOf(r[1]), TextOf(r[2]), r[3] == "1", std::nullopt, std::nullopt};
  if (r.size() == 6) {
    p.devMode8 = DevModeOf(r[4]);
    p.devMode9 = DevModeOf(r[5]);
  }
  return p;
}

// Where a name's chain of record files stands: the slot that holds the printer (-1 when
// none does) and the first free slot, which ends the chain (known only when asked for:
// a lookup stops at the printer, one file read in all but the rarest cases).
struct Chain {
  int found = -1;
  std::optional<StoredPrinter> printer;
  int end = 0;
};

enum class Walk { ToPrinter, ToEnd };

Chain WalkChain(const Text& name, Walk walk) {
  Chain chain;
  for (; chain.end < kMaxSlots; ++chain.end) {
    if (chain.found >= 0 && walk == Walk::ToPrinter) break;
    const auto bytes = ReadHostFile(RecordFile(name, chain.end));
    if (!bytes) break;
    if (chain.found >= 0) continue;
    const auto records = ParseStore(*bytes);
    if (records.size() != 1) continue;
    auto p = PrinterOf(records[0]);
    if (p && SameName(p->name, name)) {
      chain.found = chain.end;
      chain.printer = std::move(p);
    }
  }
  return chain;
}

// The index without the printer of that name, and, when given, with `added` at its end.
bool RewriteIndex(const Text& name, const StoredPrinter* added) {
  std::vector<Record> kept;
  for (Record& r : ReadStore(IndexFile())) {
    const auto p = PrinterOf(r);
    if (p && !SameName(p->name, name)) kept.push_back(std::move(r));
  }
  if (added != nullptr) kept.push_back(IndexRecord(*added));
  return WriteStore(IndexFile(), kept);
}

}  // namespace

std::string PrinterRecordName(const Text& name, int slot) {
  std::uint64_t hash = 14695981039346656037ull;
  for (char16_t c : name) {
    const char16_t folded = FoldName(c);
    hash = (hash ^ (folded & 0xFF)) * 1099511628211ull;
    hash = (hash ^ (folded >> 8)) * 1099511628211ull;
  }
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, slot == 0 ? "%016llx" : "%016llx-%d",
                static_cast<unsigned long long>(hash), slot);
  return buffer;
}

StoreLock LockSpooler() { return StoreLock(SpoolerFolder()); }

std::vector<StoredPrinter> ListPrinters() {
  std::vector<StoredPrinter> printers;
  for (const Record& r : ReadStore(IndexFile())) {
    if (auto p = PrinterOf(r)) printers.push_back(std::move(*p));
  }
  return printers;
}

std::vector<Text> ListPrinterNames() {
  std::vector<Text> names;
  for (const Record& r : ParseStore(ReadHostFile(IndexFile()).value_or(""), 2)) {
    if (r.size() == 2 && r[0] == "printer") names.push_back(TextOf(r[1]));
  }
  return names;
}

std::optional<StoredPrinter> LoadPrinter(const Text& name) {
  if (name.empty()) return std::nullopt;
  return WalkChain(name, Walk::ToPrinter).printer;
}

bool SavePrinter(const StoredPrinter& printer) {
  const Chain chain = WalkChain(printer.name, Walk::ToPrinter);
  if (chain.found < 0) {
    errno = ENOENT;
    return false;
  }
  return WriteStore(RecordFile(printer.name, chain.found), {PrinterRecord(printer)});
}

bool AddPrinterRecord(const StoredPrinter& printer) {
  const Chain chain = WalkChain(printer.name, Walk::ToEnd);
  if (chain.found >= 0 || chain.end >= kMaxSlots) {
    errno = EEXIST;
    return false;
  }
  MakeStoreFolders();
  return WriteStore(RecordFile(printer.name, chain.end), {PrinterRecord(printer)}) &&
         RewriteIndex(printer.name, &printer);
}

bool RemovePrinterRecord(const Text& name) {
  const Chain chain = WalkChain(name, Walk::ToEnd);
  if (chain.found < 0) {
    errno = ENOENT;
    return false;
  }
  const std::string freed = RecordFile(name, chain.found);
  const std::string last = RecordFile(name, chain.end - 1);
  const bool removed = last == freed ? ::unlink(freed.c_str()) == 0
                                     : ::rename(last.c_str(), freed.c_str()) == 0;
  return removed && RewriteIndex(chain.printer->name, nullptr);
}

std::vector<platform::Form> LoadForms() {
  std::vector<platform::Form> forms;
  for (const Record& r : ReadStore(SpoolerFolder() + "/forms.txt")) {
    if (r.size() != 8 || r[0] != "form") continue;
    forms.push_back(platform::Form{TextOf(r[1]), IntOf(r[2]), IntOf(r[3]), IntOf(r[4]),
                                   IntOf(r[5]), IntOf(r[6]), IntOf(r[7])});
  }
  return forms;
}

bool SaveForms(const std::vector<platform::Form>& forms) {
  std::vector<Record> records;
  for (const platform::Form& f : forms) {
    records.push_back({"form", FieldOf(f.name), std::to_string(f.width),
                       std::to_string(f.height), std::to_string(f.left), std::to_string(f.top),
                       std::to_string(f.right), std::to_string(f.bottom)});
  }
  MakeStoreFolders();
  return WriteStore(SpoolerFolder() + "/forms.txt", records);
}

std::optional<Text> LoadDefaultPrinter() {
  for (const Record& r : ReadStore(SpoolerFolder() + "/default.txt")) {
    if (r.size() == 2 && r[0] == "default") return TextOf(r[1]);
  }
  return std::nullopt;
}

bool SaveDefaultPrinter(const std::optional<Text>& name) {
  std::vector<Record> records;
  if (name) records.push_back({"default", FieldOf(*name)});
  MakeStoreFolders();
  return WriteStore(SpoolerFolder() + "/default.txt", records);
}

}  // namespace qarix::emulated
