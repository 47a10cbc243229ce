#pragma once
#include "engine/assets/Bitmap.hpp"
#include "engine/assets/Texture.hpp"
#include "engine/assets/TextureAtlas.hpp"
#include "engine/display/Image.hpp"
#include "game/EmbeddedAssets.hpp"
#include "game/controllers/CacheController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/models/GameModel.hpp"
#include "game/models/Player.hpp"
#include "game/views/components/ConquestMap.hpp"
#include "tests/support/ErrorCapture.hpp"
#include "tests/support/UiScene.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace conquesttest {

inline constexpr std::uint32_t kColors[] = {0xFF4C16, 0x9DD711, 0x58A3FF};
inline constexpr std::uint32_t kPale[] = {0xFBD4C9, 0xE7F4C7, 0xD7E7FB};

// The view wiring of the conquest views with plain pictures for every conquest texture, a main
// atlas of small territory blocks (see TerritoryBlocks), three match players, the texts the views
// look up, an image cache whose network does nothing, and error reports collected.
struct ConquestScene : testing_support::ErrorCapture {
    test_support::UiScene ui;
    game::CacheController cache;
    std::array<std::shared_ptr<game::Player>, 3> players;

    // `before`: more objects for the container (see UiScene).
    explicit ConquestScene(bool phone = true, test_support::UiScene::Setup before = {})
        : ui(std::move(before), {0, 0, 480, 320}, phone) {
        game::CacheController::Services services;
        services.fetch = [](const std::string&, auto, auto) {};
        services.reportError = [](const std::string&) {};
        cache.setServices(services);
        const std::pair<const char*, std::pair<double, double>> images[] = {
            {"mapBg", {510, 280}},
            {"TerritoryArrow", {22, 44}},
            {"TerritoryArrowOverlay", {22, 44}},
            {"TerritoryArrowCircle", {40, 16}},
            {"castle_0_tower", {44, 44}},
            {"castle_1_tower", {44, 44}},
            {"castle_2_tower", {44, 44}},
            {"castle_3_tower", {44, 44}},
            {"castle_flag", {44, 44}},
            {"explosion", {64, 64}},
            {"explosionParticles1", {64, 64}},
            {"explosionParticles2", {64, 64}},
            {"pegasus_0000", {52, 48}},
            {"pegasus_0001", {52, 48}},
            {"shield", {40, 46}},
            {"target_0", {22, 28}},
            {"target_1", {22, 28}},
            {"target_2", {22, 28}},
            {"conquestShieldBg", {46, 42}},
            {"conquestShieldColor", {46, 42}},
            {"PLAYER_0_arrow", {56, 48}},
            {"ShieldCircle", {48, 48}},
            {"knightIcon_0", {48, 42}},
            {"knightIcon_1", {48, 42}},
            {"knightIcon_2", {48, 42}},
            {"catWheelBack", {300, 300}},
            {"catWheelFront", {300, 300}},
            {"turnFlagBg", {14, 26}},
            {"turnFlagActive", {14, 26}},
            {"avatarKnight_0", {40, 52}},
            {"avatarKnight_1", {40, 52}},
            {"avatarKnight_2", {40, 52}},
            {"avatarKnightBg", {40, 52}},
            {"playerPanelPortraitBg", {100, 120}},
            {"playerPanelPortraitBgNoPts", {100, 110}},
            {"profilePicBg", {90, 90}},
            {"ShieldAvatarBg", {100, 130}},
            {"powerIcon", {20, 20}},
            {"rankingsFlourish", {200, 36}},
            {"winnersPodium", {240, 130}},
            {"coin", {20, 20}},
            {"accordionBarOpenIcon", {20, 20}},
            {"rankingsWood", {300, 120}},
        };
        for (const auto& [id, size] : images) ui.addTexture(id, size.first, size.second);
        for (int c = 1; c <= 12; ++c) ui.addTexture("Category" + std::to_string(c), 64, 64);

        game::LocaleController::Table texts;
        for (auto [id, text] : {std::pair{"LOC_You", "You"},
                                {"VS", "VS"},
                                {"Results", "Results"},
                                {"YouWon", "You won"},
                                {"YourNewPower", "Your new power"},
                                {"BackToMenu", "Main menu"},
                                {"PlayAnotherGame", "Play again"},
                                {"LOC_Category1", "History"},
                                {"LOC_Category2", "Geography"},
                                {"LOC_Category3", "Science"},
                                {"StartConquest", "The conquest begins"},
                                {"AttackPhase", "Attack!"},
                                {"BattleOver", "Battle over"},
                                {"LOC_GameTiebreak", "TIEBREAKER!"},
                                {"QuitConfirmQuestion", "Leave the match?"}})
            texts[id].text = text;
        ui.locale().setTexts("en", texts);

        const char* names[] = {"Asen Local", "Boyan Second", "Vela Third"};
        for (int slot = 0; slot < 3; ++slot) {
            auto p = std::make_shared<game::Player>();
            p->id = 100 + slot;
            p->name = names[slot];
            p->localId = slot;
            p->color = kColors[slot];
            p->inactiveColor = kPale[slot];
            p->conquestPoints = 1000 + 100 * slot;
            p->power = 900 + slot;
            p->country = "de";
            p->avatarURL = "http://static.test/avatar" + std::to_string(slot) + ".png";
            players[static_cast<size_t>(slot)] = p;
        }
    }

