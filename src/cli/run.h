// The state of one run of the tool, handed to every keyword handler.
#pragma once

#include "platform/platform.h"

namespace qarix {

struct PrinterSettings;

struct Run {
  Text printer;                          // the printer this run works on
  bool quiet = false;                    // -silent
  PrinterSettings* settings = nullptr;   // loaded before any handler runs
  bool secret = false;                   // the line may hold a password: never shown whole
};

// A keyword's value handler. `index` is N - 1 for a template row matched with N, the
// row's position otherwise. Returns false when the change could not be stored (a file
// could not be written, the value was refused, the spooler said no); the caller then
// reports the keyword as failed. Record handlers only change run.settings and return true.
using KeywordHandler = bool (*)(Run& run, int index, const Text& value);

}  // namespace qarix
