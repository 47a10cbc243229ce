#pragma once
#include "engine/display/Quad.hpp"
#include "engine/kit/ListItemRenderer.hpp"
#include "tests/support/StageScene.hpp"

#include <memory>
#include <string>

namespace kittest {

using Scene = testing_support::StageScene;

inline std::shared_ptr<engine::Quad> box(double w, double h, uint32_t color = 0xFFFFFF) {
    return std::make_shared<engine::Quad>(w, h, color);
}

// A list row of a fixed size that counts how often it shows its record.
class CountingRow : public engine::ListItemRenderer {
public:
    CountingRow(double w, double h, bool selectsOnTap = false) : w_(w), h_(h), tap_(selectsOnTap) {
        ++made;
        ++alive;
    }
    int commits = 0;
    std::string shown;

    static int made;
    static int alive;
    ~CountingRow() override { --alive; }

protected:
    void initialize() override {
        setSize(w_, h_);
        auto half = box(w_ / 2, h_, 0x808080); // the right half is bare: the row takes touches there too
        half->setName("picture");
        addChild(half);
        setSelectsOnTap(tap_);
    }
    void commitData() override {
        ++commits;
        auto s = data().as<std::string>();
        shown = s ? *s : "";
    }

private:
    double w_, h_;
    bool tap_;
};

} // namespace kittest
