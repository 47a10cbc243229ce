#pragma once
#include "engine/display/Rectangle.hpp"
#include "game/views/components/BaseComponent.hpp"

#include <memory>
#include <string>

namespace engine {
class Image;
class Scale9Image;
class TextField;
} // namespace engine

namespace game {

// The paper panel under a wooden header that stands behind ranking and result lists: optionally
// a title plate with the (already localised) title above the header, optionally the waving flag
// across its top. The panel takes no touches. Its origin is the header's top-left corner.
class DecorativePaperBackground : public BaseComponent {
public:
    static constexpr std::uint32_t TITLE_COLOR = 0xB61509;

    explicit DecorativePaperBackground(bool drawTitle = true);

    // width and height in percent of layoutRect. Needs the services (attach first). A
    // headerHeight above 0 (percent of layoutRect's height) makes the header that high, as a thin
    // rail over a wide paper; otherwise it keeps its picture's proportions.
    void create(double width, double height, const engine::Rectangle& layoutRect, const std::string& title,
                bool addFlag = false, double headerHeight = 0);

    const bool drawTitle;
    // The title's text field when one is drawn.
    std::shared_ptr<engine::TextField> titleTF;

    const std::shared_ptr<engine::Image>& header() const { return header_; }
    const std::shared_ptr<engine::Scale9Image>& paper() const { return paper_; }
    const std::shared_ptr<engine::Image>& plate() const { return plate_; }
    const std::shared_ptr<engine::Image>& flag() const { return flag_; }

    void destroy() override;

private:
    std::shared_ptr<engine::Image> header_;
    std::shared_ptr<engine::Scale9Image> paper_;
    std::shared_ptr<engine::Image> plate_;
    std::shared_ptr<engine::Image> flag_;
};

} // namespace game
