/*
 * Writes one text as a single line, adding the newline itself.
 */
#include "cli/print_line.h"

namespace qarix {

void PrintLine(TextView text) {
  Text line(text);
  line.push_back(u'\n');
  platform::WriteStdout(line);
}

}  // namespace qarix
