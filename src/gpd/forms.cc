#include "gpd/forms.h"

#include <optional>

#include "base/text.h"

namespace qarix::gpd {

namespace {

std::optional<platform::Form> FindForm(const std::vector<platform::Form>& forms,
                                       const Text& name) {
  for (const platform::Form& form : forms) {
    if (EqualsNoCase(form.name, name)) return form;
  }
  return std::nullopt;
}

// Whether the form is there (or gone) as wanted: the list taken before the changes tells
// when it already was; else the spooler is asked again.
bool FormPresenceIs(const std::vector<platform::Form>& before, const Text& name, bool wanted) {
  if (FindForm(before, name).has_value() == wanted) return true;
  return FindForm(platform::EnumerateUserForms(), name).has_value() == wanted;
}

// What a change did, so that it can be undone: a form added, or the form deleted.
struct Done {
  bool added;
  platform::Form form;
};

// The spooler says no both to a form that exists and to one it refuses; which it was shows
// in its list of forms.
bool Apply(const Text& printer, const std::vector<platform::Form>& before,
           const FormChange& change, std::vector<Done>& done) {
  const Text& name = change.form.name;
  if (change.add) {
    if (platform::AddPrinterForm(printer, change.form)) {
      done.push_back({true, change.form});
      return true;
    }
    return FormPresenceIs(before, name, true);
  }
  if (platform::DeletePrinterForm(printer, name)) {
    if (const auto old = FindForm(before, name)) done.push_back({false, *old});
    return true;
  }
  return FormPresenceIs(before, name, false);
}

void Undo(const Text& printer, const std::vector<Done>& done) {
  for (auto it = done.rbegin(); it != done.rend(); ++it) {
    if (it->added)
      platform::DeletePrinterForm(printer, it->form.name);
    else
      platform::AddPrinterForm(printer, it->form);
  }
}

}  // namespace

bool ApplyFormChanges(const Text& printer, const std::vector<FormChange>& changes) {
  if (printer.empty()) return true;
  const std::vector<platform::Form> before = platform::EnumerateUserForms();
  std::vector<Done> done;
  for (const FormChange& change : changes) {
    platform::ClearLastFailure();
    if (Apply(printer, before, change, done)) continue;
    // The spooler's own reason, when it gave one, says more than that it refused.
    const auto refusal = platform::LastFailure().value_or(platform::Failure{
        change.add ? u"add form" : u"delete form", change.form.name, u"the spooler refused"});
    Undo(printer, done);
    platform::RecordFailure(refusal.operation, refusal.object, refusal.reason);
    return false;
  }
  return true;
}

}  // namespace qarix::gpd
