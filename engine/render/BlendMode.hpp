#pragma once
#include <string>

namespace engine {

// How a display object's colours combine with what lies below.
enum class BlendMode {
    Auto,      // the parent's mode (normal at the root)
    Normal,    // alpha blending
    None,      // opaque: replaces what lies below
    Add,       // adds its colour
    Multiply,  // multiplies what lies below by its colour
    Erase,     // clears what lies below where it is opaque (offscreen drawing)
    Mask,      // keeps what lies below only where it is opaque (offscreen drawing)
    Highlight, // adds its colour where what lies below is opaque (offscreen drawing)
};

// "auto", "normal", "none", "add", "multiply", "erase", "mask", "highlight"; unknown names give Auto.
BlendMode blendModeFromName(const std::string& name);
const char* blendModeName(BlendMode mode);

} // namespace engine
