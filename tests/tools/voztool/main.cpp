/*
 * Runs one subcommand per call: static Registrar objects fill the command table before main
 * starts, main looks up the first argument there, installs a prompter that asks nobody, and
 * returns the command's own result as the exit code.
 */
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "model/FilePaths.h"
#include "model/Prompter.h"
#include "tests/tools/voztool/Voztool.h"

namespace voztool {

namespace {

struct Entry {
    const char* usage;
    Run run;
};

std::map<std::string, Entry>& Commands() {
    // Local to the function, so the map exists as soon as the first Registrar in whichever source
    // file needs it.
    static std::map<std::string, Entry> commands;
    return commands;
}

// Answers every box with its default button and shows its text on standard error.
class StderrPrompter : public zeb::Prompter {
public:
    zeb::BoxAnswer Show(const zeb::BoxRequest& r) override {
        std::fprintf(stderr, "[%s] %s\n", r.Title.c_str(), r.Text.c_str());
        return zeb::DefaultAnswer(r);
    }
    void Beep() override {}
};

int Usage() {
    std::fprintf(stderr, "usage: voztool COMMAND ARGS...\ncommands:\n");
    for (const auto& [name, e] : Commands()) std::fprintf(stderr, "  voztool %s\n", e.usage);
    return 2;
}

}  // namespace

Registrar::Registrar(const char* name, const char* usage, Run run) { Commands()[name] = Entry{usage, run}; }

}  // namespace voztool

int main(int argc, char** argv) {
    zeb::IgnoreFileSizeSignal();
    if (argc < 2) return voztool::Usage();
    const auto it = voztool::Commands().find(argv[1]);
    if (it == voztool::Commands().end()) return voztool::Usage();
    voztool::StderrPrompter prompter;
    zeb::SetPrompter(&prompter);
    voztool::Args args(argv + 2, argv + argc);
    const int rc = it->second.run(args);
    // The prompter lives on this stack frame, so its pointer is withdrawn before the object goes.
    zeb::SetPrompter(nullptr);
    return rc;
}
