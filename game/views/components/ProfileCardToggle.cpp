/*
 * Turns taps on avatars and on the stage into fades of the cards. listen drops the previous set
 * through stop, then wires handlers that capture this and, for avatars, a seat index. The toggle
 * must therefore keep its address, and seats_ its order, until stop.
 */
#include "game/views/components/ProfileCardToggle.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/display/DisplayEvent.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/TouchEvent.hpp"
#include "game/utils/FadeUtil.hpp"

namespace game {

void ProfileCardToggle::listen(std::vector<AvatarAndCard> seats, engine::Stage* stage, double fadeSeconds,
                               const std::string& owner) {
    stop();
    seats_ = std::move(seats);
    stage_ = stage;
    fade_ = fadeSeconds;
    for (size_t i = 0; i < seats_.size(); ++i)
        touches_.push_back(seats_[i].first->on<engine::TouchEvent>(
            engine::DisplayEvent::TOUCH, [this, i](engine::TouchEvent& e) { onAvatarTouch(i, e); }));
    if (stage)
        stageTouch_ = stage->on<engine::TouchEvent>(engine::DisplayEvent::TOUCH,
                                                    [this](engine::TouchEvent& e) { onStageTouch(e); });
    else
        engine::reportError(owner, "built off the stage: a tap beside the cards will not close them");
}

void ProfileCardToggle::stop() {
    stageTouch_.reset();
    touches_.clear();
    seats_.clear();
    stage_ = nullptr;
}

void ProfileCardToggle::onAvatarTouch(size_t seat, engine::TouchEvent& e) {
    if (!e.getTouch(seats_[seat].first.get(), engine::TouchPhase::Ended)) return;
    // Keeps the tap from going on to the stage, whose handler would close the card being opened.
    e.stopPropagation();
    for (size_t i = 0; i < seats_.size(); ++i) {
        const auto& card = seats_[i].second;
        // Visibility decides, so a tap on seat 1 with its card showing gives 0 for every card.
        const bool open = i == seat && !card->visible();
        FadeUtil::fadeTo(card, fade_, open ? 1 : 0);
    }
}

void ProfileCardToggle::onStageTouch(engine::TouchEvent& e) {
    if (!e.getTouch(stage_, engine::TouchPhase::Ended)) return;
    for (const auto& seat : seats_) FadeUtil::fadeTo(seat.second, fade_, 0);
}

} // namespace game
