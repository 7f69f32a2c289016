#pragma once
// Installations and files for tests of the configuration file and of everything that loads one.
// Fixtures are built by our own code from the record tables; no file from elsewhere is used.

#include <cstdint>
#include <string>
#include <vector>

#include "model/Installation.h"

namespace zeb::testing {

// An application state as the configuration program has it at start (English, 9600 baud).
AppStateRec TestAppState();

// A new installation of a model: reset, then the model selected (what File New makes).
Installation MakeEmptyInstallation(std::uint8_t model, const AppStateRec& app = TestAppState());

// An installation of a model whose every record, in every array and beyond the used part, holds values
// derived from its section and index: names "S<section>#<index>", numbers spread over the whole range,
// Integers and Longs negative as well as positive. Keys on interfaces 6 and up refer to every sensor and
// audio zone of the model, so that none is purged on load. Built-in elements are as the model makes them.
Installation MakeRichInstallation(std::uint8_t model, const AppStateRec& app = TestAppState());

// The first field in which a and b differ ("Sensors[3]", "ModelLimits", ...), or "" when they are equal.
// Compares every record of every array (used part or not), the single records and the model.
std::string InstallationDifference(const Installation& a, const Installation& b);

// Whole-file helpers.
std::vector<std::uint8_t> ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

// A fresh empty folder for one test, removed by the destructor.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& tag);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::string Path(const std::string& name) const { return path_ + "/" + name; }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace zeb::testing
