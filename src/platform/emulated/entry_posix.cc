// The program's entry point off Windows: arguments arrive as UTF-8.
#include <vector>

#include "platform/platform.h"
#include "platform/unicode.h"

int main(int argc, char** argv) {
  std::vector<qarix::Text> args;
  for (int i = 1; i < argc; ++i) args.push_back(qarix::Utf8ToUtf16(argv[i]));
  // Console output is written unbuffered by the platform layer, so nothing is left to flush.
  return ProgramMain(args);
}
