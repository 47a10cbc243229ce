#pragma once
#include "engine/core/Event.hpp"
#include "engine/display/Point.hpp"

#include <cstdint>
#include <string>
#include <utility>

namespace game {

// Gold won: coins fly from animationOrigin (stage coordinates). It never bubbles and carries no data.
class MoneyEvent : public engine::Event {
public:
    static constexpr const char* MONEY_GAIN_ANIM = "MONEY_GAIN_ANIM";

    MoneyEvent(std::string type, engine::Point animationOrigin, std::int64_t gold, std::int64_t diamonds)
        : engine::Event(std::move(type)), animationOrigin(animationOrigin), gold(gold), diamonds(diamonds) {}

    const engine::Point animationOrigin;
    const std::int64_t gold;
    const std::int64_t diamonds;
};

} // namespace game