    ~ConquestScene() { game::EmbeddedAssets::setMainAtlasBitmap(nullptr); }

    // Attached under the root (so the services are injected).
    template <class T>
    std::shared_ptr<T> attach(std::shared_ptr<T> view) {
        ui.subLayer->addChild(view);
        return view;
    }

    bool shows(const engine::Image& image, const std::string& textureId) const {
        return image.texture() == ui.store->getTexture(textureId);
    }

    void advance(double seconds) { ui.advance(seconds); }
};

// A main atlas for the hit test: each territory is a block of 4 x 4 atlas pixels (2 x 2 points at
// the factor 2), stored trimmed, standing at its centre on the map; the rest of its full frame
// (the whole map) is transparent. blockAt(i) is the block's top-left corner in map points.
struct TerritoryBlocks {
    static constexpr int kPixels = 4;
    static constexpr int kStride = 8; // atlas pixels between two blocks

    engine::Bitmap atlas{kStride * game::ConquestMap::NUM_TERRITORIES, kStride};
    std::array<engine::Point, game::ConquestMap::NUM_TERRITORIES> corners;

    TerritoryBlocks() {
        for (int i = 0; i < game::ConquestMap::NUM_TERRITORIES; ++i) {
            const engine::Point c = game::ConquestMap::TERRITORY_CENTERS[static_cast<size_t>(i)];
            corners[static_cast<size_t>(i)] = {c.x / 2 - 1, c.y / 2 - 1};
            for (int y = 0; y < kPixels; ++y)
                for (int x = 0; x < kPixels; ++x) setAlpha(i, x, y, 255);
        }
    }
    // The alpha of pixel (x, y) of territory i's block.
    void setAlpha(int i, int x, int y, std::uint8_t alpha) {
        atlas.setPixel(i * kStride + 2 + x, 2 + y, 0xFFFFFF00u | alpha);
    }
    // Moves territory i's block onto another point of the map.
    void moveTo(int i, engine::Point corner) { corners[static_cast<size_t>(i)] = corner; }
    // The stage... map point at the middle of pixel (x, y) of territory i's block.
    engine::Point pixelCentre(int i, int x, int y) const {
        const engine::Point c = corners[static_cast<size_t>(i)];
        return {c.x + (x + 0.5) / 2, c.y + (y + 0.5) / 2};
    }

    // Puts the textures "territory1".."territory18" into the scene's store and the atlas picture
    // where the map reads it.
    void install(ConquestScene& scene) const {
        auto sheet = engine::Texture::fromBitmap(atlas, 2);
        engine::TextureAtlas cut(sheet);
        for (int i = 0; i < game::ConquestMap::NUM_TERRITORIES; ++i) {
            const engine::Point c = corners[static_cast<size_t>(i)];
            const std::string name = "territory" + std::to_string(i + 1);
            cut.addRegion(name, {double(i * kStride + 2), 2, kPixels, kPixels},
                          engine::Rectangle{-c.x, -c.y, 510, 280});
            scene.ui.store->addTexture(name, cut.getTexture(name));
        }
        game::EmbeddedAssets::setMainAtlasBitmap(std::make_shared<const engine::Bitmap>(atlas));
    }
};

} // namespace conquesttest
