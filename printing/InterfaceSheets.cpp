// The interface sheets of the printed report.
#include "model/Installation.h"
#include "printing/Report.h"

namespace zeb {

bool Report::PrintInterfaceSheets() { return true; }

void Report::PrintInterfaceSheet(int) {}

}  // namespace zeb
