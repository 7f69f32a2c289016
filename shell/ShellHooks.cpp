/*
 * Holds the program's one hook table, empty until it is filled.
 */
#include "shell/ShellHooks.h"

namespace zeb {

ShellHooks& Hooks() {
    static ShellHooks hooks;
    return hooks;
}

QString NotAvailableText() { return QStringLiteral("Not available in this version."); }

}  // namespace zeb
