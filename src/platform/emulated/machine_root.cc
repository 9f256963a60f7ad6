#include "platform/emulated/machine_root.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

namespace qarix::emulated {

namespace {

std::string EnvOr(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::string(value) : fallback;
}

// mkdir -p; failures show later as failed file operations, which is what a caller sees
// on a machine whose disk refuses writes.
void MakeFolders(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) return;  // the usual case: made by an earlier run
  for (std::size_t at = 1; at <= path.size(); ++at) {
    if (at == path.size() || path[at] == '/') {
      ::mkdir(path.substr(0, at).c_str(), 0777);
    }
  }
}

// The home folder /etc/passwd gives this process's user (getpwuid, which a static program
// cannot call); empty when none.
std::string PasswordHome() {
  std::ifstream passwd("/etc/passwd");
  const std::string uid = std::to_string(::getuid());
  for (std::string line; std::getline(passwd, line);) {
    // name:password:uid:gid:comment:home:shell
    std::size_t fields[6] = {};
    std::size_t at = 0;
    int found = 0;
    for (; found < 6 && (at = line.find(':', at)) != std::string::npos; ++at) fields[found++] = at;
    if (found < 6 || line.compare(fields[1] + 1, fields[2] - fields[1] - 1, uid) != 0) continue;
    return line.substr(fields[4] + 1, fields[5] - fields[4] - 1);
  }
  return {};
}

// HOME, else the password database's home folder. Without either the machine would land
// in whatever folder the run was started from: refused instead.
std::string HomeFolder() {
  std::string home = EnvOr("HOME", "");
  if (home.empty()) home = PasswordHome();
  if (home.empty() || home.front() != '/') {
    static const char kRefusal[] =
        "qarixcfg: cannot find the home folder for the emulated machine: set HOME or "
        "QARIXCFG_ROOT\n";
    if (::write(2, kRefusal, sizeof kRefusal - 1) < 0) {
      // Nothing more can be said when standard error is gone.
    }
    std::exit(2);
  }
  return home;
}

std::string ComputeRoot() {
  std::string root = EnvOr("QARIXCFG_ROOT", "");
  if (root.empty()) {
    std::string data = EnvOr("XDG_DATA_HOME", "");
    if (data.empty()) data = HomeFolder() + "/.local/share";
    root = data + "/qarixcfg/machine";
  }
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  return root;
}

// The folders every Windows machine has, laid out as in a Wine prefix; made on every
// first use (not only when the root is new) so that another login name finds its own.
void MakeStandardFolders(const std::string& root) {
  const std::string c = root + "/drive_c";
  const std::string user = c + "/users/" + LoginName();
  for (const std::string& folder : {
           user + "/Documents",
           user + "/AppData/Roaming",
           c + "/ProgramData",
           c + "/Program Files",
           c + "/windows/system32/spool/drivers/x64/3",
           c + "/windows/system32/spool/drivers/w32x86/3",
           root + "/system",
       }) {
    MakeFolders(folder);
  }
}

}  // namespace

const std::string& LoginName() {
  static const std::string name = [] {
    std::string user = EnvOr("USER", "user");
    // A name that cannot be one folder falls back to the default rather than escaping it.
    if (user == "." || user == ".." || user.find('/') != std::string::npos) user = "user";
    return user;
  }();
  return name;
}

const std::string& MachineRoot() {
  static const std::string root = [] {
    std::string r = ComputeRoot();
    MakeFolders(r);
    MakeStandardFolders(r);
    return r;
  }();
  return root;
}

std::string MachineStoreFile(const char* name) {
  return MachineRoot() + "/system/" + name;
}

}  // namespace qarix::emulated
