#include "gpd/forms.h"

namespace qarix::gpd {

void ApplyFormChanges(const Text& printer, const std::vector<FormChange>& changes) {
  if (printer.empty()) return;
  for (const FormChange& change : changes) {
    if (change.add)
      platform::AddPrinterForm(printer, change.form);
    else
      platform::DeletePrinterForm(printer, change.form.name);
  }
}

}  // namespace qarix::gpd
