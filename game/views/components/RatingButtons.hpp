#pragma once
#include "engine/core/Subscription.hpp"
#include "game/views/components/BaseComponent.hpp"

#include <memory>

namespace engine {
class TextField;
}

namespace game {

class BaseButton;

// A thumbs-down and a thumbs-up under the caption "ratequestion", in the top right corner. A press
// sends "DISLIKE_QUESTION" or "LIKE_QUESTION" on the shared dispatcher and dims the pair until the
// next show(): one vote per question shown, also when two fingers press both at once.
class RatingButtons : public BaseComponent {
public:
    // Builds the caption and the buttons; transparent and invisible until shown.
    void create();
    // Opens the pair for a new vote.
    void show() override;
    void destroy() override;

    bool hasVoted() const { return voted_; }
    const std::shared_ptr<BaseButton>& downButton() const { return down_; }
    const std::shared_ptr<BaseButton>& upButton() const { return up_; }

private:
    void vote(const char* eventType);

    std::shared_ptr<engine::TextField> caption_;
    std::shared_ptr<BaseButton> down_;
    std::shared_ptr<BaseButton> up_;
    engine::Subscription downPress_;
    engine::Subscription upPress_;
    bool voted_ = false;
};

} // namespace game
