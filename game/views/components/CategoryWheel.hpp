#pragma once
#include "engine/core/TaskHandle.hpp"
#include "game/views/components/BaseComponent.hpp"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class Sprite;
class TextField;
} // namespace engine

namespace game {

// The turning wheel that announces the category of each conquest question: a disc with a label
// per category, the categories' icons (kept upright) and a fixed front picture whose mark at 9
// o'clock shows the category that comes to rest there. startSpin turns it with clicks; stopOn
// slows it down onto a category, blinks that label and falls silent. Pure display: the category
// comes from the server. It sends no events.
//
// Angles follow the engine: positive turns clockwise on screen.
class CategoryWheel : public BaseComponent {
public:
    static constexpr double DIAMETER = 85;     // percent of the viewport's height
    static constexpr double SPIN_PERIOD = 0.5; // seconds per turn while spinning
    static constexpr double STOP_TIME_PER_RADIAN = 0.2;
    static constexpr double SPIN_CLICK_INTERVAL = 0.1;
    static constexpr double REST_CLICK_INTERVAL = 0.3;
    static constexpr std::uint32_t LABEL_COLOR = 0x523C22;
    static constexpr std::uint32_t LABEL_BLINK_COLOR = 0xFF3333;

    // categoryIds: "Category" followed by the category's id, in configuration order.
    explicit CategoryWheel(std::vector<std::string> categoryIds);

    void create();
    // Shows the wheel and spins it with clicks until stopOn.
    void startSpin();
    // Slows the wheel down onto the category. A category that is not on the wheel (or a wheel
    // without categories) stops it at once where it is, with no label blinking.
    void stopOn(const std::string& categoryId);
    // Stops the spin and the clicks, then releases everything.
    void destroy() override;

    const std::vector<std::string>& categories() const { return categories_; }
    // The layers' turn (not normalised while it turns) and the sector of one category.
    double angle() const { return angle_; }
    double sectorAngle() const;
    bool isSpinning() const { return spinning_; }
    bool isStopping() const { return stopping_; }
    // Seconds the last stopOn takes to come to rest (0 for a stop at once).
    double lastStopDuration() const { return lastStopDuration_; }

    const std::shared_ptr<engine::Sprite>& backLayer() const { return backLayer_; }
    const std::shared_ptr<engine::Sprite>& iconLayer() const { return iconLayer_; }
    const std::vector<std::shared_ptr<engine::Image>>& icons() const { return icons_; }
    const std::vector<std::shared_ptr<engine::TextField>>& labels() const { return labels_; }

private:
    void setAngle(double radians);
    void endSpin();
    void atRest(int index);
    void silence();

    std::vector<std::string> categories_;
    double angle_ = 0;
    bool spinning_ = false;
    bool stopping_ = false;
    bool clicking_ = false;
    double lastStopDuration_ = 0;
    engine::TaskHandle spin_;
    std::shared_ptr<engine::Sprite> backLayer_;
    std::shared_ptr<engine::Image> front_;
    std::shared_ptr<engine::Sprite> iconLayer_;
    std::vector<std::shared_ptr<engine::Image>> icons_;
    std::vector<std::shared_ptr<engine::TextField>> labels_;
};

} // namespace game
