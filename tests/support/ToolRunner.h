// Runs a command-line program from a test and captures what it prints and how it ended.
#pragma once

#include <string>
#include <vector>

namespace zeb::testing {

struct ToolRun {
    int status;       // exit code; -1 when the program could not be started or did not exit normally
    std::string out;  // everything written to standard output
};

// Runs `env program args errRedirect` through the shell. `errRedirect` says where standard error goes
// ("2>/dev/null", "2>FILE", "2>&1" to read it with the output); `env` sets variables for the program only
// ("NAME='value'", or empty).
ToolRun RunTool(const std::string& program, const std::string& args, const std::string& errRedirect = "2>/dev/null",
                const std::string& env = "");

// The text split at line ends, without the line ends.
std::vector<std::string> Lines(const std::string& text);

}  // namespace zeb::testing
