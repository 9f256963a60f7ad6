// The folder that holds the whole emulated machine, and the login name it runs under.
#pragma once

#include <string>

namespace qarix::emulated {

// QARIXCFG_ROOT, else ${XDG_DATA_HOME:-$HOME/.local/share}/qarixcfg/machine. The folder
// and the machine's standard folders are created the first time a process asks.
const std::string& MachineRoot();

// USER, else "user": the U of C:\users\U.
const std::string& LoginName();

// A file of the machine's own bookkeeping (registry, spooler, system version), under
// <root>/<name>; its folder exists once MachineRoot() has run.
std::string MachineStoreFile(const char* name);

}  // namespace qarix::emulated
