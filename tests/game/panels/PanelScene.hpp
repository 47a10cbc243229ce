#pragma once
#include "engine/core/Subscription.hpp"
#include "tests/support/UiScene.hpp"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class DisplayObject;
}

namespace game {
class MoneyPanelMediator;
class TimerPanelMediator;
class UserModel;
} // namespace game

namespace panels_test {

// The view scene with plain pictures for the timer, booster and money panels, the texts they
// show, a user model and the two panel mediators, for phone or tablet layouts.
class PanelScene : public test_support::UiScene {
public:
    explicit PanelScene(bool phone = true);
    ~PanelScene();

    static std::pair<double, double> centreOf(const engine::DisplayObject& object);
    void tapOn(const engine::DisplayObject& object);

    // Events of the type heard on the shared dispatcher, with their payloads.
    void listen(const std::string& type);
    std::vector<std::any> heard(const std::string& type) const;
    void send(const std::string& type, std::any data = {});

    std::shared_ptr<game::UserModel> userModel;
    std::shared_ptr<game::TimerPanelMediator> timerMediator;
    std::shared_ptr<game::MoneyPanelMediator> moneyMediator;

private:
    std::vector<std::pair<std::string, std::any>> events_;
    std::vector<engine::Subscription> listeners_;
};

} // namespace panels_test
