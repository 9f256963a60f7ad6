// A fresh emulated machine for the settings store's unit tests: every test works on its own
// printer folder, so the suites share one machine root per process.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "base/paths.h"
#include "platform/platform.h"
#include "platform/unicode.h"
#include "settings/printer_settings.h"

namespace qarix::testing_support {

class SettingsMachine : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const char* root = std::getenv("QARIXCFG_ROOT");
    if (root == nullptr || *root == '\0') {
      std::string folder =
          (std::filesystem::temp_directory_path() / "qarix-settings-XXXXXX").string();
      ASSERT_NE(mkdtemp(folder.data()), nullptr);
      setenv("QARIXCFG_ROOT", folder.c_str(), 1);
      // Every suite of the process works on this machine, so it goes when the process ends.
      static const RemovedAtExit machine{folder};
    }
  }

  void SetUp() override {
    static std::atomic<int> counter{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    printer_ = Utf8ToUtf16(std::string("P-") + info->name() + "-" + std::to_string(++counter));
    std::filesystem::remove_all(Host(ConfigDir()));
  }
  void TearDown() override { std::filesystem::remove_all(Host(ConfigDir())); }

  const Text& Printer() const { return printer_; }
  Text ConfigDir() const {
    return *platform::GetKnownFolder(platform::KnownFolder::UserAppData) + u"\\corvaprinter50\\" +
           printer_;
  }
  Text PathOf(const Text& name) const { return ConfigDir() + u"\\" + name; }

  static std::string Host(const Text& winPath) {
    return platform::HostPathOf(winPath).value_or("/nonexistent");
  }

  // Writes a file of the printer's folder, UTF-16LE with FF FE (the product's own form)
  // unless asked for ANSI; `lines` are joined with CR LF.
  void WriteIni(const Text& name, const std::string& lines, bool ansi = false) {
    ASSERT_TRUE(CreateDirectoryPath(PathOf(name), true));
    std::string text;
    for (char c : lines) {
      if (c == '\n') text += '\r';
      text += c;
    }
    const std::string bytes = ansi ? text : "\xFF\xFE" + TextToUtf16LeBytes(Utf8ToUtf16(text));
    ASSERT_TRUE(platform::ReplaceWholeFile(PathOf(name), bytes));
  }
  std::string ReadBytes(const Text& name) const {
    return platform::ReadWholeFile(PathOf(name)).value_or("<missing>");
  }
  bool Exists(const Text& name) const { return platform::GetFileInfo(PathOf(name)).has_value(); }

  PrinterSettings Load() const {
    PrinterSettings s;
    LoadPrinterSettings(printer_, s);
    return s;
  }

 private:
  Text printer_;

  struct RemovedAtExit {
    std::string folder;
    ~RemovedAtExit() {
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    }
  };
};

}  // namespace qarix::testing_support
