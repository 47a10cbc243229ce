#pragma once
#include <filesystem>
#include <string>
#include <vector>

// The ids the game needs from its built assets: the list in assets/required-ids.txt plus the
// string literals that the code passes to the asset and sound calls.
struct RequiredId {
    std::string kind; // texture, main, grid, frames, sound, embedded, external
    std::string id;
    std::vector<double> numbers; // grid: x, y, width, height in points
    std::string where;           // file:line, for reports
};

class RequiredIds {
public:
    // Reads a list file; bad lines are kept in errors().
    void readList(const std::filesystem::path& file);
    // Scans C++ sources below a folder for ids passed as a whole string literal to the asset and
    // sound calls (getImage("coin"), playSound("clickSnd")); ids built at run time are not seen.
    void scanSources(const std::filesystem::path& dir);

    const std::vector<RequiredId>& ids() const { return ids_; }
    const std::vector<std::string>& errors() const { return errors_; }

private:
    std::vector<RequiredId> ids_;
    std::vector<std::string> errors_;
};

// Ids that may be missing for now (one id a line), from assets/pending-ids.txt.
std::vector<std::string> readPendingIds(const std::filesystem::path& file);
