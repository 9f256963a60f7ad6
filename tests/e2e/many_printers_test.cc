// A machine with hundreds of printers, as a print server has: every run still sees each
// printer as installed, in the order added, and opens any of them by name in any case.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"

namespace {

using e2e::Machine;
using e2e::Result;
using Names = std::vector<std::string>;

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The names -listprinters prints after its heading; Wine's spooler sorts them by name.
Names Listed(Machine& m) {
  const Result r = m.Cfg({"-listprinters"});
  EXPECT_EQ(r.exitCode, 1);
  std::istringstream out(r.out);
  std::string line;
  std::getline(out, line);
  EXPECT_EQ(line, "");
  std::getline(out, line);
  EXPECT_EQ(line, "Installed instances:");
  Names names;
  while (std::getline(out, line)) names.push_back(line);
  if (m.Wine()) std::sort(names.begin(), names.end());
  return names;
}

Names Sorted(Names names, bool wine) {
  if (wine) std::sort(names.begin(), names.end());
  return names;
}

TEST(ManyPrinters, ListingKeepsTheOrderAddedAndAnyPrinterOpensByName) {
  Machine m;
  const int count = m.Wine() ? 24 : 300;  // Wine installs a driver per printer, slowly
  Names ours;
  for (int i = 0; i < count; ++i) {
    const std::string name = (i % 2 == 0 ? "Queue " : "queue b") + std::to_string(i);
    if (i % 10 == 3) {
      m.AddProductPrinter(name);
      ours.push_back(name);
    } else {
      m.AddOtherPrinter(name);
    }
  }
  EXPECT_EQ(Listed(m), Sorted(ours, m.Wine()));

  // The first and the last of ours, and one of another driver between them, go; the others
  // keep their order, and a printer added again comes last.
  for (const std::string& gone : {ours.front(), ours.back(), std::string("queue b5")}) {
    EXPECT_EQ(m.Env({"remove-printer", Upper(gone)}).exitCode, 0) << gone;
  }
  const std::string readded = ours.front();
  Names kept(ours.begin() + 1, ours.end() - 1);
  EXPECT_EQ(Listed(m), Sorted(kept, m.Wine()));
  m.AddProductPrinter(readded);
  kept.push_back(readded);
  EXPECT_EQ(Listed(m), Sorted(kept, m.Wine()));

  const std::string middle = kept[kept.size() / 2];
  const Result r = m.Cfg({Upper(middle), "save.folder=c:\\many"});
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(r.out, "Succeed: key=save.folder, value=c:\\many\n");
  EXPECT_EQ(m.Cfg({Upper(middle), "-setdefault"}).exitCode, 0);
  EXPECT_EQ(m.Env({"default"}).out, middle + "\n");

  const std::string printers = m.Env({"printers"}).out;
  EXPECT_EQ(std::count(printers.begin(), printers.end(), '\n'), count - 2);
}

}  // namespace
