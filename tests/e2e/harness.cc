/*
 * Runs the product's programs, qarixcfg and qarixenv, as child processes against a throwaway
 * machine, and gives tests access to that machine's files by Windows path. The machine is either
 * emulated, rooted in a fresh temporary folder passed as QARIXCFG_ROOT, or a shared Wine prefix
 * that each Machine first resets to how it came. Machine owns an Impl holding the backend choice,
 * the program folder, the temporary folder, the root and the variables set by SetEnv. Cfg and Env
 * both go through Impl::Run, which builds the child's environment, sends its output to files,
 * waits with a timeout and reads the output back. Read, Write, Exists, List, Remove and
 * SetReadOnly all map their path through HostPath first.
 */
#include "harness.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <thread>
#include <utility>

// The test process's own environment, which each child inherits apart from the names Environment
// overrides.
extern char** environ;

namespace e2e {

namespace fs = std::filesystem;

namespace {

constexpr const char* kUser = "tester";
// A run still going after this long is killed and counted as a failure.
constexpr auto kRunTimeout = std::chrono::seconds(120);

// An empty variable counts as unset, so QARIX_E2E_BIN="" still falls back to the folder found from
// /proc.
std::string GetEnv(const char* name, const std::string& fallback = "") {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::string(value) : fallback;
}

bool WineMode() { return GetEnv("QARIX_E2E_BACKEND") == "wine"; }

// Next to the test binary's folder when CTest did not say (a build runs tests/e2e_tests
// from <build>/tests, the programs live in <build>).
std::string BinaryFolder() {
  std::string bin = GetEnv("QARIX_E2E_BIN");
  if (!bin.empty()) return bin;
  std::error_code ec;
  // Two levels up from the test binary: /b/tests/e2e_tests gives /b. If the link cannot be read,
  // the current folder is used.
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(".") : self.parent_path().parent_path().string();
}

std::string DataFolder() {
  // By default this is the data folder beside the folder this source file sits in, found from
  // __FILE__ as the compiler saw it.
  return GetEnv("QARIX_E2E_DATA", (fs::path(__FILE__).parent_path().parent_path() / "data").string());
}

// A missing or unreadable file gives an empty string, because the stream yields no characters.
std::string ReadHost(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Only ASCII letters are folded, so bytes of other characters compare exactly.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

bool SameNoCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

// Drops only a CR directly before an LF: "a\r\nb\r" becomes "a\nb\r".
std::string WithoutCr(std::string text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
}

// Everything a test may have left writable or not: the harness removes it all the same.
void RemoveTree(const fs::path& path) {
  std::error_code ec;
  // symlink_status lets a dangling link count as present and be removed itself, rather than the
  // file it points to.
  if (!fs::exists(fs::symlink_status(path, ec))) return;
  // Owner permissions are added to the root and to every entry first, since remove_all cannot
  // delete entries from a folder left without write or execute permission. This covers files made
  // read-only by SetReadOnly.
  fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
  if (fs::is_directory(fs::symlink_status(path, ec))) {
    for (auto it = fs::recursive_directory_iterator(path, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
      std::error_code ignored;
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
  }
  fs::remove_all(path, ec);
}

// Every character that is not an ASCII letter or digit becomes "_": "My Printer-2" becomes
// "My_Printer_2".
std::string Sanitised(const std::string& name) {
  std::string out;
  for (char c : name) {
    const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    out += keep ? c : '_';
  }
  return out;
}

// A host path as a Windows program under Wine names it (Wine maps Z: onto /).
std::string WineHostPath(const std::string& hostPath) {
  // "/tmp/x/a.gpd" becomes "Z:\tmp\x\a.gpd".
  std::string out = "Z:" + hostPath;
  std::replace(out.begin(), out.end(), '/', '\\');
  return out;
}

// The data files of printers added here are named qdexel_ or other_, which is what ResetWinePrefix
// removes.
const char* const kDriverFolder = "C:\\windows\\system32\\spool\\drivers\\x64\\3";
const char* const kScratch = "C:\\qarixe2e";

}  // namespace

struct Machine::Impl {
  bool wine = WineMode();
  std::string bin = BinaryFolder();
  std::string temp;  // the harness's own host folder: captured output, HOME, the root
  std::string root;  // the machine: QARIXCFG_ROOT, or the WINEPREFIX
  std::vector<std::pair<std::string, std::string>> env;
  // Each run takes a distinct number from the post-increment, so runs started at the same time
  // never share capture files.
  std::atomic<int> runs{0};  // tests may start runs from several threads at once
  // Numbers the data files of AddOtherPrinter: other_1.gpd, then other_2.gpd, and so on.
  int otherPrinters = 0;

  Result Run(const std::string& program, const std::vector<std::string>& args);
  std::vector<std::string> Environment() const;
  void ResetWinePrefix(Machine& machine);
};

// The child sees the inherited variables, then the backend's own, then those from SetEnv, with
// each name appearing once. Any inherited QARIXCFG_ variable is dropped, so a setting in the
// test's shell cannot reach a run unless SetEnv or the backend sets it.
std::vector<std::string> Machine::Impl::Environment() const {
  std::vector<std::string> out;
  auto overridden = [&](const std::string& entry) {
    const std::string name = entry.substr(0, entry.find('='));
    if (name.rfind("QARIXCFG_", 0) == 0) return true;
    if (!wine && (name == "USER" || name == "HOME" || name == "XDG_DATA_HOME")) return true;
    if (wine && (name == "WINEPREFIX" || name == "WINEDEBUG")) return true;
    return std::any_of(env.begin(), env.end(), [&](const auto& e) { return e.first == name; });
  };
  for (char** e = environ; *e != nullptr; ++e) {
    if (!overridden(*e)) out.push_back(*e);
  }
  if (wine) {
    out.push_back("WINEPREFIX=" + root);
    out.push_back("WINEDEBUG=-all");
  } else {
    out.push_back("QARIXCFG_ROOT=" + root);
    out.push_back(std::string("USER=") + kUser);
    out.push_back("HOME=" + temp + "/home");
  }
  for (const auto& [name, value] : env) out.push_back(name + "=" + value);
  return out;
}

Result Machine::Impl::Run(const std::string& program, const std::vector<std::string>& args) {
  std::vector<std::string> argv;
  // Under Wine the program is the .exe, started by the Wine loader given by QARIX_E2E_WINE.
  if (wine) {
    argv.push_back(GetEnv("QARIX_E2E_WINE", "/usr/lib/wine/wine64"));
    argv.push_back(bin + "/" + program + ".exe");
  } else {
    argv.push_back(bin + "/" + program);
  }
  argv.insert(argv.end(), args.begin(), args.end());
  const std::vector<std::string> envp = Environment();

  const int n = runs++;
  const std::string outPath = temp + "/out." + std::to_string(n);
  const std::string errPath = temp + "/err." + std::to_string(n);

  std::vector<char*> cargv, cenvp;
  for (const auto& a : argv) cargv.push_back(const_cast<char*>(a.c_str()));
  cargv.push_back(nullptr);
  for (const auto& e : envp) cenvp.push_back(const_cast<char*>(e.c_str()));
  cenvp.push_back(nullptr);

  // Output goes to files, so that neither stream can fill a pipe and stall the program.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Standard input is /dev/null, so a program that reads it sees end of file at once instead of
  // waiting.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = -1;
  // posix_spawn does not search PATH, so argv[0] must be a full path. It returns an error number
  // rather than setting errno, hence strerror(spawned).
  const int spawned = posix_spawn(&pid, cargv[0], &actions, nullptr, cargv.data(), cenvp.data());
  posix_spawn_file_actions_destroy(&actions);

  Result result;
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << argv[0] << ": " << std::strerror(spawned);
    return result;
  }
  const auto deadline = std::chrono::steady_clock::now() + kRunTimeout;
  int status = 0;
  // Polls with WNOHANG and one-millisecond sleeps so that the deadline can be checked; an EINTR
  // just polls again.
  for (;;) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) {
      ADD_FAILURE() << "lost " << argv[0];
      return result;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      // The blocking wait after the kill reaps the child, leaving status as killed by signal.
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      ADD_FAILURE() << program << " did not finish in time";
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (WIFEXITED(status)) {
    result.exitCode = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    // As shells report it: a run killed by SIGKILL (9) gets exit code 137.
    result.exitCode = 128 + WTERMSIG(status);
  }
  result.out = ReadHost(outPath);
  result.err = ReadHost(errPath);
  // Wine writes CRLF line ends, and removing the CRs lets one set of expected texts serve both
  // backends.
  if (wine) {
    result.out = WithoutCr(result.out);
    result.err = WithoutCr(result.err);
  }
  std::error_code ec;
  fs::remove(outPath, ec);
  fs::remove(errPath, ec);
  return result;
}

// A Wine prefix is prepared once per test run; each test starts from it with no printer,
// no product installed and none of the files earlier tests left.
void Machine::Impl::ResetWinePrefix(Machine& machine) {
  const Result printers = Run("qarixenv", {"printers"});
  std::istringstream lines(printers.out);
  for (std::string line; std::getline(lines, line);) {
    // Each line of the printers listing starts with the printer name, ending at the first tab.
    const std::string name = line.substr(0, line.find('\t'));
    if (!name.empty()) Run("qarixenv", {"remove-printer", name});
  }
  Run("qarixenv", {"uninstall-product"});
  for (const std::string& folder :
       {machine.AppData(), machine.CommonAppData(), machine.ProgramFiles()}) {
    // These folder lookups themselves run qarixenv under Wine, the first time each folder is asked
    // for.
    RemoveTree(machine.HostPath(folder + "\\corvaprinter50"));
  }
  RemoveTree(machine.HostPath(kScratch));
  for (const std::string& name : machine.List(kDriverFolder)) {
    if (name.rfind("qdexel_", 0) == 0 || name.rfind("other_", 0) == 0) {
      RemoveTree(machine.HostPath(std::string(kDriverFolder) + "\\" + name));
    }
  }
  // Whatever else a test wrote anywhere on drive C (a log folder, a file in Documents)
  // goes too: the files of the prefix as it first came are kept, every other one removed.
  static std::set<std::string> pristine;
  // The first reset in a test process records every path under drive_c, after the removals above,
  // as pristine. Each later reset removes whatever is not in that record.
  static bool known = false;
  const fs::path drive = root + "/drive_c";
  std::error_code ec;
  std::vector<fs::path> added;
  for (auto it = fs::recursive_directory_iterator(drive, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    const std::string relative = it->path().lexically_relative(drive).string();
    if (!known) {
      pristine.insert(relative);
    } else if (!pristine.count(relative)) {
      added.push_back(it->path());
      // The whole added folder goes to RemoveTree, so nothing inside it needs to be visited.
      it.disable_recursion_pending();
    }
  }
  known = true;
  for (const fs::path& path : added) RemoveTree(path);
}

Machine::Machine() : impl_(new Impl) {
  std::string base = GetEnv("TMPDIR", "/tmp") + "/qarix-e2e-XXXXXX";
  // mkdtemp fills in the XXXXXX of base in place, which is why the buffer must be writable.
  if (mkdtemp(base.data()) == nullptr) {
    ADD_FAILURE() << "cannot make a temporary folder under " << base;
  }
  impl_->temp = base;
  fs::create_directories(impl_->temp + "/home");
  if (impl_->wine) {
    impl_->root = GetEnv("QARIX_E2E_WINEPREFIX");
    if (impl_->root.empty()) ADD_FAILURE() << "QARIX_E2E_WINEPREFIX is not set";
    impl_->ResetWinePrefix(*this);
  } else {
    impl_->root = impl_->temp + "/machine";
    // The backend lays out a new machine itself on its first run.
    Env({"printers"});
  }
}

// A non-empty QARIX_E2E_KEEP keeps the temporary folder for inspection and prints its path.
Machine::~Machine() {
  if (GetEnv("QARIX_E2E_KEEP").empty()) {
    RemoveTree(impl_->temp);
  } else {
    std::fprintf(stderr, "[harness] kept %s\n", impl_->temp.c_str());
  }
  delete impl_;
}

Result Machine::Cfg(const std::vector<std::string>& args) { return impl_->Run("qarixcfg", args); }
Result Machine::Env(const std::vector<std::string>& args) { return impl_->Run("qarixenv", args); }

// Setting a name again replaces its value in place; there is no way to remove a name.
void Machine::SetEnv(const std::string& name, const std::string& value) {
  for (auto& entry : impl_->env) {
    if (entry.first == name) {
      entry.second = value;
      return;
    }
  }
  impl_->env.emplace_back(name, value);
}

bool Machine::Wine() const { return impl_->wine; }

// Maps a drive-letter path to the host path under the root. Names lose trailing dots and blanks,
// "." and empty names are dropped, and ".." removes the previous name, doing nothing at the drive
// root. For example "C:\a\b.\..\c" reduces to a/c.
std::string Machine::HostPath(const std::string& winPath) const {
  const bool hasDrive = winPath.size() >= 2 && winPath[1] == ':' &&
                        std::isalpha(static_cast<unsigned char>(winPath[0]));
  if (!hasDrive) {
    ADD_FAILURE() << "not a Windows path with a drive letter: " << winPath;
    return impl_->temp + "/not-a-windows-path";
  }
  std::vector<std::string> parts;
  std::string current;
  auto flush = [&] {
    // As Windows does: a name loses the dots and blanks it ends with.
    if (current != "." && current != "..") {
      while (!current.empty() && (current.back() == '.' || current.back() == ' ')) current.pop_back();
    }
    if (current == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!current.empty() && current != ".") {
      parts.push_back(current);
    }
    current.clear();
  };
  for (char c : winPath.substr(2)) {
    if (c == '\\' || c == '/') {
      flush();
    } else {
      current += c;
    }
  }
  flush();

  // The drive letter is lowercased: "C:" maps to drive_c, as in Wine's layout.
  std::string host = impl_->root + "/drive_" + LowerAscii(winPath[0]);
  std::error_code ec;
  bool onDisk = fs::exists(host, ec);
  for (const std::string& part : parts) {
    // A name that is not on disk exactly as written is matched case-insensitively against its
    // folder's entries. Once a name matches nothing, the rest are appended as written, so paths
    // not yet created still map.
    if (onDisk && !fs::exists(host + "/" + part, ec)) {
      std::string match;
      for (const auto& entry : fs::directory_iterator(host, ec)) {
        const std::string name = entry.path().filename().string();
        if (SameNoCase(name, part)) {
          match = name;
          break;
        }
      }
      if (!match.empty()) {
        host += "/" + match;
        continue;
      }
      onDisk = false;
    }
    host += "/" + part;
  }
  return host;
}

bool Machine::Exists(const std::string& winPath) const {
  std::error_code ec;
  return fs::exists(HostPath(winPath), ec);
}

std::optional<std::string> Machine::Read(const std::string& winPath) const {
  const std::string host = HostPath(winPath);
  std::error_code ec;
  // A missing path or a folder gives nullopt; only a regular file is read.
  if (!fs::is_regular_file(host, ec)) return std::nullopt;
  return ReadHost(host);
}

void Machine::Write(const std::string& winPath, const std::string& bytes) {
  const fs::path host = HostPath(winPath);
  std::error_code ec;
  // Missing parent folders are created first; an existing file is truncated.
  fs::create_directories(host.parent_path(), ec);
  std::ofstream out(host, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) ADD_FAILURE() << "cannot write " << host;
}

void Machine::SetReadOnly(const std::string& winPath, bool readOnly) {
  const std::string host = HostPath(winPath);
  struct stat st {};
  if (stat(host.c_str(), &st) != 0) {
    ADD_FAILURE() << "no file to make read-only: " << winPath;
    return;
  }
  // Making a file read-only clears all three write bits, but undoing it restores only the owner's.
  // Masking with 07777 keeps permission bits only, without the file-type bits of st_mode.
  const mode_t mode = readOnly ? (st.st_mode & ~(S_IWUSR | S_IWGRP | S_IWOTH)) : (st.st_mode | S_IWUSR);
  chmod(host.c_str(), mode & 07777);
}

// Works on folders too, and on read-only contents, through RemoveTree.
void Machine::Remove(const std::string& winPath) { RemoveTree(HostPath(winPath)); }

std::vector<std::string> Machine::List(const std::string& winPath) const {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(HostPath(winPath), ec)) {
    names.push_back(entry.path().filename().string());
  }
  // Sorted, so two listings compare equal whatever order the directory yields. A missing folder
  // gives an empty list.
  std::sort(names.begin(), names.end());
  return names;
}

namespace {

// Under Wine the prefix says; it is the same prefix for the whole test run, so each folder
// is asked for once.
std::string KnownFolder(const Machine& machine, bool wine, const std::string& name,
                        const std::string& emulated) {
  // The emulated machine uses fixed paths. Under Wine each name is asked of qarixenv once per
  // process and cached, with trailing newlines stripped. A failed lookup is not cached, so it is
  // asked again next time.
  if (!wine) return emulated;
  static std::map<std::string, std::string> cache;
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  // Env is not const, and KnownFolder is called from const members.
  const Result r = const_cast<Machine&>(machine).Env({"folder", name});
  std::string folder = r.out;
  while (!folder.empty() && (folder.back() == '\n' || folder.back() == '\r')) folder.pop_back();
  if (r.exitCode != 0 || folder.empty()) {
    ADD_FAILURE() << "qarixenv folder " << name << " failed: " << r.err;
    return folder;
  }
  cache[name] = folder;
  return folder;
}

}  // namespace

std::string Machine::AppData() const {
  return KnownFolder(*this, impl_->wine, "appdata",
                     std::string("C:\\users\\") + kUser + "\\AppData\\Roaming");
}
std::string Machine::CommonAppData() const {
  return KnownFolder(*this, impl_->wine, "commonappdata", "C:\\ProgramData");
}
std::string Machine::Documents() const {
  return KnownFolder(*this, impl_->wine, "documents",
                     std::string("C:\\users\\") + kUser + "\\Documents");
}
std::string Machine::ProgramFiles() const {
  return KnownFolder(*this, impl_->wine, "programfiles", "C:\\Program Files");
}
std::string Machine::ConfigDir(const std::string& printer) const {
  return AppData() + "\\corvaprinter50\\" + printer;
}
std::string Machine::ScratchDir() const { return kScratch; }

std::string Machine::AddProductPrinter(const std::string& name, const std::string& gpdDataFile) {
  // The data file is named after the sanitised printer name: "P" gives ...\qdexel_P.gpd. The path
  // is returned even when adding the printer failed.
  const std::string dataFile = std::string(kDriverFolder) + "\\qdexel_" + Sanitised(name) + ".gpd";
  std::string gpd = DataFolder() + "/" + gpdDataFile;
  if (impl_->wine) gpd = WineHostPath(gpd);
  const Result r = Env({"add-printer", name, "--data-file", dataFile, "--gpd", gpd});
  // Windows takes no printer name with a backslash or a comma; a test of such names
  // goes on without the printer.
  const bool refusedByWindows = impl_->wine && name.find_first_of("\\,") != std::string::npos;
  if (r.exitCode != 0 && !refusedByWindows) {
    ADD_FAILURE() << "cannot add printer " << name << ": " << r.err;
  }
  return dataFile;
}

void Machine::AddOtherPrinter(const std::string& name) {
  const std::string dataFile =
      std::string(kDriverFolder) + "\\other_" + std::to_string(++impl_->otherPrinters) + ".gpd";
  std::string gpd = DataFolder() + "/sample.gpd";
  if (impl_->wine) gpd = WineHostPath(gpd);
  const Result r = Env({"add-printer", name, "--data-file", dataFile, "--gpd", gpd});
  if (r.exitCode != 0) ADD_FAILURE() << "cannot add printer " << name << ": " << r.err;
}

std::string Utf16Le(const std::string& utf8) {
  std::string out;
  auto put = [&](unsigned unit) {
    out += static_cast<char>(unit & 0xFF);
    out += static_cast<char>(unit >> 8);
  };
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    // The lead byte gives the sequence length. "é" (C3 A9) decodes to 0xE9 and is written as E9
    // 00.
    const int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    unsigned cp = length == 1 ? b : length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k < length && i + k < utf8.size(); ++k) {
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    i += length;
    // Code points above the 16-bit range become a surrogate pair: U+1F600 minus 0x10000 is 0xF600,
    // giving D83D and then DE00.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      put(0xD800 + (cp >> 10));
      put(0xDC00 + (cp & 0x3FF));
    } else {
      put(cp);
    }
  }
  return out;
}

// FF FE is the little-endian byte order mark.
std::string Bom16(const std::string& utf8) { return "\xFF\xFE" + Utf16Le(utf8); }

std::string Crlf(const std::string& textWithLf) {
  std::string out;
  for (std::size_t i = 0; i < textWithLf.size(); ++i) {
    // An LF that already has a CR before it is left alone, so "a\nb\r\n" becomes "a\r\nb\r\n" and
    // running Crlf twice changes nothing more.
    if (textWithLf[i] == '\n' && (i == 0 || textWithLf[i - 1] != '\r')) out += '\r';
    out += textWithLf[i];
  }
  return out;
}

std::string DataFile(const std::string& name) {
  const std::string path = DataFolder() + "/" + name;
  std::error_code ec;
  // A missing data file is recorded as a test failure and read as an empty string.
  if (!fs::is_regular_file(path, ec)) ADD_FAILURE() << "no test data file " << path;
  return ReadHost(path);
}

}  // namespace e2e
