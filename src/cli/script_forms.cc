/*
 * Recognises the -get, -export and -import command forms and sends each to its runner. The
 * arguments are expected as printer, form word, operand, then the form's own switches.
 * RunScriptForm checks that shape first, then the switches, then that the printer is a usable
 * product printer, and only then dispatches; any refusal prints a message and returns 1.
 * IsScriptForm lets a caller pick this path when a form word appears anywhere in the arguments.
 */
#include "cli/script_forms.h"

#include <optional>

#include "base/text.h"
#include "cli/export_command.h"
#include "cli/failure_report.h"
#include "cli/get_command.h"
#include "cli/import_command.h"
#include "cli/setting_values.h"
#include "cli/usage.h"
#include "spooler/printer_identity.h"

namespace qarix {

namespace {

enum class Form { Get, Export, Import };

struct FormWord {
  const char16_t* word;
  Form form;
};
constexpr FormWord kForms[] = {{u"-get", Form::Get}, {u"-export", Form::Export},
                               {u"-import", Form::Import}};

// Form words match without regard to case, so "-GET" is taken as -get.
std::optional<Form> FormOf(const Text& arg) {
  for (const FormWord& f : kForms)
    if (EqualsNoCase(arg, f.word)) return f.form;
  return std::nullopt;
}

// The switches each form takes after its operand, each at most once.
struct Switches {
  bool json = false;
  bool check = false;
  bool silent = false;
};

// Returns false for any switch the form does not take, or for one given twice. For example,
// "-check -check" fails on the second, and -json is accepted only by -export. -get takes no
// switches at all.
bool TakeSwitches(Form form, const std::vector<Text>& rest, Switches& s) {
  for (const Text& arg : rest) {
    bool* flag = nullptr;
    if (form == Form::Export && EqualsNoCase(arg, u"-json")) flag = &s.json;
    if (form == Form::Import && EqualsNoCase(arg, u"-check")) flag = &s.check;
    if (form == Form::Import && EqualsNoCase(arg, u"-silent")) flag = &s.silent;
    if (!flag || *flag) return false;
    *flag = true;
  }
  return true;
}

}  // namespace

bool IsScriptForm(const std::vector<Text>& args) {
  for (const Text& arg : args)
    if (FormOf(arg)) return true;
  return false;
}

int RunScriptForm(const std::vector<Text>& args) {
  // With fewer than three arguments there is no form, and the usage text is printed.
  const auto form = args.size() >= 3 ? FormOf(args[1]) : std::nullopt;
  Switches switches;
  // Refuses an empty printer, and a form word standing as the printer or as the operand, as in "P
  // -get -export".
  if (!form || args[0].empty() || FormOf(args[0]) || FormOf(args[2]) ||
      !TakeSwitches(*form, {args.begin() + 3, args.end()}, switches)) {
    PrintScriptUsage();
    return 1;
  }
  const Text& printer = args[0];
  // No fallback to the most recently used printer: a typo must never configure another one.
  if (!IsUsableProductPrinter(printer)) {
    PrintError(u"Printer name invalid");
    return 1;
  }
  // Switches not taken by a form were already refused, so each runner receives only its own.
  switch (*form) {
    case Form::Get:
      return RunGet(printer, args[2]);
    case Form::Export:
      return RunExport(printer, args[2], switches.json);
    case Form::Import:
      return RunImport(printer, args[2], switches.check, switches.silent);
  }
  return 1;
}

}  // namespace qarix
