/*
 * Builds the surroundings a home view needs in a test and records what the view does to them. The
 * constructor must finish before a view is created, as it supplies the textures, the texts and the
 * image cache. A test then calls record() for the event types it cares about, acts through
 * tapCentreOf() and the clock in ui, and reads the results from sent, picturesAsked and the
 * inherited error reports.
 */
#pragma once
#include "engine/core/Subscription.hpp"
#include "game/controllers/CacheController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/models/GameModel.hpp"
#include "tests/support/ErrorCapture.hpp"
#include "tests/support/UiScene.hpp"

#include <any>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace hometest {

// The view wiring of the home views: plain pictures of the sizes of the built art for every home
// texture, the English texts the views show, an image cache that loads nothing (it records what
// it is asked for), and the events of the shared dispatcher that the home views send, recorded
// with their payloads.
struct HomeScene : testing_support::ErrorCapture {
    // One dispatch as it was seen by a listener; time is the reading of the scene's clock at that
    // moment, in the unit used by ui.advance().
    struct Sent {
        std::string type;
        std::any data;
        double time;
    };

    // Declared first, so it is built before the other members and destroyed after them.
    test_support::UiScene ui;
    game::CacheController cache;
    std::vector<std::string> picturesAsked;
    std::vector<Sent> sent;
    // Declared last, so the subscriptions are destroyed before the vector their handlers write to
    // and before ui.
    std::vector<engine::Subscription> listening;

    // The fetch service and the event handlers keep a pointer to this scene, so it must not be
    // copied or moved once built.
    explicit HomeScene(bool phone = true, engine::Rectangle viewport = {0, 0, 480, 320})
        : ui({}, viewport, phone) {
        game::CacheController::Services services;
        // The two unnamed callbacks are never called, so a requested picture neither arrives nor
        // fails and the views stay in their waiting state.
        services.fetch = [this](const std::string& address, auto, auto) { picturesAsked.push_back(address); };
        // Errors the cache passes to this service are dropped and do not show up among the scene's
        // reports.
        services.reportError = [](const std::string&) {};
        cache.setServices(services);
        ui.gameModel().staticUrl = "http://static.test";
        ui.gameModel().webSiteUrl = "http://web.test";
        // Each entry is a texture name with its width and height in that order. Views that size
        // themselves by their art depend on these proportions.
        const std::pair<const char*, std::pair<double, double>> pictures[] = {
            {"panelBaseNew", {160, 130}},
            {"emptyHeart", {30, 28}},
            {"heartFill", {30, 28}},
            {"plusBut", {30, 30}},
            {"battleUnlockedIcon", {42, 56}},
            {"battleLockedIcon", {42, 56}},
            {"notificationShield", {26, 30}},
            {"powerShieldGreen", {80, 96}},
            {"powerShieldRed", {80, 96}},
            {"categoryStarActive", {24, 24}},
            {"categoryStarInactive", {24, 24}},
            {"rankSwordActive", {18, 34}},
            {"profilePicBg", {60, 60}},
            {"profilePicBgGold", {60, 60}},
            {"heartButton", {48, 48}},
            {"powerIcon", {32, 32}},
            {"dotSeparatorBar", {200, 2}},
            {"quill", {40, 64}},
            {"promoBut", {120, 80}},
            {"logoBgFlag", {320, 120}},
            {"leftKnight", {120, 200}},
            {"rightKnight", {120, 200}},
            {"facebookCoinReward", {64, 64}},
            {"profileBackButton", {40, 40}},
            {"Background", {480, 320}},
            {"smog", {480, 320}},
            {"rankingsWood", {300, 60}},
        };
        for (const auto& [id, size] : pictures) ui.addTexture(id, size.first, size.second);
        for (const char* id : {"questionScroll", "scroll0", "phoneRankingsButton", "PlayerProfileBg"}) {
            // The picture is made to fit its stretch grid with equal borders on opposite sides. A
            // grid at (10, 8) of 20 x 16 would give a picture of 40 x 32.
            engine::Rectangle grid = game::UserInterfaceFactory::getScale9Rect(id);
            ui.addTexture(id, 2 * grid.x + grid.width, 2 * grid.y + grid.height);
        }
        game::LocaleController::Table table;
        for (const auto& [id, text] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"LOC_PlayConquest", "Conquest"},
                 {"LOC_PlayBattle", "Battle"},
                 {"LOC_HeartRefillPrefix", "Next life in"},
                 {"LOC_YourBattleRank", "Your rank"},
                 {"LOC_CategoryBattleRank", "Category rank"},
                 {"LOC_OpponentBattleRank", "Rank"},
                 {"LOC_ShortRankDesc", "Rank"},
                 {"LOC_Promo", "Special offer"},
                 {"LOC_LogoutBut", "Log out"},
                 {"EngageYourFriends", "Challenge your friends"},
                 {"AndGet", "and get"},
                 {"facebookLogin", "Log in"},
                 {"WeNeverPost", "We never post without asking you."},
                 {"WeeklyRankings", "Rankings"},
                 {"LOC_Invite", "Invite"},
                 {"back", "Back"},
                 {"facebookLoginPrompt1", "Log in to play battles against your friends"},
                 {"facebookLoginPrompt2", "and get"},
                 {"facebookLoginPrompt3", "We never post without asking you."}})
            table[id].text = text;
        // The table is handed over once it is complete.
        ui.locale().setTexts("en", table);
    }

    // Records every dispatch of these types on the shared dispatcher.
    void record(std::initializer_list<const char*> types) {
        // Dispatches made before this call are not seen, and count() stays at zero for a type that
        // was never passed here.
        for (const char* type : types)
            listening.push_back(ui.dispatcher().addEventListener(type, [this](engine::Event& e) {
                sent.push_back({e.type(), e.data(), ui.clock.now()});
            }));
    }
    // Counts from the start of the recording and is never reset, so a test that repeats an action
    // has to expect a growing number.
    int count(const std::string& type) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const Sent& s : sent) n += s.type == type;
        return n;
    }

    // The centre of an object on the stage.
    static engine::Point centreOf(const engine::DisplayObject& o) {
        // The bounds already include the pivot, the scale and the parents, which x and y alone do
        // not. Bounds of (100, 40, 60, 20) give (130, 50).
        engine::Rectangle b = o.getBounds(nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    // The tap goes to a point and not to the object, so a hidden or untouchable object does not
    // react, and tests use this to prove that a button is off.
    void tapCentreOf(const engine::DisplayObject& o) {
        engine::Point c = centreOf(o);
        ui.tap(c.x, c.y);
    }
    // Shown: visible and not transparent.
    static bool shown(const engine::DisplayObject& o) { return o.visible() && o.alpha() > 0; }
};

} // namespace hometest
