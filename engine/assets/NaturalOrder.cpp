/*
 * Compares strings so that runs of digits order by value and everything else by byte.
 */
#include "engine/assets/NaturalOrder.hpp"

#include <cctype>

namespace engine {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

bool NaturalOrder::less(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            size_t si = i, sj = j;
            while (si < a.size() && a[si] == '0') ++si;
            while (sj < b.size() && b[sj] == '0') ++sj;
            size_t ei = si, ej = sj;
            while (ei < a.size() && isDigit(a[ei])) ++ei;
            while (ej < b.size() && isDigit(b[ej])) ++ej;
            // Without leading zeros the longer run is the larger number, so digits are never
            // converted and cannot overflow.
            size_t li = ei - si, lj = ej - sj;
            if (li != lj) return li < lj;
            for (size_t k = 0; k < li; ++k)
                if (a[si + k] != b[sj + k]) return a[si + k] < b[sj + k];
            // Equal values: fewer leading zeros first, so the order stays strict.
            if (ei - i != ej - j) return ei - i < ej - j;
            i = ei;
            j = ej;
            continue;
        }
        // Unsigned, so bytes above 127 sort after ASCII even where char is signed.
        if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
        ++i;
        ++j;
    }
    // One string has run out: a prefix comes first, and equal strings give false.
    return a.size() - i < b.size() - j;
}

} // namespace engine
