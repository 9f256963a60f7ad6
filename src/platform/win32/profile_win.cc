// The private-profile (INI) service: the system's own functions, with writes made atomic.
#include <cstdint>
#include <set>
#include <vector>

#include "platform/win32/win.h"

namespace qarix::platform {

using namespace qarix::win;

namespace {

// Splits a list of NUL-terminated texts ended by an empty one.
std::vector<Text> SplitList(const std::vector<wchar_t>& buffer, DWORD length) {
  std::vector<Text> items;
  std::size_t start = 0;
  for (std::size_t i = 0; i < length && i < buffer.size(); ++i) {
    if (buffer[i] != L'\0') continue;
    if (i == start) break;
    items.push_back(FromW(buffer.data() + start, i - start));
    start = i + 1;
  }
  if (start < length && start < buffer.size()) {
    items.push_back(FromW(buffer.data() + start, length - start));
  }
  return items;
}

// What a buffer of `bufferChars` characters holds, as the system fills it: when the list
// does not fit, its last item is cut and what follows is lost.
template <typename Read>
std::vector<Text> ReadList(std::size_t bufferChars, Read read) {
  if (bufferChars < 2 || bufferChars > 0x7FFFFFFF) return {};
  std::vector<wchar_t> buffer(bufferChars, L'\0');
  const DWORD length = read(buffer.data(), static_cast<DWORD>(bufferChars));
  return SplitList(buffer, length < bufferChars ? length : static_cast<DWORD>(bufferChars));
}

// The system's writer keeps an ANSI file ANSI and turns each character the code page
// lacks into '?' without a word: such a change is refused instead of stored mangled.
bool FitsFile(std::string_view current, bool exists, NewFileEncoding encoding,
              std::span<const ProfileWrite> writes) {
  const bool unicode =
      exists ? current.substr(0, 2) == "\xFF\xFE" : encoding == NewFileEncoding::Utf16Le;
  if (unicode) return true;
  for (const ProfileWrite& w : writes) {
    for (const Text* text : {&w.section, &w.key, &w.value}) {
      if (FromAnsi(ToAnsi(*text)) != *text) return false;
    }
  }
  return true;
}

// A file this large is no settings file: reads see it as missing (the debugger output
// says so, once), writes to it fail, as on the emulated machine.
bool TooLarge(const Text& file, const Text& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(W(path), GetFileExInfoStandard, &data)) return false;
  const std::uint64_t size =
      (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  if (size <= kLargestReadableFile) return false;
  RecordFailure(u"read", file, u"file too large");
  static std::set<Text> reported;
  if (reported.insert(path).second) DebugOutput(u"qarixcfg: " + file + u" skipped: file too large");
  return true;
}

}  // namespace

std::vector<Text> ReadProfileSectionNames(const Text& file, std::size_t bufferChars) {
  const Text path = SystemPath(file);
  if (TooLarge(file, path)) return {};
  return ReadList(bufferChars, [&](wchar_t* buffer, DWORD size) {
    return GetPrivateProfileSectionNamesW(buffer, size, W(path));
  });
}

std::vector<Text> ReadProfileSection(const Text& file, const Text& section,
                                     std::size_t bufferChars) {
  const Text path = SystemPath(file);
  if (TooLarge(file, path)) return {};
  return ReadList(bufferChars, [&](wchar_t* buffer, DWORD size) {
    return GetPrivateProfileSectionW(W(section), buffer, size, W(path));
  });
}

Text ReadProfileString(const Text& file, const Text& section, const Text& key,
                       const Text& fallback, std::size_t bufferChars) {
  if (bufferChars == 0) return {};
  if (TooLarge(file, SystemPath(file))) return fallback.substr(0, bufferChars - 1);
  std::vector<wchar_t> buffer(bufferChars, L'\0');
  const DWORD length = GetPrivateProfileStringW(W(section), W(key), W(fallback), buffer.data(),
                                                static_cast<DWORD>(bufferChars),
                                                W(SystemPath(file)));
  return FromW(buffer.data(), length < bufferChars ? length : bufferChars - 1);
}

std::int32_t ReadProfileInt(const Text& file, const Text& section, const Text& key,
                            std::int32_t fallback) {
  if (TooLarge(file, SystemPath(file))) return fallback;
  return static_cast<std::int32_t>(
      GetPrivateProfileIntW(W(section), W(key), fallback, W(SystemPath(file))));
}

bool WriteProfileStrings(const Text& file, std::span<const ProfileWrite> writes,
                         NewFileEncoding encoding) {
  // The system's writer rewrites the file in place once per key. The keys go instead
  // into a copy beside the file, which then replaces it in one rename: the product's
  // other components never read a half-written file, and a failed key leaves the file
  // as it was.
  const Text target = SystemPath(file);
  if (target.empty() || ReplaceRefused(target) || TooLarge(file, target)) return false;
  const auto current = ReadWholeFile(target);
  if (!current && GetFileAttributesW(W(target)) != INVALID_FILE_ATTRIBUTES) return false;
  if (!FitsFile(current.value_or(""), current.has_value(), encoding, writes)) return false;

  FileHandle handle;
  const auto temporary = CreateTemporaryBeside(target, handle);
  if (!temporary) return false;
  std::string_view start;
  if (current) {
    start = *current;
  } else if (encoding == NewFileEncoding::Utf16Le) {
    start = "\xFF\xFE";
  }
  bool ok = WriteAll(handle.handle, start);
  ok = handle.Close() && ok;
  for (const ProfileWrite& write : writes) {
    if (!ok) break;
    ok = WritePrivateProfileStringW(W(write.section), W(write.key), W(write.value),
                                    W(*temporary)) != FALSE;
  }
  // Empties the system's cache of the file before it is renamed.
  if (ok) WritePrivateProfileStringW(nullptr, nullptr, nullptr, W(*temporary));
  if (ok) {
    FileHandle flush(CreateFileW(W(*temporary), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr));
    ok = flush.Valid() && FlushFileBuffers(flush.handle);
  }
  if (!ok) {
    DeleteFileW(W(*temporary));
    return false;
  }
  return MoveOver(*temporary, target);
}

}  // namespace qarix::platform
