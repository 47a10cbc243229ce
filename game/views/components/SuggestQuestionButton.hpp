#pragma once
#include "engine/core/Subscription.hpp"
#include "game/views/components/BaseComponent.hpp"

#include <memory>
#include <string>

namespace engine {
class Image;
class Scale9Image;
} // namespace engine

namespace game {

class GameModel;

// The paper scroll with a quill near the top of the home screens. A tap unrolls it with a spring
// and, 0.4 s later, opens the game web site's "/suggest" page in the system browser and rolls it
// up again; each tap that ends on it opens the page once. A pointer resting on it unrolls it
// without opening anything; a touch anywhere else on the stage rolls it up.
//
// Made with its width and height in stage units; create() builds it once attached. A page still
// to open when the button is destroyed does not open.
class SuggestQuestionButton : public BaseComponent {
public:
    static constexpr double CLOSED_WIDTH = 80; // percent of the button's width
    static constexpr double QUILL_X = 50;      // percent across
    static constexpr double QUILL_HEIGHT = 80; // percent of the button's height
    static constexpr double QUILL_CLOSED_ALPHA = 1;
    static constexpr double PAGE_DELAY = 0.4;
    static constexpr double ROLL_TIME = 0.4;
    static constexpr double QUILL_FADE_TIME = 0.2;
    static constexpr const char* PAGE = "/suggest";

    SuggestQuestionButton(double width, double height);

    void inject(engine::Container& container) override;
    void create();

    void onTouch(engine::TouchEvent& e) override;
    void destroy() override;

    // The scroll is unrolled or unrolling, and the stage is listened to.
    bool animationStarted() const { return animationStarted_; }
    // The page's address: the web site setting followed by "/suggest".
    std::string pageUrl() const;

    std::shared_ptr<engine::Scale9Image> scroll;
    std::shared_ptr<engine::Image> quill;

private:
    void startAnimation();
    void unroll();
    void rollUp();
    void openPage();
    void onStageTouch(engine::TouchEvent& e);

    GameModel* gameModel_ = nullptr;
    bool animationStarted_ = false;
    engine::Subscription stageTouch_;
};

} // namespace game
