// End-to-end harness: runs the real qarixenv and qarixcfg binaries on a fresh machine and
// lets a test look at the bytes of the machine's files.
//
// The same tests run against the emulated build (a fresh QARIXCFG_ROOT per test) and,
// unchanged, against the Windows build under Wine (QARIX_E2E_BACKEND=wine; the machine is
// a WINEPREFIX, reset between tests). Paths given to the harness are Windows paths
// ("C:\users\...") mapped onto the machine's host folders the way both backends lay them
// out: X:\a\b is <root>/drive_x/a/b, looked up without regard to case.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace e2e {

struct Result {
  int exitCode = -1;
  std::string out;  // standard output, as bytes (UTF-8 text); under Wine CR LF turned into LF
  std::string err;
};

class Machine {
 public:
  Machine();   // a fresh, empty machine
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  // Runs a program with these arguments (UTF-8), no standard input.
  Result Cfg(const std::vector<std::string>& args);
  Result Env(const std::vector<std::string>& args);
  // Extra environment for the following runs ("QARIXCFG_DEBUG=1").
  void SetEnv(const std::string& name, const std::string& value);

  bool Wine() const;  // the Windows build under Wine: no user forms, one device mode

  // Files of the machine, by Windows path.
  std::string HostPath(const std::string& winPath) const;
  bool Exists(const std::string& winPath) const;
  std::optional<std::string> Read(const std::string& winPath) const;
  void Write(const std::string& winPath, const std::string& bytes);  // parents created
  void SetReadOnly(const std::string& winPath, bool readOnly);
  void Remove(const std::string& winPath);
  // Names (not paths) in a folder, sorted; empty when it does not exist.
  std::vector<std::string> List(const std::string& winPath) const;

  // Known folders, as Windows paths without a trailing backslash.
  std::string AppData() const;        // C:\users\U\AppData\Roaming
  std::string CommonAppData() const;  // C:\ProgramData
  std::string Documents() const;      // C:\users\U\Documents
  std::string ProgramFiles() const;   // C:\Program Files
  // AppData\corvaprinter50\<printer>
  std::string ConfigDir(const std::string& printer) const;
  // C:\qarixe2e: a folder of the harness's own for a test's files (output folders,
  // templates); missing at the start of each test, created by Write.
  std::string ScratchDir() const;

  // Installs a printer of the product (its data file's name holds the marker) with a GPD
  // file from tests/data (default: the sample GPD); returns the data file's Windows path.
  std::string AddProductPrinter(const std::string& name,
                                const std::string& gpdDataFile = "sample.gpd");
  // Installs a printer of another driver.
  void AddOtherPrinter(const std::string& name);

 private:
  struct Impl;
  Impl* impl_;
};

// Bytes helpers.
std::string Utf16Le(const std::string& utf8);             // UTF-16LE bytes, no mark
std::string Bom16(const std::string& utf8);               // FF FE + UTF-16LE bytes
std::string Crlf(const std::string& textWithLf);          // LF -> CR LF
std::string DataFile(const std::string& name);            // contents of tests/data/<name>

}  // namespace e2e
