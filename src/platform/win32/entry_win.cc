// The programs' entry point on Windows: the wide command line, without the program name.
#include <vector>

#include "platform/win32/win.h"

int wmain(int argc, wchar_t** argv) {
  std::vector<qarix::Text> args;
  try {
    for (int i = 1; i < argc; ++i) args.push_back(qarix::win::FromW(argv[i]));
    return ProgramMain(args);
  } catch (...) {
    // Nothing escapes the tool's own code; a failed allocation here ends the run as
    // a failure rather than as an unhandled exception.
    return 2;
  }
}
