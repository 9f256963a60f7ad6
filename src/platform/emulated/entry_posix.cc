// The program's entry point off Windows: arguments arrive as UTF-8.
#include <cstdio>
#include <vector>

#include "platform/platform.h"
#include "platform/unicode.h"

int main(int argc, char** argv) {
  std::vector<qarix::Text> args;
  for (int i = 1; i < argc; ++i) args.push_back(qarix::Utf8ToUtf16(argv[i]));
  const int code = ProgramMain(args);
  // The console service writes unbuffered; anything that went through stdio is flushed
  // here so that no output is lost when the exit code is returned.
  std::fflush(nullptr);
  return code;
}
