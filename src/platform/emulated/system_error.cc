/*
 * Maps errno values to the Windows-style reasons that RecordFailure stores. ErrnoReason searches
 * the kWords table and falls back to the C library's message, and RecordErrno records that reason
 * for an operation on an object.
 */
#include "platform/emulated/system_error.h"

#include <cerrno>
#include <cstring>

#include "platform/unicode.h"

namespace qarix::emulated {
namespace {

struct ErrnoWords {
  int error;
  const char16_t* words;
};

// Windows' own wording for what these conditions are called there.
constexpr ErrnoWords kWords[] = {
    {EACCES, u"access denied"},
    {EPERM, u"access denied"},
    {EROFS, u"access denied (read-only file system)"},
    {ENOSPC, u"disk full"},
    {EDQUOT, u"disk quota exceeded"},
    {ENOENT, u"not found"},
    {ENOTDIR, u"path not found"},
    {EISDIR, u"is a folder"},
    {EEXIST, u"already exists"},
    {EIO, u"input/output error"},
    {ELOOP, u"is a symbolic link"},
    {ENAMETOOLONG, u"name too long"},
    {ENOMEM, u"not enough memory"},
    {EFBIG, u"file too large"},
    {EWOULDBLOCK, u"in use by another process"},
};

}  // namespace

Text ErrnoReason(int error) {
  // The search is linear and the first matching entry wins; EACCES and EPERM give the same words.
  for (const auto& w : kWords) {
    if (w.error == error) return w.words;
  }
  // Any errno not in the table uses strerror's text, converted to UTF-16.
  return Utf8ToUtf16(std::strerror(error));
}

void RecordErrno(TextView operation, TextView object, int error) {
  platform::RecordFailure(operation, object, ErrnoReason(error));
}

}  // namespace qarix::emulated
