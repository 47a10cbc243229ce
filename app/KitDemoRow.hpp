#pragma once
#include "engine/kit/ListItemRenderer.hpp"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class DisplayObject;
class TextField;
} // namespace engine

namespace app {

// One record of the kit demo's ranking list.
struct KitDemoRecord {
    int rank = 0;
    std::string name;
    int gold = 0;
};

// A row of the kit demo's list: rank, name and gold over a light band on every other row; a tap
// selects it (the name turns red).
class KitDemoRow : public engine::ListItemRenderer {
public:
    using Picture = std::function<std::shared_ptr<engine::DisplayObject>(const std::string& id)>;

    KitDemoRow(double width, double height, Picture picture);

protected:
    void initialize() override;
    void commitData() override;
    void layoutChildren() override;

private:
    double width_;
    double height_;
    Picture picture_;
    std::shared_ptr<engine::DisplayObject> band_;
    std::shared_ptr<engine::TextField> rank_;
    std::shared_ptr<engine::TextField> name_;
    std::shared_ptr<engine::TextField> gold_;
};

} // namespace app
