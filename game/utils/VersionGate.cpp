/*
 * Parses two version texts into number triples and compares them. If either cannot be parsed, the
 * gate lets the app through.
 */
#include "game/utils/VersionGate.hpp"

#include <cctype>

namespace game {

std::optional<std::array<unsigned long, 3>> VersionGate::parse(const std::string& version) {
    std::array<unsigned long, 3> parts{};
    std::size_t pos = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        if (i > 0) {
            // Each later number needs its dot, so "1.2" fails here.
            if (pos >= version.size() || version[pos] != '.') return std::nullopt;
            ++pos;
        }
        std::size_t start = pos;
        unsigned long value = 0;
        while (pos < version.size() && std::isdigit(static_cast<unsigned char>(version[pos]))) {
            // Nine digits stay below 1,000,000,000, which fits even a 32-bit unsigned long.
            if (pos - start >= 9) return std::nullopt; // more digits than any version needs
            value = value * 10 + static_cast<unsigned long>(version[pos] - '0');
            ++pos;
        }
        // An empty number, as in "1..2", is refused.
        if (pos == start) return std::nullopt;
        parts[i] = value;
    }
    if (pos != version.size()) return std::nullopt;
    return parts;
}

bool VersionGate::passes(const std::string& appVersion, const std::string& minimumVersion) {
    auto app = parse(appVersion);
    auto minimum = parse(minimumVersion);
    if (!app || !minimum) return true;
    // Arrays compare from the first element on, so 1.10.0 passes a minimum of 1.9.5.
    return !(*app < *minimum);
}

} // namespace game
