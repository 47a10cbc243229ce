#pragma once
#include "game/views/list/BaseListItemRenderer.hpp"

#include <memory>
#include <string>

namespace engine {
class Quad;
class TextField;
} // namespace engine

namespace app {

// One record of the widgets demo's paged ranking.
struct WidgetsDemoRecord {
    int rank = 0;
    std::string name;
    int power = 0;
};

// A row of the widgets demo's ranking: rank, name and power, a light band on odd ranks; a tap
// selects it (the name turns red).
class WidgetsDemoRow : public game::BaseListItemRenderer {
public:
    WidgetsDemoRow(double width, double height);

protected:
    void initialize() override;
    void commitData() override;
    void layoutChildren() override;

private:
    double width_;
    double height_;
    std::shared_ptr<engine::Quad> band_;
    std::shared_ptr<engine::TextField> rank_;
    std::shared_ptr<engine::TextField> name_;
    std::shared_ptr<engine::TextField> power_;
};

} // namespace app
