#pragma once
// The program's version: major, minor and revision numbers. Release builds number their revisions from
// 100 (revision 103 is release 3); a revision below 100 is a beta.

#include <string>

namespace zeb {

struct ProgramVersion {
    int Major = 0;
    int Minor = 0;
    int Revision = 0;
};

// The version of this build.
ProgramVersion CurrentProgramVersion();

// The status bar's version text: the word "Version" (text 6), a blank, major "." minor, then "/" and the
// revision minus 100, or " Beta " and the revision below 100. 3, 10, 105 give "Version 3.10/5".
std::string VersionText(const ProgramVersion& v);
// The About box's version: major "." minor "/" revision modulo 100. 3, 10, 105 give "3.10/5".
std::string AboutVersionText(const ProgramVersion& v);

}  // namespace zeb
