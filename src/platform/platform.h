// The one door between the tool and the system it runs on.
//
// Everything the tool asks of the operating system (files, shell folders, code pages,
// the registry, the private-profile (INI) service, the print spooler, the console and the
// debugger output) goes through these functions. There are two implementations:
// win32/ speaks the real Windows API; emulated/ keeps a whole machine in one folder so
// that the tool runs and is tested anywhere. Nothing outside src/platform includes a
// system header, and nothing here tells the caller which backend it got.
//
// All texts and paths are UTF-16. Paths are Windows paths ("C:\dir\file.ini"); both
// backends accept "\" and "/" as separators.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qarix {

using Text = std::u16string;
using TextView = std::u16string_view;
using Bytes = std::string;  // raw file contents

}  // namespace qarix

namespace qarix::platform {

// ---------------------------------------------------------------------------------------
// Why the last call failed
//
// As Windows keeps a last error per thread, this layer keeps the reason of its most recent
// failure: every function below that fails for a reason worth telling (not "nothing is
// there") records what it did, on what, and what the system said. The core reads it in the
// one place that reports a failure; a layer above may record reasons of its own (a file too
// large, a lock not had in time) the same way.
struct Failure {
  Text operation;  // what was being done: "replace", "create", "read", "lock", "open printer"
  Text object;     // the file, folder or printer, as the caller named it
  Text reason;     // the system's words: "access denied (read-only)", "disk full"
};

// The most recent failure recorded in this run; nullopt before any.
const std::optional<Failure>& LastFailure();
void RecordFailure(TextView operation, TextView object, TextView reason);
void ClearLastFailure();


// ---------------------------------------------------------------------------------------
// Files and folders

struct FileInfo {
  bool directory = false;
  bool readOnly = false;
  std::uint64_t size = 0;
};

// Attributes of an existing file or folder; nullopt when nothing is there.
std::optional<FileInfo> GetFileInfo(const Text& path);

// Sets or clears the read-only attribute only; other attributes stay. Refused for a
// symbolic link, whose target may be anywhere.
bool SetReadOnly(const Text& path, bool readOnly);

// Creates one folder level; true when it was created (false when it exists or failed).
bool CreateFolder(const Text& path);

// The whole file; nullopt when it is missing, a folder, not a regular file (a FIFO is never
// waited on) or unreadable.
std::optional<Bytes> ReadWholeFile(const Text& path);

// Replaces (or creates) the file with exactly these bytes: they are written to a temporary
// file in the same folder, flushed and renamed over the old file, so a reader sees either
// the old or the new contents and a failure leaves the old file as it was. Fails, changing
// nothing, when the target is read-only. No temporary file is left behind on failure.
// The temporary file is readable by its owner only until, just before the rename, it gets
// the replaced file's permissions (a new file: those the umask gives), so the bytes of a
// file made owner-only (RestrictToOwner) are never readable by others. The first write
// into a folder removes the temporary files there of runs that died mid-write.
bool ReplaceWholeFile(const Text& path, std::string_view bytes);

// The largest file the tool reads whole: settings files and templates are kilobytes, a
// printer description megabytes; a larger one would only exhaust memory, and is refused.
inline constexpr std::uint64_t kLargestReadableFile = std::uint64_t{64} << 20;

// The first `count` bytes of a file (all of it when shorter); nullopt as ReadWholeFile.
std::optional<Bytes> ReadFileHead(const Text& path, std::size_t count);

// Creates a new file holding these bytes, written whole beside it first and moved into
// place only while nothing is at the path: a file that appeared meanwhile wins, and this
// fails, changing nothing.
bool CreateNewFile(const Text& path, std::string_view bytes);

// Copies a file over another (overwriting allowed, unless the target is read-only).
bool CopyWholeFile(const Text& from, const Text& to);

// Appends bytes to a file opened without sharing, creating it when missing;
// `created` tells whether it did not exist before.
bool AppendToFile(const Text& path, std::string_view bytes, bool* created);

// Removes a file (not a folder); fails on a read-only file.
bool RemoveFile(const Text& path);

// Keeps a file that holds a secret from the machine's other users; called before the
// secret is written, so that its replacement is owner-only too. The emulated backend
// leaves read and write to the owner only; on Windows the file keeps the permissions it
// inherits from its folder, which the product's other components (possibly running under
// other accounts) must be able to read. False when the file is missing.
bool RestrictToOwner(const Text& path);

// An exclusive lock between processes on a lock file, held until the handle is dropped
// or the process ends. Processes that only read the locked data never take it.
struct FileLock;  // each backend's own
struct FileLockRelease {
  void operator()(FileLock* lock) const;
};
using HeldLock = std::unique_ptr<FileLock, FileLockRelease>;

// Creates the lock file when missing (owner-only, never through a symbolic link) and waits
// until this process holds it, about ten seconds at most (QARIXCFG_LOCK_WAIT_MS sets
// another bound); null, with the reason recorded, when the file cannot be opened or the
// lock not had in time.
HeldLock LockFileExclusive(const Text& path);

// ---------------------------------------------------------------------------------------
// Locations and system information

enum class KnownFolder {
  Documents,          // CSIDL_PERSONAL (5)
  UserAppData,        // CSIDL_APPDATA (26)
  CommonAppData,      // CSIDL_COMMON_APPDATA (35)
  ProgramFiles,       // CSIDL_PROGRAM_FILES (38)
};

// The folder without a trailing backslash; nullopt when it cannot be determined.
std::optional<Text> GetKnownFolder(KnownFolder folder);

Text GetWindowsFolder();
Text GetSystemFolder();

struct OsVersion {
  bool extended = false;  // false: only major, minor and build are known
  std::uint32_t major = 0, minor = 0, build = 0;
  std::uint32_t servicePackMajor = 0;
  std::uint32_t suiteMask = 0;
  std::uint32_t productType = 0;  // 1 workstation, 2 domain controller, 3 server
};
std::optional<OsVersion> GetOsVersion();
std::uint32_t GetProcessorArchitecture();  // 9 is x64
bool IsServerR2();                         // the system metric of Server 2003 R2

// Hours (0-23), minutes and seconds of the local time.
struct LocalTime {
  int hour = 0, minute = 0, second = 0;
};
LocalTime GetLocalTime();

// ---------------------------------------------------------------------------------------
// Code pages. The system ANSI code page (Windows-1252 on the emulated machine); a
// character it cannot hold becomes '?'.

std::string ToAnsi(TextView text);
Text FromAnsi(std::string_view bytes);

// ---------------------------------------------------------------------------------------
// Registry, HKEY_LOCAL_MACHINE only (the tool reads nothing else).

std::optional<Text> ReadMachineRegistryString(const Text& keyPath, const Text& valueName);

// ---------------------------------------------------------------------------------------
// Private-profile (INI) service.
//
// Reads behave like GetPrivateProfile*W: names match without regard to case, blanks around
// names and values are not part of them, and each list read returns what a buffer of
// `bufferChars` characters would have held (what does not fit is lost).

// Section names in file order (GetPrivateProfileSectionNamesW).
std::vector<Text> ReadProfileSectionNames(const Text& file, std::size_t bufferChars);

// The "key=value" entries of a section in file order (GetPrivateProfileSectionW).
std::vector<Text> ReadProfileSection(const Text& file, const Text& section,
                                     std::size_t bufferChars);

// GetPrivateProfileStringW with a buffer of `bufferChars`: the value, cut to
// bufferChars - 1 characters, or `fallback` when the file, section or key is missing.
Text ReadProfileString(const Text& file, const Text& section, const Text& key,
                       const Text& fallback, std::size_t bufferChars = 260);

// GetPrivateProfileIntW.
std::int32_t ReadProfileInt(const Text& file, const Text& section, const Text& key,
                            std::int32_t fallback);

struct ProfileWrite {
  Text section;
  Text key;
  Text value;
};

enum class NewFileEncoding {
  Ansi,      // a file created by the write is ANSI text (WritePrivateProfileStringW)
  Utf16Le,   // a file created by the write begins with FF FE and is UTF-16LE
};

// Writes the keys in order, as WritePrivateProfileStringW would one after another, and
// replaces the file once, atomically. A file that begins with FF FE stays UTF-16LE, any
// other existing file stays ANSI. True when every key was stored.
bool WriteProfileStrings(const Text& file, std::span<const ProfileWrite> writes,
                         NewFileEncoding encoding);

// ---------------------------------------------------------------------------------------
// Print spooler

// Printer names in the spooler's order (local and connections, level 2); nullopt when the
// spooler refuses the enumeration.
std::optional<std::vector<Text>> EnumeratePrinters();

struct InstalledPrinter {
  Text name;
  std::optional<Text> dataFile;  // nullopt when its driver cannot be read
};
// Every printer with the full path of its driver's data file, in the spooler's order, each
// driver read once however many printers share it; nullopt when the spooler refuses.
std::optional<std::vector<InstalledPrinter>> EnumeratePrintersWithDataFiles();

// Full path of the printer's driver data file (OpenPrinterW, GetPrinterDriverW level 3);
// nullopt when the printer cannot be opened or its driver read.
std::optional<Text> GetPrinterDataFile(const Text& printer);

// The whole default device mode (DEVMODEW, public part and driver extra) of level 8
// (global) or 9 (per user); nullopt when the printer cannot be opened or has none.
std::optional<Bytes> GetPrinterDevMode(const Text& printer, int level);

// Stores a device mode as read and changed. False when the spooler refuses.
bool SetPrinterDevMode(const Text& printer, int level, const Bytes& devMode);

struct Form {
  Text name;
  std::int32_t width = 0, height = 0;  // thousandths of a millimetre
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
};

// User forms (AddFormW level 1 with flags 0, DeleteFormW). Adding a form that exists,
// or deleting one that does not, fails.
bool AddPrinterForm(const Text& printer, const Form& form);
bool DeletePrinterForm(const Text& printer, const Text& formName);
std::vector<Form> EnumerateUserForms();

// GetPrinterDriverDirectoryW on the local machine for an environment ("Windows NT x86").
Text GetPrinterDriverFolder(const Text& environment);

bool SetDefaultPrinter(const Text& printer);
std::optional<Text> GetDefaultPrinter();

// ---------------------------------------------------------------------------------------
// Console and debugger output

// Writes text to standard output as it stands (no line end is added).
void WriteStdout(TextView text);
void WriteStderr(TextView text);

// All of standard input, as bytes; nullopt when it cannot be read.
std::optional<Bytes> ReadStdin();

// Waits for one key, without echo, only when standard input is a terminal.
void WaitForKey();

// OutputDebugStringW.
void DebugOutput(TextView text);

// ---------------------------------------------------------------------------------------
// Setting up a machine (used by qarixenv only)

bool AddPrinter(const Text& name, const Text& dataFile, bool userDevMode);
bool RemovePrinter(const Text& name);
bool WriteMachineRegistryString(const Text& keyPath, const Text& valueName, const Text& value);
bool DeleteMachineRegistryKey(const Text& keyPath);
// Emulated backend only (false elsewhere): the version the system reports.
bool SetOsVersion(const OsVersion& version, std::uint32_t architecture, bool r2);
// Emulated backend only: the host path behind a Windows path.
std::optional<std::string> HostPathOf(const Text& path);

}  // namespace qarix::platform

// Each program defines this; the backend's own main() converts the arguments
// (without the program name) and calls it.
int ProgramMain(const std::vector<qarix::Text>& args);
