#include "model/Strings.h"

// Interim: the table itself is being filled in; until then every lookup gives an empty text.

namespace zeb {

namespace {
int currentOffset = 0;
}

bool IsValidLanguageOffset(int offset) {
    switch (offset) {
        case 0: case 5000: case 10000: case 20000: case 30000: case 40000: case 50000: case 60000:
            return true;
        default:
            return false;
    }
}

int LanguageOffset() { return currentOffset; }

void SetLanguageOffset(int offset) {
    if (IsValidLanguageOffset(offset)) currentOffset = offset;
}

std::string GetText(int) { return {}; }

}  // namespace zeb
