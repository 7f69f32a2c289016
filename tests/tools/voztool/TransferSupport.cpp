#include "tests/tools/voztool/TransferSupport.h"

#include <cstdio>

#include "model/Strings.h"

namespace voztool {

zeb::ModemOptions ModemFrom(const zeb::ModemSettingsRec& m) {
    zeb::ModemOptions o;
    o.UseModem = m.UseModem != 0;
    o.CallBack = !m.CallBackNumber.IsBlank();
    o.InitString = m.ModemType == 0 ? "AT&F%C0" : m.ModemType == 1 ? "ATZ0" : m.InitString.TrimmedString();
    o.PhoneNumber = m.PhoneNumber.TrimmedString();
    return o;
}

int Report(int result, const zeb::TransferLink& link) {
    // A failed run never reads as the success code, even when no attempt set a code of its own.
    int code = result == 0 ? 0 : link.LastCode();
    if (result != 0 && code == 0) code = zeb::CommProblem;
    if (code == 0)
        std::printf("0\n");
    else
        std::printf("%d %s\n", code, zeb::GetText(code).c_str());
    std::fflush(stdout);
    return result == 0 ? 0 : 1;
}

}  // namespace voztool
