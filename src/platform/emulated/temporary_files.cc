/*
 * Creates the temporary files that whole-file writes fill and then rename into place, named by
 * TemporaryName from the process id and a per-process counter. Before the first creation in a
 * folder, SweepDeadTemporaries unlinks the regular files there whose names TemporaryWriter parses
 * and whose writer process no longer exists.
 */
#include "platform/emulated/temporary_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <set>

#include "platform/emulated/fault_injection.h"
#include "platform/temporary_name.h"
#include "platform/unicode.h"

namespace qarix::emulated {
namespace {

bool ProcessGone(unsigned long pid) {
  // Zero and values beyond the largest positive pid_t count as gone; kill with pid 0 would probe
  // the whole process group instead.
  if (pid == 0 || pid > 0x7FFFFFFFul) return true;
  // Signal 0 only checks whether the process exists. EPERM means a live process of another user,
  // so only ESRCH counts as gone.
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

void SweepDeadTemporaries(const std::string& folder) {
  static std::set<std::string> swept;
  // The sweep runs once per folder per process, even when the folder cannot be opened.
  if (!swept.insert(folder).second) return;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  // errno is restored at the end, so the sweep's kill, lstat and unlink calls do not change what
  // the caller sees.
  const int saved = errno;
  while (const dirent* entry = ::readdir(dir)) {
    const auto writer = platform::TemporaryWriter(Utf8ToUtf16(entry->d_name));
    if (!writer || !ProcessGone(*writer)) continue;
    struct stat st {};
    const std::string path = folder + "/" + entry->d_name;
    // The lstat and S_ISREG check keeps symbolic links, folders and FIFOs with a matching name
    // from being removed.
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(path.c_str());
  }
  ::closedir(dir);
  errno = saved;
}

}  // namespace

int CreateTemporaryBeside(const std::string& path, std::string& temporary) {
  // The counter counts every call in this process, so successive writes by one process get
  // different names.
  static unsigned counter = 0;
  const std::size_t slash = path.rfind('/');
  // For example, "a/b.ini" gives folder "a" and a temporary "a/.b.ini.tmp.<pid>.<count>"; a bare
  // "b.ini" uses folder ".".
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  SweepDeadTemporaries(folder);
  temporary = folder + "/" +
              Utf16ToUtf8(platform::TemporaryName(Utf8ToUtf16(name),
                                                  static_cast<unsigned long>(::getpid()),
                                                  counter++));
  // The temporary path is already set when an injected fault returns -1, but no file has been
  // created.
  if (InjectedFault()) return -1;
  // Owner-only until the writer gives it its final mode just before the rename.
  return ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

}  // namespace qarix::emulated
