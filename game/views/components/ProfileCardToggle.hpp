#pragma once
#include "engine/core/Subscription.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class DisplayObject;
class Stage;
class TouchEvent;
} // namespace engine

namespace game {

// The profile cards over a row of avatars: a tap on an avatar opens its card and closes the
// others (a second tap closes it), a tap anywhere else on the stage closes them all.
class ProfileCardToggle {
public:
    using AvatarAndCard =
        std::pair<std::shared_ptr<engine::DisplayObject>, std::shared_ptr<engine::DisplayObject>>;

    // Without a stage a tap beside the cards cannot close them: that is reported for `owner`.
    void listen(std::vector<AvatarAndCard> seats, engine::Stage* stage, double fadeSeconds,
                const std::string& owner);
    void stop();

private:
    void onAvatarTouch(size_t seat, engine::TouchEvent& e);
    void onStageTouch(engine::TouchEvent& e);

    std::vector<AvatarAndCard> seats_;
    std::vector<engine::Subscription> touches_;
    engine::Subscription stageTouch_;
    engine::Stage* stage_ = nullptr; // only read in the stage's own touch
    double fade_ = 0;
};

} // namespace game
