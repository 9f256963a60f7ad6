/*
 * Turns store files into records and back: ReadStore loads a file's bytes, and ParseStore splits
 * them at newlines into records and at tabs into fields, undoing the %XX escapes that WriteStore
 * applies before it joins fields and lines and replaces the file. A caller holds a StoreLock on
 * the store's ".lock" file across the read, the change and the write back; when the lock is not
 * held, the lock's RecordFailure reports why. FieldOf, TextOf, HexOf and BytesOfHex convert values
 * between UTF-16 text, UTF-8 fields and uppercase hex.
 */
#include "platform/emulated/store_lines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/emulated/file_lock.h"
#include "platform/emulated/host_files.h"
#include "platform/emulated/system_error.h"
#include "platform/unicode.h"

namespace qarix::emulated {

namespace {

// Uppercase digits only, so Escape and HexOf always write 'A'-'F'; HexValue reads either case.
constexpr char kDigits[] = "0123456789ABCDEF";

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  // -1 marks a non-hex character, and callers check it before combining two digits.
  return -1;
}

// %XX for '%', tab, CR, LF: the only bytes that would break a record.
std::string Escape(const std::string& field) {
  std::string out;
  for (char c : field) {
    // A tab becomes %09 and '%' becomes %25, so literal text such as "%41" is written as "%2541"
    // and reads back unchanged.
    if (c == '%' || c == '\t' || c == '\r' || c == '\n') {
      out += '%';
      out += kDigits[(static_cast<unsigned char>(c) >> 4) & 0xF];
      out += kDigits[static_cast<unsigned char>(c) & 0xF];
    } else {
      out += c;
    }
  }
  return out;
}

std::string Unescape(std::string_view field) {
  // Most fields hold no escape: a printer list of thousands is read at every -listprinters.
  if (field.find('%') == std::string_view::npos) return std::string(field);
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    // A '%' without two hex digits after it is kept as it stands: "50%" stays "50%".
    if (field[i] == '%' && i + 2 < field.size() && HexValue(field[i + 1]) >= 0 &&
        HexValue(field[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(field[i + 1]) * 16 + HexValue(field[i + 2]));
      i += 2;
    } else {
      out += field[i];
    }
  }
  return out;
}

}  // namespace

std::vector<Record> ReadStore(const std::string& hostPath) {
  const auto bytes = ReadHostFile(hostPath);
  // No bytes from ReadHostFile gives no records.
  if (!bytes) return {};
  return ParseStore(*bytes);
}

std::vector<Record> ParseStore(std::string_view bytes, std::size_t fields) {
  std::vector<Record> records;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    const std::string_view line = bytes.substr(start, end - start);
    // A last line without a newline is still read; a blank line gives no record.
    start = end + 1;
    if (line.empty()) continue;
    Record record;
    std::size_t from = 0;
    while (record.size() < fields) {
      const std::size_t tab = line.find('\t', from);
      // When no tab is left, tab is npos and substr takes the rest of the line. With fields 2,
      // "a\tb\tc" gives "a" and "b", and "c" is dropped; "a\t" gives "a" and an empty field.
      record.push_back(Unescape(line.substr(from, tab - from)));
      if (tab == std::string_view::npos) break;
      from = tab + 1;
    }
    records.push_back(std::move(record));
  }
  return records;
}

bool WriteStore(const std::string& hostPath, const std::vector<Record>& records) {
  std::string bytes;
  for (const Record& record : records) {
    for (std::size_t i = 0; i < record.size(); ++i) {
      // Tabs go only between fields, so a record with no fields writes an empty line, which
      // ParseStore skips.
      if (i > 0) bytes += '\t';
      bytes += Escape(record[i]);
    }
    bytes += '\n';
  }
  return ReplaceHostFile(hostPath, bytes);
}

StoreLock::StoreLock(const std::string& hostPath) {
  // O_NONBLOCK: opening a FIFO put in the lock file's place must not wait for a writer.
  const int fd = ::open((hostPath + ".lock").c_str(),
                        O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  // Any open failure, including a symbolic link refused by O_NOFOLLOW, keeps its errno in error_
  // and leaves the lock unheld.
  if (fd < 0) {
    error_ = errno;
    return;
  }
  struct stat st {};
  // A failed fstat or a non-regular file leaves error_ at 0, which RecordFailure reports as a lock
  // file that is not a regular file.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return;
  }
  // Anyone who can open a lock file can hold it: one left readable by an older run is
  // closed to the others.
  if ((st.st_mode & 077) != 0 && st.st_uid == ::geteuid()) ::fchmod(fd, 0600);
  // fd_ is set only after LockWithinBound returns 0, so Held() becomes true only then.
  error_ = LockWithinBound(fd);
  if (error_ != 0) {
    ::close(fd);
    return;
  }
  fd_ = fd;
}

void StoreLock::RecordFailure(TextView operation, TextView object) const {
  if (error_ == 0) {
    platform::RecordFailure(operation, object, u"its store's lock is not a regular file");
  } else {
    RecordErrno(operation, object, error_);
  }
}

StoreLock::~StoreLock() {
  // Only a held lock still has an open descriptor, because the constructor closes it on every
  // failure path.
  if (fd_ >= 0) ::close(fd_);
}

std::string FieldOf(const Text& text) { return Utf16ToUtf8(text); }
Text TextOf(const std::string& field) { return Utf8ToUtf16(field); }

std::string HexOf(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char c : bytes) {
    out += kDigits[(static_cast<unsigned char>(c) >> 4) & 0xF];
    out += kDigits[static_cast<unsigned char>(c) & 0xF];
  }
  return out;
}

std::optional<std::string> BytesOfHex(const std::string& hex) {
  // Odd length or any non-hex digit gives nullopt. Lowercase is accepted, and BytesOfHex(HexOf(b))
  // gives b back; for example "0A" gives a newline byte.
  if (hex.size() % 2 != 0) return std::nullopt;
  std::string out;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = HexValue(hex[i]);
    const int low = HexValue(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
  }
  return out;
}

}  // namespace qarix::emulated
