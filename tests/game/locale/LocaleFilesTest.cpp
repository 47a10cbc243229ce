// The localisation files of the local game server hold every text the code asks for.
#include "game/controllers/LocaleController.hpp"
#include "tests/support/TestPaths.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace fs = std::filesystem;
using game::LocaleController;

namespace {

fs::path defaultFixtures() {
    return testing_support::testsDir() / "fixtures/server/default";
}

// where holds path and line number, so a failed check names the place that uses the id.
struct TextId {
    std::string id;
    std::string where;
};

// Ids the code names as whole literals: every "LOC_..." literal, and the literal argument of
// getString. A literal that ends a family ("LOC_Error_", "LOC_Category") counts when some id
// continues it.
// The whole string literals of a line that follow `before` and begin with `begins`.
std::vector<std::string> literals(const std::string& line, const std::string& before,
                                  const std::string& begins) {
    // For the line getString("OK") with before as getString( and begins empty, the match is at 0,
    // start is 0 + 10 + 1 = 11 and the closing quote is at 13, which gives OK.
    std::vector<std::string> found;
    std::string pattern = before + "\"" + begins;
    for (std::size_t at = line.find(pattern); at != std::string::npos; at = line.find(pattern, at + 1)) {
        std::size_t start = at + before.size() + 1;
        std::size_t end = line.find('"', start);
        if (end == std::string::npos) break;
        std::string literal = line.substr(start, end - start);
        // The closing quote is found without regard to escapes, so a literal with a backslash may
        // have been cut short and is left out.
        if (literal.find('\\') == std::string::npos) found.push_back(literal);
    }
    return found;
}

// Reads one line at a time, so a literal counts as an argument only when it stands on the same
// line as its getString(.
std::vector<TextId> idsInSources() {
    std::vector<TextId> ids;
    fs::path root = testing_support::testsDir().parent_path();
    for (const char* dir : {"game", "app"}) {
        if (!fs::is_directory(root / dir)) continue;
        for (const auto& f : fs::recursive_directory_iterator(root / dir)) {
            if (f.path().extension() != ".cpp" && f.path().extension() != ".hpp") continue;
            std::ifstream in(f.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n) {
                std::string where = fs::relative(f.path(), root).string() + ":" + std::to_string(n);
                for (const std::string& id : literals(line, "", "LOC_")) ids.push_back({id, where});
                // An "LOC_" literal inside getString is found by both searches; being listed twice
                // merely repeats a check.
                for (const std::string& id : literals(line, "getString(", "")) ids.push_back({id, where});
            }
        }
    }
    return ids;
}

bool covers(const LocaleController::Table& table, const std::string& id) {
    if (table.count(id)) return true;
    // Lets the start of a family pass: "LOC_Category" is covered by a longer key that begins with
    // it. Equal keys were dealt with above.
    for (const auto& [key, entry] : table)
        if (key.size() > id.size() && key.compare(0, id.size(), id) == 0) return true;
    return false;
}

class LocaleFilesTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        auto parsed = LocaleController::parse(
            testing_support::readFile(defaultFixtures() / "static/locale" / (GetParam() + ".xml")));
        ASSERT_TRUE(parsed.entries) << parsed.error;
        // front() is evaluated only when the expectation fails, and then the list has at least one
        // element.
        EXPECT_TRUE(parsed.duplicates.empty()) << parsed.duplicates.front();
        table = *parsed.entries;
    }
    LocaleController::Table table;
};

TEST_P(LocaleFilesTest, HoldsEveryIdTheCodeNames) {
    for (const TextId& t : idsInSources()) {
        // Every key beginning with "LOC_" would cover this prefix, so checking it here would prove
        // nothing.
        if (t.id == "LOC_") continue; // "LOC_" + a country code: checked below
        EXPECT_TRUE(covers(table, t.id)) << t.id << " (" << t.where << ")";
    }
}

TEST_P(LocaleFilesTest, NamesEveryConfiguredLanguage) {
    std::ifstream in(defaultFixtures() / "server.json");
    nlohmann::json fixtures = nlohmann::json::parse(in);
    std::vector<std::string> languages;
    for (const auto& action : fixtures["http"])
        if (action["path"] == "server/config") languages = action["reply"]["data"]["languages"];
    // If the configuration were not found, the list would be empty and the loop below would pass
    // without checking anything.
    ASSERT_GE(languages.size(), 2u);
    for (const std::string& code : languages) {
        // For "de" this asks for the ids "de" and "LOC_de" and the file de.xml. Each language file
        // must name all configured languages, not just its own.
        EXPECT_TRUE(table.count(code)) << code;
        EXPECT_TRUE(table.count("LOC_" + code)) << code;
        EXPECT_TRUE(fs::exists(defaultFixtures() / "static/locale" / (code + ".xml"))) << code;
    }
}

TEST_P(LocaleFilesTest, HasTheSameIdsAsTheEnglishFile) {
    auto english =
        LocaleController::parse(testing_support::readFile(defaultFixtures() / "static/locale/en.xml"));
    ASSERT_TRUE(english.entries);
    std::set<std::string> a, b;
    for (const auto& [id, e] : table) a.insert(id);
    for (const auto& [id, e] : *english.entries) b.insert(id);
    // Comparing sets fails on a missing id as well as on an extra one. For "en" the file is
    // compared with itself.
    EXPECT_EQ(a, b);
}

// The codes are written out here, so the file of a further language is tested only once its code
// is added.
INSTANTIATE_TEST_SUITE_P(Languages, LocaleFilesTest, ::testing::Values("en", "de"));

} // namespace
