// What one change replaced, so that a change that fails part-way can be put back whole.
//
// A change that writes several files (a keyword whose save also writes back another file,
// an import) names each file here before its first write; when a later write fails, every
// file named gets its old bytes back (or is removed again when it did not exist), the
// latest first. Device modes are kept the same way.
#pragma once

#include <optional>
#include <vector>

#include "platform/platform.h"

namespace qarix {

class UndoLog {
 public:
  // Keeps the file's current bytes, or that it is missing, the first time it is named.
  // False when the file exists but cannot be read: then it must not be written either.
  bool RememberFile(const Text& path);
  // The same for a file whose current bytes the caller has just read (under the lock that
  // keeps them current): a description of megabytes is not read once more.
  void RememberBytes(const Text& path, Bytes bytes);
  // Keeps the printer's device mode of level 8 or 9 the first time it is named.
  bool RememberDevMode(const Text& printer, int level);

  // Puts back everything remembered, the latest first; false when anything could not be
  // put back (the platform's last failure says what). Forgets it all either way.
  bool Restore();
  // The change stands: nothing is to be put back.
  void Forget();

  bool Empty() const { return files_.empty() && devModes_.empty(); }

 private:
  bool Knows(const Text& path) const;

  struct File {
    Text path;
    std::optional<Bytes> bytes;  // nullopt: the file did not exist
  };
  struct DevMode {
    Text printer;
    int level;
    Bytes bytes;
  };
  std::vector<File> files_;
  std::vector<DevMode> devModes_;
};

}  // namespace qarix
