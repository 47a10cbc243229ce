#include "engine/core/Owner.hpp"

namespace engine {

// Owners made from an object that was already gone share one key that no live owner has.
const void* Owner::deadKey() {
    static const char key = 0;
    return &key;
}

} // namespace engine
