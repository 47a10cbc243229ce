/*
 * Checks the forms PlayerAvatar can draw (panel portrait, profile picture, conquest shield, lobby
 * seat) and the ProfileCard, all fed from a Player record. Views are attached to an AvatarScene
 * and then drawn; a lobby seat is drawn empty first and gets its player later through
 * setLobbyPlayer(). A missing or refused picture address is replaced in the record itself, so
 * views sharing a record see the same address. Other tests cover when captions blink, what is
 * released on disposal, and where the parts stand.
 */
#include "game/views/components/PlayerAvatar.hpp"

#include "AvatarScene.hpp"
#include "engine/display/TextField.hpp"
#include "game/views/components/ImageLoader.hpp"
#include "game/views/components/ProfileCard.hpp"

#include <gtest/gtest.h>

using game::PlayerAvatar;
using game::ProfileCard;
using liststest::AvatarScene;

namespace {

class PlayerAvatarTest : public ::testing::Test {
public:
    // Left without a player for lobby seats, which are drawn empty and filled afterwards.
    std::shared_ptr<PlayerAvatar> avatar(std::shared_ptr<game::Player> p = nullptr) {
        return scene.attach(std::make_shared<PlayerAvatar>(std::move(p)));
    }

    AvatarScene scene;
};

TEST_F(PlayerAvatarTest, PortraitsAndShieldsShowTheFirstWordSeatsAndCardsTheWholeName) {
    struct Case {
        const char* name;
        const char* first;
    };
    // Leading spaces do not count as a word, so "  Bob Ray" gives "Bob" on portraits and shields,
    // while seats and cards keep the name unchanged, spaces included. An empty name gives an empty
    // caption.
    const Case cases[] = {{"Anna Maria Lopez", "Anna"}, {"Zed", "Zed"}, {"  Bob Ray", "Bob"}, {"", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = AvatarScene::player(c.name);
        auto portrait = avatar(p);
        portrait->drawDefault(12);
        EXPECT_EQ(portrait->nameTF()->text(), c.first);
        auto shield = avatar(p);
        shield->drawConquestRanking(15, 0xCC0000);
        EXPECT_EQ(shield->nameTF()->text(), c.first);
        auto seat = avatar();
        seat->drawLobbyBackground(20);
        seat->setLobbyPlayer(p);
        EXPECT_EQ(seat->nameTF()->text(), c.name);
        auto card = scene.attach(std::make_shared<ProfileCard>(p, ProfileCard::BATTLE, 150, 90));
        card->create();
        EXPECT_EQ(card->nameTF()->text(), c.name);
    }
}

TEST_F(PlayerAvatarTest, APlayerWithoutAPictureGetsTheDefaultAvatarInItsRecord) {
    auto p = AvatarScene::player("Anna Lopez");
    auto portrait = avatar(p);
    portrait->drawDefault(12, false);
    // The default address is written to the player's record, so the card made below from the same
    // record finds an address already there.
    EXPECT_EQ(p->avatarURL, AvatarScene::DEFAULT_AVATAR);
    EXPECT_EQ(portrait->picture()->address(), AvatarScene::DEFAULT_AVATAR);

    auto card = scene.attach(std::make_shared<ProfileCard>(p, ProfileCard::CONQUEST, 150, 90));
    card->create();
    EXPECT_EQ(card->picture()->address(), AvatarScene::DEFAULT_AVATAR);
    // Both views share one load of the default picture.
    EXPECT_EQ(scene.fetched, std::vector<std::string>{AvatarScene::DEFAULT_AVATAR});
    EXPECT_TRUE(scene.reports.empty());
}

TEST_F(PlayerAvatarTest, OnlyWebAddressesOfBoundedLengthAreLoaded) {
    struct Case {
        std::string address;
        bool kept;
    };
    // The kept address has the https scheme. The others have another scheme, no scheme at all, or
    // more than 3000 characters, and end up as the default picture with one report each.
    const Case cases[] = {
        {"https://graph.example.com/42/picture", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"//evil.example.org/a.png", false},
        {"https://example.org/" + std::string(3000, 'x') + ".png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.substr(0, 60));
        // The cases share one scene, so reports from an earlier case would otherwise be counted
        // again.
        scene.reports.clear();
        auto p = AvatarScene::player("Anna", c.address);
        auto portrait = avatar(p);
        portrait->drawProfile();
        std::string expected = c.kept ? c.address : AvatarScene::DEFAULT_AVATAR;
        EXPECT_EQ(p->avatarURL, expected);
        EXPECT_EQ(portrait->picture()->address(), expected);
        EXPECT_EQ(scene.reports.size(), c.kept ? 0u : 1u);
    }
}

TEST_F(PlayerAvatarTest, ASeatBlinksWhileEmptyAndShowsItsPlayerWithoutBlinking) {
    auto seat = avatar();
    seat->drawLobbyBackground(20);
    ASSERT_TRUE(seat->seat());
    EXPECT_TRUE(scene.shows(*seat->seat(), "lobbyAvatarBg"));
    EXPECT_EQ(seat->nameTF()->text(), "Searching...");
    EXPECT_TRUE(seat->isBlinking());
    // The caption fades out in half a second and back in during the next, so a full blink lasts
    // one second.
    scene.ui.advance(0.5);
    EXPECT_NEAR(seat->nameTF()->alpha(), 0, 1e-9);
    scene.ui.advance(0.5);
    EXPECT_NEAR(seat->nameTF()->alpha(), 1, 1e-9);

    auto first = AvatarScene::player("Anna Maria", "https://example.org/anna.png");
    auto second = AvatarScene::player("Bruno Diaz");
    seat->setLobbyPlayer(first);
    // A caption still blinking would be partly faded after this quarter of a second.
    scene.ui.advance(0.25);
    EXPECT_FALSE(seat->isBlinking());
    EXPECT_EQ(seat->playerId(), 7);
    EXPECT_TRUE(scene.shows(*seat->frame(), "profilePicBg"));
    EXPECT_EQ(seat->picture()->address(), "https://example.org/anna.png");

    seat->clear();
    EXPECT_FALSE(seat->player());
    // Id 0 stands for no player; the records made by the scene have id 7.
    EXPECT_EQ(seat->playerId(), 0);
    EXPECT_FALSE(seat->frame());
    EXPECT_FALSE(seat->picture());
    EXPECT_EQ(seat->nameTF()->text(), "Searching...");
    EXPECT_TRUE(seat->isBlinking());
    // The blink must start again after clear(), so the caption has to be below full opacity by
    // now.
    scene.ui.advance(0.25);
    EXPECT_LT(seat->nameTF()->alpha(), 1);

    seat->setLobbyPlayer(second);
    // Filling the seat in mid-blink must also restore the opacity, or the new name would stay half
    // faded.
    scene.ui.advance(0.3);
    EXPECT_EQ(seat->nameTF()->text(), "Bruno Diaz");
    EXPECT_DOUBLE_EQ(seat->nameTF()->alpha(), 1);
    EXPECT_TRUE(seat->nameTF()->visible());
    EXPECT_EQ(second->avatarURL, AvatarScene::DEFAULT_AVATAR);
    EXPECT_EQ(seat->numChildren(), 4u); // seat, frame, picture, caption: nothing of the first player left
}

TEST_F(PlayerAvatarTest, LeavingTheStageStopsTheBlink) {
    auto seat = avatar();
    seat->drawLobbyBackground();
    scene.ui.advance(0.25);
    seat->removeFromParent();
    // Read after the removal, so the later comparison shows whether time still changes a caption
    // that is off the stage.
    double alpha = seat->nameTF()->alpha();
    scene.ui.advance(1);
    EXPECT_FALSE(seat->isBlinking());
    EXPECT_DOUBLE_EQ(seat->nameTF()->alpha(), alpha);
}

TEST_F(PlayerAvatarTest, APortraitDisposedThroughItsParentReleasesItsPictureAndItsBlink) {
    // A card holding a filled seat, disposed with the card.
    auto card = std::make_shared<engine::Sprite>();
    scene.ui.subLayer->addChild(card);
    auto filled = std::make_shared<PlayerAvatar>(nullptr);
    card->addChild(filled);
    // Set by hand because attach() would put the avatar directly under the root, and here it has
    // to be a child of the card.
    filled->gameModel = &scene.gameModel;
    filled->drawLobbyBackground(20);
    filled->setLobbyPlayer(AvatarScene::player("Anna", "https://example.org/anna.png"));
    // A weak pointer, so that the test itself does not keep the picture alive and expired() tells
    // whether anyone else does.
    std::weak_ptr<game::ImageLoader> picture = filled->picture();
    ASSERT_FALSE(picture.expired());
    card->dispose();
    EXPECT_TRUE(filled->isDestroyed());
    EXPECT_FALSE(filled->picture());
    EXPECT_TRUE(picture.expired()) << "nothing holds the picture or its request";

    // An empty seat blinking in a card that is off the stage.
    card = std::make_shared<engine::Sprite>();
    scene.ui.subLayer->addChild(card);
    auto seat = std::make_shared<PlayerAvatar>(nullptr);
    card->addChild(seat);
    seat->gameModel = &scene.gameModel;
    // Done before the seat is drawn, so the blink starts off the stage. No later removal from the
    // stage can stop it, and disposing of the card has to.
    card->removeFromParent();
    seat->drawLobbyBackground(20);
    ASSERT_TRUE(seat->isBlinking());
    card->dispose();
    EXPECT_TRUE(seat->isDestroyed());
    EXPECT_FALSE(seat->isBlinking());
}

TEST_F(PlayerAvatarTest, PointsFollowTheRecordOnPanelPortraitsOnly) {
    auto p = AvatarScene::player("Anna");
    auto hidden = avatar(p);
    hidden->drawDefault(12, false);
    EXPECT_TRUE(scene.shows(*hidden->frame(), "playerPanelPortraitBgNoPts"));
    EXPECT_FALSE(hidden->pointsTF()->visible());
    auto shown = avatar(p);
    shown->drawDefault(12);
    EXPECT_TRUE(scene.shows(*shown->frame(), "playerPanelPortraitBg"));
    EXPECT_TRUE(shown->pointsTF()->visible());
    auto shield = avatar(p);
    shield->drawConquestRanking(15, 0xCC0000);

    // Changed after drawing, so the captions keep the old 120 until updatePoints() reads the
    // record again.
    p->conquestPoints = 480;
    for (auto* a : {hidden.get(), shown.get(), shield.get()}) a->updatePoints();
    EXPECT_EQ(hidden->pointsTF()->text(), "480");
    EXPECT_FALSE(hidden->pointsTF()->visible()); // showing points is decided at drawing
    EXPECT_EQ(shown->pointsTF()->text(), "480");
    // The shield has a points caption too, but updatePoints() leaves it as drawn.
    EXPECT_EQ(shield->pointsTF()->text(), "120");

    auto profile = avatar(p);
    profile->drawProfile();
    // A profile picture has no points caption, so the call must cope with a null one.
    profile->updatePoints(); // nothing to update, nothing breaks
    EXPECT_FALSE(profile->pointsTF());
}

TEST_F(PlayerAvatarTest, PanelPortraitAndShieldStandOnTheirBottomCentre) {
    auto p = AvatarScene::player("Anna");
    auto portrait = avatar(p);
    portrait->drawDefault(20); // 96 wide: frame 96 x 115.2
    const double w = portrait->frame()->width(), h = portrait->frame()->height();
    EXPECT_DOUBLE_EQ(w, 96);
    EXPECT_EQ(portrait->frame()->tint(), 0x3366CCu);
    EXPECT_EQ(portrait->nameTF()->color(), 0x3366CCu);
    // The picture has the lower child index and is drawn first, so the frame covers its edges.
    EXPECT_LT(portrait->childIndex(portrait->picture().get()), portrait->childIndex(portrait->frame().get()));
    EXPECT_DOUBLE_EQ(portrait->picture()->x(), 0.107 * w);
    EXPECT_DOUBLE_EQ(portrait->nameTF()->y(), 0.95 * h);
    // Bounds in the portrait's own coordinates, taking in the caption as well as the frame; the
    // pivot is measured against this whole area.
    engine::Rectangle drawn = portrait->getBounds(portrait.get());
    EXPECT_NEAR(portrait->pivotX(), drawn.x + drawn.width / 2, 1e-9);
    // The portrait's pivot lies 5 % of the drawn height above the bottom, whereas the shield's
    // lies on the bottom edge itself.
    EXPECT_NEAR(portrait->pivotY(), drawn.y + 0.95 * drawn.height, 1e-9);

    auto shield = avatar(p);
    shield->drawConquestRanking(20, 0xCC0000);
    EXPECT_EQ(shield->frame()->tint(), 0xCC0000u);
    EXPECT_EQ(shield->nameTF()->color(), 0xCC0000u);
    EXPECT_DOUBLE_EQ(shield->nameTF()->y(), 0);
    // On the shield the name stands at the top and the frame begins where the caption ends, the
    // reverse of the portrait.
    EXPECT_DOUBLE_EQ(shield->frame()->y(), shield->nameTF()->height());
    drawn = shield->getBounds(shield.get());
    EXPECT_NEAR(shield->pivotY(), drawn.y + drawn.height, 1e-9);
}

TEST_F(PlayerAvatarTest, TheCardShowsOnlyTheIconOfThePlayersSlot) {
    struct Case {
        const char* mode;
        int localId;
        std::vector<std::string> ids;
        int visible; // -1: none
    };
    // The slot number picks the icon by its index. Slot 5 has no match among the three conquest
    // icons, so none may be visible.
    const Case cases[] = {
        {ProfileCard::BATTLE, 1, {"PLAYER_0_KING", "PLAYER_1_KING"}, 1},
        {ProfileCard::BATTLE, 0, {"PLAYER_0_KING", "PLAYER_1_KING"}, 0},
        {ProfileCard::CONQUEST, 2, {"avatarKnight_0", "avatarKnight_1", "avatarKnight_2"}, 2},
        {ProfileCard::CONQUEST, 5, {"avatarKnight_0", "avatarKnight_1", "avatarKnight_2"}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " slot " + std::to_string(c.localId));
        auto card = scene.attach(std::make_shared<ProfileCard>(
            AvatarScene::player("Anna Lopez", "https://example.org/a.png", c.localId), c.mode, 150, 90));
        card->create();
        const auto& icons = card->slotIcons();
        ASSERT_EQ(icons.size(), c.ids.size());
        for (size_t i = 0; i < icons.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(scene.shows(*icons[i], c.ids[i]));
            EXPECT_EQ(icons[i]->visible(), static_cast<int>(i) == c.visible);
            // The panel has child index 0, so icon i is at i + 1 whether it is visible or not.
            EXPECT_EQ(card->childIndex(icons[i].get()), i + 1); // just above the panel
            // The box is compared in the card's coordinates because a mirrored icon's x marks its
            // right edge and not its left.
            engine::Rectangle box = icons[i]->getBounds(card.get());
            if (std::string(c.mode) == ProfileCard::CONQUEST) {
                EXPECT_LT(icons[i]->scaleX(), 0); // mirrored
                // On a card of 150 x 90 the icon's box starts at 7.5, 36 and is 49.5 high.
                EXPECT_NEAR(box.x, 0.05 * 150, 1e-9);
                EXPECT_NEAR(box.y, 0.4 * 90, 1e-9);
                EXPECT_NEAR(box.height, 0.55 * 90, 1e-9);
            } else {
                // A battle icon is fitted into an area from x 7.5 to 82.5, at most 49.5 high, so
                // limits are checked here rather than exact edges.
                EXPECT_LE(box.height, 0.55 * 90 + 1e-9);
                EXPECT_GE(box.x, 0.05 * 150 - 1e-9);
                EXPECT_LE(box.x + box.width, 0.55 * 150 + 1e-9);
            }
        }
    }
}

TEST_F(PlayerAvatarTest, TheCardsNamePowerAndFlagStandBesideItsFrame) {
    auto card = scene.attach(std::make_shared<ProfileCard>(
        AvatarScene::player("Anna Lopez", "https://example.org/a.png"), ProfileCard::BATTLE, 150, 90));
    card->create();
    const auto& frame = *card->frame();
    EXPECT_NEAR(frame.height(), 0.45 * 90, 1e-9);
    // The right margin is a fraction of the card's height: 0.05 * 90 = 4.5, which puts the frame's
    // right edge at 145.5.
    EXPECT_NEAR(frame.x() + frame.width(), 150 - 0.05 * 90, 1e-9);
    // The caption's box ends where the frame begins, give or take half a unit because its size is
    // rounded.
    EXPECT_NEAR(card->nameTF()->x() + card->nameTF()->width(), frame.x(),
                0.5 + 1e-9); // boxes are whole units
    EXPECT_EQ(card->nameTF()->color(), 0x3366CCu);
    EXPECT_EQ(card->powerTF()->text(), "345");
    EXPECT_EQ(card->powerTF()->color(), ProfileCard::POWER_COLOR);
    EXPECT_TRUE(scene.shows(*card->flag(), "flag_de"));
    // The flag stands to the left of the power figure and must not overlap it; the allowance is
    // for rounding.
    EXPECT_LT(card->flag()->x() + card->flag()->width(), card->powerTF()->x() + 1e-9);
    EXPECT_EQ(card->picture()->address(), "https://example.org/a.png");
}

} // namespace
