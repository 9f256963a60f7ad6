// Where the product keeps its files: the install folder, its factory defaults, the product
// folder name and each printer's configuration folder.
#pragma once

#include "platform/platform.h"

namespace qarix {

// InstallDir with a trailing backslash; empty when no Program Files folder is known.
Text GetInstallDir();
// DefaultsDir: InstallDir + "default\".
Text GetDefaultsDir();
// ProductFolder: a folder name, "corvaprinter50" unless configure.ini says otherwise.
Text GetProductFolder();
// The three above, and each printer's ConfigDir, are looked up once per process; whatever
// installs, moves or configures the product within the process (a test) makes them be
// looked up again with this.
void ForgetInstallFolder();
// Full path of `fileName` (only its last component counts) in the printer's ConfigDir;
// empty when the printer name is unsafe (see below) or no folder could be found or made.
Text GetConfigFilePath(const Text& printer, const Text& fileName);
// Full path of a file directly in the per-user product folder (created when missing).
Text GetToolIniPath(const Text& fileName);
// The same path, creating nothing (for reads); empty when no application-data folder is known.
Text FindToolIniPath(const Text& fileName);

// A printer name never leads outside the product folder: one with a ".." component, or
// one that is empty, is refused. "\\server\printer" becomes nested folders.
bool IsSafePrinterFolderName(const Text& printer);

// -1: no such file; 0: not read-only; 1: read-only and kept so by readonly.ini beside it;
// otherwise the attribute is cleared and 2 (success) or 3 (failure) is returned.
int ReleaseReadOnly(const Text& file);
// Copies a missing settings file from DefaultsDir and makes it writable.
void RestoreDefaultIni(const Text& file);

}  // namespace qarix
