// The forms for scripts: -get, -export and -import. They are told by whole arguments, before
// the line is joined, and take the arguments as the shell gave them.
#pragma once

#include <vector>

#include "platform/platform.h"

namespace qarix {

// True when an argument is -get, -export or -import (case ignored).
bool IsScriptForm(const std::vector<Text>& args);

// Runs the form; returns the exit code.
int RunScriptForm(const std::vector<Text>& args);

}  // namespace qarix
