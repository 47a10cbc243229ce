/*
 * Gives the tests their paths, scratch folders and a way to run programs. The program and folder
 * paths are fixed at build time through THANE_ macros. runThanecraft goes through runProcess,
 * which forks, redirects the output in the child and waits for it to end.
 */
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace testing_support {

fs::path thanecraftExe() { return THANE_EXE; }

fs::path devserverExe() {
#ifdef THANE_DEVSERVER
    return THANE_DEVSERVER;
#else
    return {};
#endif
}

fs::path testsDir() { return THANE_TESTS_DIR; }
fs::path buildDir() { return THANE_BUILD_DIR; }

const fs::path& shotsDir() {
    // The static initializer makes the folder on the first call only.
    static const fs::path folder = [] {
        fs::path f = buildDir() / "shots";
        fs::create_directories(f);
        return f;
    }();
    return folder;
}

TempDir::TempDir() {
    std::string name = "thane-test";
    // Outside a running test there is no test info, and the plain name is kept.
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
        name += std::string("-") + info->test_suite_name() + "-" + info->name();
    // Names of parameterized tests contain slashes, which would turn into nested folders:
    // "Sizes/0" becomes "Sizes_0".
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') c = '_';
    std::random_device rd;
    path_ = fs::temp_directory_path() / (name + "-" + std::to_string(rd()));
    fs::create_directories(path_);
}

TempDir::~TempDir() {
    // The error code overload reports a failed removal instead of throwing, which in a destructor
    // would end the program.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

int runProcess(const std::vector<std::string>& argv, const fs::path& outFile, const fs::path& errFile) {
    pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        auto redirect = [](const fs::path& file, int fd) {
            // Without a file, the child keeps writing to the stream it inherited.
            if (file.empty()) return;
            int out = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (out >= 0) {
                dup2(out, fd);
                close(out);
            }
        };
        redirect(outFile, 1);
        redirect(errFile, 2);
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        // Reached only when execv fails. _exit skips the exit handlers and buffered output copied
        // from the parent.
        _exit(127);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return -1;
    // A child ended by a signal gives 128 plus its number, so SIGKILL (9) gives 137; -1 means that
    // the fork or the wait failed.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int runThanecraft(const std::vector<std::string>& args, const fs::path& dir) {
    std::vector<std::string> argv{thanecraftExe().string()};
    argv.insert(argv.end(), args.begin(), args.end());
    return runProcess(argv, dir / "stdout.txt", dir / "stderr.txt");
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace testing_support
