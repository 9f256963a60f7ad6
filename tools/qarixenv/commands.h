// The commands of qarixenv. Each gets its arguments after the command name and returns the
// exit code: 0 done, 1 failed (a message on standard error), 2 wrong usage.
#pragma once

#include <vector>

#include "platform/platform.h"

namespace qarixenv {

using Args = std::vector<qarix::Text>;

int AddPrinter(const Args& args);
int RemovePrinter(const Args& args);
int Printers(const Args& args);
int Default(const Args& args);
int DevMode(const Args& args);
int Forms(const Args& args);
int InstallProduct(const Args& args);
int UninstallProduct(const Args& args);
int SetOs(const Args& args);
int Path(const Args& args);
int Folder(const Args& args);

// Output helpers shared by the commands.
void Line(const qarix::Text& text);                      // text + "\n" on standard output
int Fail(const qarix::Text& message);                    // message on standard error; 1
int Usage();                                             // the usage on standard error; 2

// Creates every missing folder of a Windows path (the path itself included).
bool CreateFolders(const qarix::Text& path);

}  // namespace qarixenv
