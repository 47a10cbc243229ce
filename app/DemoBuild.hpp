#pragma once
#include "engine/display/TextField.hpp"

#include <cstdint>
#include <memory>
#include <string>

// Small helpers for building the demo scenes in code.
namespace app {

// Puts an object at (x, y) and hands it back, so that a scene is built in one expression.
template <class T>
std::shared_ptr<T> at(std::shared_ptr<T> o, double x, double y) {
    o->setPosition(x, y);
    return o;
}

// The kit demo's brown ink.
inline constexpr uint32_t kKitInk = 0x523C22;

// A text field of the kit demo: aligned, shrunk to fit its box, untouchable.
inline std::shared_ptr<engine::TextField> kitText(double w, double h, const std::string& text, double size,
                                                  uint32_t color = kKitInk,
                                                  const std::string& font = "Myriad",
                                                  engine::HAlign align = engine::HAlign::Left) {
    auto tf = std::make_shared<engine::TextField>(w, h, text, font, size, color);
    tf->setHAlign(align);
    tf->setAutoScale(true);
    tf->setTouchable(false);
    return tf;
}

} // namespace app
