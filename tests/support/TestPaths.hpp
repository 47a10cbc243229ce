#pragma once
#include <filesystem>
#include <string>
#include <vector>

// Where the tests find the built programs, their fixtures and a scratch folder.
namespace testing_support {

std::filesystem::path thanecraftExe();
std::filesystem::path devserverExe(); // empty when the local game server is not built
std::filesystem::path testsDir();     // the tests/ source folder (fixtures live below it)
std::filesystem::path buildDir();
// build/<preset>/shots/, made when first asked for: pictures the tests leave for a person to look at.
const std::filesystem::path& shotsDir();

// A fresh, empty folder unique to the calling test; removed when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Runs a command line (no shell), waits, returns its exit status; stdout/stderr go to the files.
int runProcess(const std::vector<std::string>& argv, const std::filesystem::path& outFile = {},
               const std::filesystem::path& errFile = {});

// Runs the built game with `args`, waits, returns its exit status; its output goes to
// stdout.txt and stderr.txt in `dir`.
int runThanecraft(const std::vector<std::string>& args, const std::filesystem::path& dir);

// What a file holds, as it stands; empty when it cannot be read.
std::string readFile(const std::filesystem::path& file);

} // namespace testing_support
