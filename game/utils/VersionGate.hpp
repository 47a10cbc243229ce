#pragma once
#include <array>
#include <optional>
#include <string>

namespace game {

// The app's version against the minimum the server asks for. Versions are three dot-separated
// whole numbers (major.minor.patch), compared number by number.
class VersionGate {
public:
    // False only when both versions have that form and the app's is lower.
    static bool passes(const std::string& appVersion, const std::string& minimumVersion);
    // The three numbers, or nothing when the text does not have that form.
    static std::optional<std::array<unsigned long, 3>> parse(const std::string& version);
};

} // namespace game
