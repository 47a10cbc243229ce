#pragma once
#include <string>

namespace engine {

// Compares names with runs of digits read as numbers: "x_2" < "x_10" < "y_1".
struct NaturalOrder {
    bool operator()(const std::string& a, const std::string& b) const { return less(a, b); }
    static bool less(const std::string& a, const std::string& b);
};

} // namespace engine
