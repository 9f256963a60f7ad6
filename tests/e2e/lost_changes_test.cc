// Runs that meet at the same moment: a change reported as stored is never undone by a run
// that only reads, by a first run spelling the printer in another letter case, or by a
// change of another printer of the same driver.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "harness.h"

namespace {

using e2e::Machine;
using e2e::Result;

bool Contains(const std::string& haystack, const std::string& needle) {
  return haystack.find(needle) != std::string::npos;
}

// Waits (a few seconds at most) until a name beginning with `prefix` shows in the folder.
bool AppearsIn(const Machine& m, const std::string& folder, const std::string& prefix) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    for (const std::string& name : m.List(folder)) {
      if (name.rfind(prefix, 0) == 0) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

TEST(LostChanges, ShowNeverPutsTheFactoryCopyOverAStoredChange) {
  Machine m;
  if (m.Wine()) GTEST_SKIP() << "the slow disk that opens the window is the emulated machine's";
  m.AddProductPrinter("P");
  const std::string install = m.ProgramFiles() + "\\corvaprinter50";
  ASSERT_EQ(m.Env({"install-product", install}).exitCode, 0);
  m.Write(install + "\\default\\save.ini", e2e::Bom16(e2e::Crlf("[save]\nfolder=C:\\factory\\\n")));
  ASSERT_EQ(m.Cfg({"P", "image.qfactor=44"}).exitCode, 0);  // makes the settings folder
  const std::string dir = m.ConfigDir("P");
  m.Remove(dir + "\\save.ini");

  // The -show finds save.ini missing and is slow to put the factory copy in its place;
  // meanwhile a change creates the file and is told it was stored.
  m.SetEnv("QARIXCFG_IO_DELAY_MS", "300");
  Result show;
  std::thread reader([&] { show = m.Cfg({"P", "-show"}); });
  const bool restoring = AppearsIn(m, dir, ".save.ini.tmp.");
  m.SetEnv("QARIXCFG_IO_DELAY_MS", "0");
  const Result change = m.Cfg({"P", "save.folder=C:\\kept"});
  reader.join();
  ASSERT_TRUE(restoring);
  EXPECT_EQ(show.exitCode, 1);
  ASSERT_EQ(change.exitCode, 0) << change.out;

  const std::string saved = m.Read(dir + "\\save.ini").value_or("");
  EXPECT_TRUE(Contains(saved, e2e::Utf16Le("C:\\kept"))) << "the stored change was undone";
  EXPECT_FALSE(Contains(saved, e2e::Utf16Le("C:\\factory\\")));
  for (const std::string& name : m.List(dir)) {
    EXPECT_EQ(name.find(".tmp"), std::string::npos) << "left behind: " << name;
  }
}

TEST(LostChanges, FirstRunsInDifferentLetterCaseShareOneFolder) {
  Machine m;
  const std::vector<std::pair<std::string, std::string>> changes = {
      {"save.basefilename", "one"}, {"image.qfactor", "42"}, {"general.zip", "1"}};
  const int rounds = m.Wine() ? 3 : 15;
  for (int round = 0; round < rounds; ++round) {
    const std::string name = "prn" + std::to_string(round);
    m.AddProductPrinter(name);
    const std::vector<std::string> spellings = {name, "PRN" + std::to_string(round),
                                                "Prn" + std::to_string(round)};
    std::vector<Result> results(spellings.size());
    std::vector<std::thread> runs;
    for (std::size_t i = 0; i < spellings.size(); ++i) {
      runs.emplace_back([&, i] {
        results[i] = m.Cfg({spellings[i], changes[i].first + "=" + changes[i].second});
      });
    }
    for (std::thread& t : runs) t.join();

    int folders = 0;
    for (std::string entry : m.List(m.AppData() + "\\corvaprinter50")) {
      for (char& c : entry) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      folders += entry == name;
    }
    EXPECT_EQ(folders, 1) << name << " has a folder per spelling";
    const Result show = m.Cfg({name, "-show"});
    for (std::size_t i = 0; i < changes.size(); ++i) {
      EXPECT_EQ(results[i].exitCode, 0) << spellings[i] << "\n" << results[i].out;
      EXPECT_TRUE(Contains(show.out, "\n" + changes[i].first + "=" + changes[i].second + "\n"))
          << name << " lost " << changes[i].first << " of " << spellings[i];
    }
  }
}

TEST(LostChanges, PrintersOfOneDriverKeepEachOthersGpdChanges) {
  Machine m;
  const std::string gpd = m.AddProductPrinter("A");
  ASSERT_EQ(m.Env({"add-printer", "B", "--data-file", gpd}).exitCode, 0);
  // Both runs read the file as their template at about the same moment and are slow to
  // write it back (emulated machine; under Wine they simply meet or not).
  m.SetEnv("QARIXCFG_IO_DELAY_MS", "100");
  Result dpi, color;
  std::thread first([&] { dpi = m.Cfg({"A", "gpd.dpi=200,200x100:200"}); });
  std::thread second([&] { color = m.Cfg({"B", "gpd.color=bw"}); });
  first.join();
  second.join();
  ASSERT_EQ(dpi.exitCode, 0) << dpi.out;
  ASSERT_EQ(color.exitCode, 0) << color.out;
  const std::string file = m.Read(gpd).value_or("");
  EXPECT_TRUE(Contains(file, "        *DPI: PAIR(200, 100)\r\n")) << "the resolution was lost";
  EXPECT_FALSE(Contains(file, "*Option: 24bpp")) << "the colour mode was lost";
}

}  // namespace
