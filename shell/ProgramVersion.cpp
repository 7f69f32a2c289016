/*
 * Turns three build-time numbers, each 0 when the build does not define it, into a version record
 * and two display texts.
 */
#include "shell/ProgramVersion.h"

#include "model/Strings.h"

#ifndef ZEB_VERSION_MAJOR
#define ZEB_VERSION_MAJOR 0
#endif
#ifndef ZEB_VERSION_MINOR
#define ZEB_VERSION_MINOR 0
#endif
#ifndef ZEB_VERSION_PATCH
#define ZEB_VERSION_PATCH 0
#endif

namespace zeb {

// Patch 3 becomes revision 103, which VersionText shows as "/3".
ProgramVersion CurrentProgramVersion() { return {ZEB_VERSION_MAJOR, ZEB_VERSION_MINOR, 100 + ZEB_VERSION_PATCH}; }

std::string VersionText(const ProgramVersion& v) {
    std::string text = GetText(6) + " " + std::to_string(v.Major) + "." + std::to_string(v.Minor);
    if (v.Revision < 100) text += " Beta " + std::to_string(v.Revision);
    else text += "/" + std::to_string(v.Revision - 100);
    return text;
}

// The modulo drops the beta distinction: revisions 5 and 105 both end in "/5".
std::string AboutVersionText(const ProgramVersion& v) {
    return std::to_string(v.Major) + "." + std::to_string(v.Minor) + "/" + std::to_string(v.Revision % 100);
}

}  // namespace zeb
