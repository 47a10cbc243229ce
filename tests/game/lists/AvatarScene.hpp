/*
 * Builds a ready scene for avatar and card tests: textures of known sizes, one caption text, a
 * game model and an image cache that never reaches a network. The constructor wires these before a
 * test makes a view, and attach() then puts the view under the root and gives it the model.
 * Addresses a view asks for end up in fetched, which tests read to see what was loaded and how
 * often.
 */
#pragma once
#include "engine/assets/AssetManager.hpp"
#include "engine/display/Image.hpp"
#include "game/controllers/CacheController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/models/GameModel.hpp"
#include "game/models/Player.hpp"
#include "tests/support/ErrorCapture.hpp"
#include "tests/support/UiScene.hpp"

#include <memory>
#include <string>
#include <vector>

namespace liststest {

// The view wiring with a game model of its own, the portrait textures, an image cache whose network only
// records the addresses asked for, the text of "Searching", and error reports collected.
struct AvatarScene : testing_support::ErrorCapture {
    static constexpr const char* STATIC_URL = "http://static.test";
    static constexpr const char* DEFAULT_AVATAR =
        "http://static.test/externalAssets/defaultAvatar/defaultAvatar.png";

    test_support::UiScene ui;
    game::GameModel gameModel;
    game::CacheController cache;
    std::vector<std::string> fetched;

    AvatarScene() {
        gameModel.staticUrl = STATIC_URL;
        game::CacheController::Services services;
        // The other two arguments are dropped, so a load started here gets no answer and its
        // picture stays pending. The lambda holds this, so the scene must stay at the address
        // where it was built.
        services.fetch = [this](const std::string& address, auto, auto) { fetched.push_back(address); };
        services.reportError = [](const std::string&) {};
        cache.setServices(services);
        const std::pair<const char*, std::pair<double, double>> images[] = {
            {"playerPanelPortraitBg", {100, 120}},
            {"playerPanelPortraitBgNoPts", {100, 110}},
            {"profilePicBg", {90, 90}},
            {"lobbyAvatarBg", {80, 100}},
            {"ShieldAvatarBg", {100, 130}},
            {"powerIcon", {20, 20}},
            {"flag_de", {30, 20}},
            {"PLAYER_0_KING", {40, 50}},
            {"PLAYER_1_KING", {40, 50}},
            {"avatarKnight_0", {50, 60}},
            {"avatarKnight_1", {50, 60}},
            {"avatarKnight_2", {50, 60}},
        };
        // The sizes matter to the tests: a frame of 100 x 120 drawn 96 wide, for example, must
        // come out 115.2 high.
        for (const auto& [id, size] : images) ui.addTexture(id, size.first, size.second);
        game::LocaleController::Table texts;
        texts["Searching"].text = "Searching...";
        ui.locale().setTexts("en", texts);
    }

    static std::shared_ptr<game::Player> player(const std::string& name, const std::string& avatar = "",
                                                int localId = 0) {
        auto p = std::make_shared<game::Player>();
        p->id = 7;
        p->name = name;
        p->avatarURL = avatar;
        p->color = 0x3366CC;
        p->conquestPoints = 120;
        p->power = 345;
        p->country = "de";
        p->localId = localId;
        return p;
    }

    // Attached under the root, with this scene's game model.
    template <class T>
    std::shared_ptr<T> attach(std::shared_ptr<T> view) {
        ui.subLayer->addChild(view);
        view->gameModel = &gameModel;
        return view;
    }

    // Compares with the texture the store holds under the id, so two textures of equal size still
    // count as different.
    bool shows(const engine::Image& image, const std::string& textureId) {
        return image.texture() == ui.store->getTexture(textureId);
    }
};

} // namespace liststest
