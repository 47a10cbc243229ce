#include "engine/render/BlendMode.hpp"

namespace engine {

BlendMode blendModeFromName(const std::string& name) {
    if (name == "normal") return BlendMode::Normal;
    if (name == "none") return BlendMode::None;
    if (name == "add") return BlendMode::Add;
    if (name == "multiply") return BlendMode::Multiply;
    if (name == "erase") return BlendMode::Erase;
    if (name == "mask") return BlendMode::Mask;
    if (name == "highlight") return BlendMode::Highlight;
    return BlendMode::Auto;
}

const char* blendModeName(BlendMode mode) {
    switch (mode) {
    case BlendMode::Auto:
        return "auto";
    case BlendMode::Normal:
        return "normal";
    case BlendMode::None:
        return "none";
    case BlendMode::Add:
        return "add";
    case BlendMode::Multiply:
        return "multiply";
    case BlendMode::Erase:
        return "erase";
    case BlendMode::Mask:
        return "mask";
    case BlendMode::Highlight:
        return "highlight";
    }
    return "auto";
}

} // namespace engine
