#pragma once
#include "engine/core/Subscription.hpp"
#include "game/controllers/BaseController.hpp"

namespace game {

// Builds the current screen anew after every change of language.
class MainGameController : public BaseController {
public:
    // The web edition's switch; off in the phone and tablet app.
    static constexpr bool WEB = false;

    void postConstruct() override;

    void onLocalizationChangeComplete(engine::Event& e);

private:
    engine::Subscription localizationChange_;
};

} // namespace game
