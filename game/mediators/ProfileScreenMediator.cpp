#include "game/mediators/ProfileScreenMediator.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/core/EventDispatcher.hpp"
#include "engine/wiring/Container.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/UserController.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/NavigationEvent.hpp"
#include "game/models/GameModel.hpp"
#include "game/models/Player.hpp"
#include "game/models/ShortPlayerInfo.hpp"
#include "game/models/UserModel.hpp"
#include "game/utils/JsonRead.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <limits>

namespace game {
namespace {

using nlohmann::json;

constexpr const char* kWhere = "profile reply";

// A count of the reply, as a whole number (decimal texts read too); anything else, or below 0,
// is 0.
std::int64_t count(const json& data, const char* key) {
    return std::max<std::int64_t>(0, JsonRead::integer(data, key, kWhere));
}

// A figure shown as the server wrote it: a number (or a decimal text), or 0 for anything else.
std::string figure(const json& data, const char* key) {
    return JsonRead::numberText(JsonRead::number(data, key, kWhere).value_or(0));
}

// A category id or a language code as text, as texture and text ids are made of it; anything
// but a short run of letters, digits, "-" and "_" is reported and is none.
std::string code(const json& data, const char* key) {
    std::string text = JsonRead::text(data, key, kWhere);
    bool plain = !text.empty() && text.size() <= 16;
    for (char c : text)
        plain = plain && (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_');
    if (plain) return text;
    if (!text.empty()) engine::reportError(kWhere, std::string(key) + " is not a plain code");
    return "";
}

// The localised name of a category, or nothing for none.
std::string categoryName(const LocaleController& locale, const std::string& id) {
    return id.empty() ? "" : locale.getString("LOC_Category" + id);
}

} // namespace

void ProfileScreenMediator::inject(engine::Container& c) {
    BaseMediator::inject(c);
    // Taken when registered: tests of navigation build the screen without the server behind it.
    if (c.has<UserModel>() && c.has<UserController>() && c.has<GameModel>()) {
        userModel_ = &c.get<UserModel>();
        userController_ = &c.get<UserController>();
        gameModel_ = &c.get<GameModel>();
    }
    c.onViewAdded<ProfileScreen>(this, &ProfileScreenMediator::viewAdded);
    c.onViewRemoved<ProfileScreen>(this, &ProfileScreenMediator::viewRemoved);
    // A screen asked for in any way is a new visit: a rebuild for the language is not.
    c.handle(this, NavigationEvent::NAVIGATE_TO_VIEW, &ProfileScreenMediator::onNavigateToView);
}

void ProfileScreenMediator::onNavigateToView(engine::Event&) {
    rebuildProfile_.reset();
}

void ProfileScreenMediator::viewAdded(const std::shared_ptr<ProfileScreen>& view) {
    view_ = view;
    if (!userModel_ || !userModel_->localPlayer) {
        dispatchNavigationComplete(); // nobody to show
        return;
    }
    eventMap.addMap(*dispatcher, MainGameEvent::PROFILE_UPDATED, this,
                    &ProfileScreenMediator::onProfileUpdate);
    // The language changed: the screen is built again, for the same player.
    eventMap.addMap(*dispatcher, MainGameEvent::LOCALIZATION_CHANGE_COMPLETE, this, [this](engine::Event&) {
        if (view_) rebuildProfile_ = shownRequest_;
    });
    const std::shared_ptr<Player>& local = userModel_->localPlayer;
    std::shared_ptr<ShortPlayerInfo> requested = userModel_->requestedPlayerProfile;
    if (!requested) requested = std::move(rebuildProfile_);
    rebuildProfile_.reset();
    shownRequest_ = requested;
    std::shared_ptr<Player> shown = requested ? Player::fromShortPlayerInfo(*requested) : local;
    view->draw(shown);
    if (requested && requested->id != local->id && gameModel_->loggedInFacebook) view->drawChallengeBut();
    userController_->loadProfile(shown->id);
    userModel_->requestedPlayerProfile = nullptr;
    dispatchNavigationComplete();
}

void ProfileScreenMediator::viewRemoved(const std::shared_ptr<ProfileScreen>& view) {
    if (view != view_) return;
    eventMap.removeAllMappedEvents();
    view->destroy();
    view_.reset();
    shownRequest_.reset();
}

void ProfileScreenMediator::onProfileUpdate(engine::Event& e) {
    const json* data = e.dataAs<json>();
    if (!view_ || !data || !data->is_object()) return;
    const std::string strongest = code(*data, "strongestCategoryId");
    const std::string weakest = code(*data, "weakestCategoryId");
    view_->setCategoryIcons(strongest, weakest);
    view_->setStatData(ProfileScreen::STRONGEST, categoryName(*locale, strongest));
    view_->setStatData(ProfileScreen::RIGHT_ANSWERS, figure(*data, "rightAnswersPercent") + "%");
    view_->setStatData(ProfileScreen::WEAKEST, categoryName(*locale, weakest));
    view_->setStatData(ProfileScreen::ANSWER_TIME, figure(*data, "answerTimePercent") + " s");
    view_->setConquestStats(
        {count(*data, "conquestsFirst"), count(*data, "conquestsSecond"), count(*data, "conquestsThird")});
    view_->setBattleStats({count(*data, "battlesWon"), count(*data, "battlesLost")});
    auto small = [](std::int64_t v) {
        return static_cast<int>(std::min<std::int64_t>(v, std::numeric_limits<int>::max()));
    };
    view_->setBattleRank(small(count(*data, "battleRank")), small(count(*data, "battleStars")));
    view_->setPower(std::to_string(count(*data, "power")));
    view_->setCountry(code(*data, "country"));
}

} // namespace game
