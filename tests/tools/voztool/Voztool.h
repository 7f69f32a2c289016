#pragma once
// voztool: the project's test-only command line. Each subcommand lives in its own source file and
// registers itself with VOZTOOL_COMMAND, so adding one touches no shared file.
//
// Conventions: every box a core procedure shows is answered non-interactively (its text goes to standard
// error, its default button is taken); a subcommand returns 0 on success and non-zero on any failure, and
// writes nothing on failure.

#include <string>
#include <vector>

namespace voztool {

using Args = std::vector<std::string>;  // the arguments after the subcommand name
using Run = int (*)(const Args& args);

struct Registrar {
    Registrar(const char* name, const char* usage, Run run);
};

}  // namespace voztool

#define VOZTOOL_CONCAT2(a, b) a##b
#define VOZTOOL_CONCAT(a, b) VOZTOOL_CONCAT2(a, b)
// VOZTOOL_COMMAND(dump, "dump FILE", RunDump);
#define VOZTOOL_COMMAND(name, usage, fn) \
    static ::voztool::Registrar VOZTOOL_CONCAT(voztoolRegistrar_, name)(#name, usage, fn)
