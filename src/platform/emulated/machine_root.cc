#include "platform/emulated/machine_root.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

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
      ::mkdir(path.substr(0, at).c_str(), 0755);
    }
  }
}

std::string ComputeRoot() {
  std::string root = EnvOr("QARIXCFG_ROOT", "");
  if (root.empty()) {
    const std::string data = EnvOr("XDG_DATA_HOME", EnvOr("HOME", ".") + "/.local/share");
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
