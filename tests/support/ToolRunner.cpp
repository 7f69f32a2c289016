/*
 * Runs a shell command through a pipe, reads its output to the end before collecting the exit
 * code, and splits text into lines.
 */
#include "tests/support/ToolRunner.h"

#include <sys/wait.h>

#include <cstdio>
#include <sstream>

namespace zeb::testing {

ToolRun RunTool(const std::string& program, const std::string& args, const std::string& errRedirect,
                const std::string& env) {
    std::string command;
    if (!env.empty()) command = env + " ";
    command += program + " " + args + " " + errRedirect;
    ToolRun r{-1, {}};
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) return r;
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    const int status = ::pclose(p);
    // A shell ended by a signal gives -1; one that cannot find the program exits normally, with
    // 127.
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

}  // namespace zeb::testing
