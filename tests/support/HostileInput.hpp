#pragma once
#include <cstddef>
#include <string>

namespace testing_support {

// `depth` arrays, one inside the other, around `inside`: "[[[1]]]". Two bytes a level, so
// 100,000 levels are 200 KB; the JSON reader refuses them after its bound, so they cost little.
inline std::string nestedArrays(std::size_t depth, const std::string& inside = "1") {
    std::string text(depth, '[');
    text += inside;
    text.append(depth, ']');
    return text;
}

} // namespace testing_support
