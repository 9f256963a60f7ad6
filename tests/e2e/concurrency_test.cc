// Many scripts changing one printer at the same moment: every change is kept, and a
// reader (the driver printing meanwhile) only ever sees whole files.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "harness.h"

namespace {

using e2e::Machine;
using e2e::Result;

const std::string kPrinter = "P";

// Each run changes another key: keys of the same file, of different record files, and
// keys that other parts write at once (event, watermark, e-mail).
const std::vector<std::pair<std::string, std::string>> kChanges = {
    {"save.folder", "c:\\out\\one\\"},
    {"save.basefilename", "two"},
    {"save.filenameindex", "3"},
    {"image.qfactor", "44"},
    {"general.zip", "1"},
    {"app.parameters", "/six"},
    {"text.file", "seven.txt"},
    {"crop.originx", "8"},
    {"trim.left", "9"},
    {"rotate.angle", "180"},
    {"event.startdoc", "c:\\tools\\eleven.exe"},
    {"event.enddoc", "c:\\tools\\twelve.exe"},
    {"watermark.watermark_2.watermark", "thirteen"},
    {"email.servername", "smtp14.example.com"},
    {"email.subject", "fifteen"},
    {"docuname.unwantedstrings", "sixteen"},
};

// A file as a reader meets it: the product's settings files are UTF-16LE with a BOM and
// CR LF line ends, so a cut or half-written file shows at its start or end.
std::string WholeFileFault(const std::string& bytes, const std::string& section) {
  if (bytes.size() < 4 || bytes.compare(0, 2, "\xFF\xFE") != 0) return "no byte-order mark";
  if (bytes.size() % 2 != 0) return "odd byte count";
  if (bytes.compare(bytes.size() - 4, 4, std::string("\r\0\n\0", 4)) != 0) return "no CR LF at the end";
  if (bytes.find(e2e::Utf16Le("[" + section + "]")) == std::string::npos) return "no [" + section + "]";
  return {};
}

TEST(Concurrency, SimultaneousChangesOfOnePrinterAreAllKept) {
  Machine m;
  m.AddProductPrinter(kPrinter);
  // A slow disk (emulated machine only) keeps each run between load and save long enough
  // for the others to meet it there.
  m.SetEnv("QARIXCFG_IO_DELAY_MS", "20");
  const std::string dir = m.ConfigDir(kPrinter);
  struct Watched {
    std::string path, section;
  };
  const std::vector<Watched> watched = {{m.HostPath(dir + "\\save.ini"), "save"},
                                        {m.HostPath(dir + "\\advimage.ini"), "crop"}};

  std::atomic<bool> done{false};
  std::atomic<int> reads{0};
  std::vector<std::string> torn;
  std::thread reader([&] {
    while (!done) {
      for (const Watched& w : watched) {
        std::ifstream in(w.path, std::ios::binary);
        if (!in) continue;  // not written yet
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ++reads;
        if (const std::string fault = WholeFileFault(bytes, w.section); !fault.empty()) {
          torn.push_back(w.path + ": " + fault);
        }
      }
    }
  });

  std::vector<Result> results(kChanges.size());
  std::vector<std::thread> runs;
  for (std::size_t i = 0; i < kChanges.size(); ++i) {
    runs.emplace_back([&, i] {
      results[i] = m.Cfg({kPrinter, kChanges[i].first + "=" + kChanges[i].second});
    });
  }
  for (std::thread& t : runs) t.join();
  done = true;
  reader.join();

  for (std::size_t i = 0; i < kChanges.size(); ++i) {
    EXPECT_EQ(results[i].exitCode, 0) << kChanges[i].first << "\n" << results[i].out;
  }
  EXPECT_GT(reads.load(), 0);
  EXPECT_TRUE(torn.empty()) << torn.front();

  const Result show = m.Cfg({kPrinter, "-show"});
  for (const auto& [key, value] : kChanges) {
    EXPECT_NE(show.out.find("\n" + key + "=" + value + "\n"), std::string::npos)
        << "lost: " << key << "=" << value;
  }
  for (const std::string& name : m.List(dir)) {
    EXPECT_EQ(name.find(".tmp"), std::string::npos) << "left behind: " << name;
  }
}

// A run that only reads never waits for one that holds the printer.
TEST(Concurrency, ShowDoesNotTakeThePrintersLock) {
  Machine m;
  m.AddProductPrinter(kPrinter);
  ASSERT_EQ(m.Cfg({kPrinter, "save.folder=c:\\out\\"}).exitCode, 0);
  // A lock file the show run could not even open for locking: -show must not care.
  const std::string lock = m.ConfigDir(kPrinter) + "\\qarixcfg.lock";
  ASSERT_TRUE(m.Exists(lock));
  m.Remove(lock);
  m.Write(lock + "\\blocked", "");  // a folder where the lock file would be
  const Result show = m.Cfg({kPrinter, "-show"});
  EXPECT_EQ(show.exitCode, 1);
  EXPECT_NE(show.out.find("\nsave.folder=c:\\out\\\n"), std::string::npos);
  // A change cannot be serialised there and says so, changing nothing.
  const std::string before = m.Read(m.ConfigDir(kPrinter) + "\\save.ini").value_or("");
  const Result change = m.Cfg({kPrinter, "save.folder=c:\\other"});
  EXPECT_EQ(change.exitCode, 2);
  EXPECT_EQ(change.out, "Failed: key=save.folder, value=c:\\other\n");
  EXPECT_EQ(m.Read(m.ConfigDir(kPrinter) + "\\save.ini").value_or(""), before);
  // Refused, a password stays off the screen all the same.
  const Result password = m.Cfg({kPrinter, "email.password=secret"});
  EXPECT_EQ(password.exitCode, 2);
  EXPECT_EQ(password.out, "Failed: key=email.password, value=********\n");
}

}  // namespace
