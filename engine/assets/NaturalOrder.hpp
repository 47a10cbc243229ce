#pragma once
#include <algorithm>
#include <string>
#include <vector>

namespace engine {

// Compares names with runs of digits read as numbers: "x_2" < "x_10" < "y_1".
struct NaturalOrder {
    bool operator()(const std::string& a, const std::string& b) const { return less(a, b); }
    static bool less(const std::string& a, const std::string& b);

    // The keys of a map by name that begin with `prefix`, in this order.
    template <class Map>
    static std::vector<std::string> keysWithPrefix(const Map& map, const std::string& prefix) {
        std::vector<std::string> names;
        for (auto it = map.lower_bound(prefix); it != map.end() && it->first.rfind(prefix, 0) == 0; ++it)
            names.push_back(it->first);
        std::sort(names.begin(), names.end(), NaturalOrder());
        return names;
    }
};

} // namespace engine
