/*
 * Builds the program's one state object on the first call and returns that same object afterwards.
 */
#include "shell/ProgramData.h"

namespace zeb {

ProgramData& Program() {
    static ProgramData data;
    return data;
}

}  // namespace zeb
