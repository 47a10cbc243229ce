/*
 * Supplies what layouts share: items keep their own width by default, bad settings become 0, and
 * changed() announces a new setting with CHANGE.
 */
#include "engine/kit/Layout.hpp"
#include "engine/core/ErrorReport.hpp"
#include "engine/kit/KitEvent.hpp"

#include <cmath>
#include <string>

namespace engine {

double Layout::itemWidth(const VirtualLayoutContext&) const {
    return NAN;
}

void Layout::changed() {
    dispatchEventWith(KitEvent::CHANGE);
}

double Layout::checked(double v, const char* what) {
    if (std::isfinite(v) && v >= 0) return v;
    reportError("Layout", std::string(what) + " must be a finite number of 0 or more; using 0");
    return 0;
}

} // namespace engine
