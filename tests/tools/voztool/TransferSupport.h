#pragma once
// What the transfer subcommands share: the modem options as the transfer dialog takes them from the
// installation, and the printed result ("0", or the code and its text).

#include "link/Transfer.h"
#include "model/Installation.h"

namespace voztool {

zeb::ModemOptions ModemFrom(const zeb::ModemSettingsRec& m);
// Prints the outcome of a driver call on link; returns the subcommand's exit code.
int Report(int result, const zeb::TransferLink& link);

}  // namespace voztool
