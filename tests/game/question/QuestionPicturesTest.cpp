// Draws the question display with the built art and the shipped texts, asked and revealed, into
// build/<preset>/shots/ for a person to look at.
#include "AssetPaths.hpp"
#include "engine/display/FontTable.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/TextField.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/RenderWindow.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/data/Answer.hpp"
#include "game/data/Question.hpp"
#include "game/models/Player.hpp"
#include "game/views/components/Numpad.hpp"
#include "game/views/components/QuestionDisplay.hpp"
#include "game/views/components/RatingButtons.hpp"
#include "tests/game/question/QuestionFactory.hpp"
#include "tests/game/question/QuestionScene.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using game::QuestionDisplay;
using question_test::QuestionScene;
namespace q = question_test;

namespace {

// Holds a real window and a scene drawn with the built art. SetUp prepares only the window and the
// fonts; a test must call open() before anything else, since the scene does not exist until then.
// After that it changes the display, advances the scene and calls shoot() for a picture.
class QuestionPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Without built assets or a window the test is skipped, not failed, so the suite still
        // runs on a machine without them. A skip in SetUp also keeps the test body from running.
        if (!std::filesystem::is_directory(asset_paths::textures)) GTEST_SKIP() << "assets not built";
        std::string error;
        window = engine::RenderWindow::open({"question", 960, 640, true, false}, &error);
        if (!window) GTEST_SKIP() << error;
        engine::FontTable::instance().loadTable(asset_paths::fontTable);
    }

    // A scene on the built art and the shipped texts of the language, with the battle background,
    // the rating buttons and the display.
    void open(const std::string& language, bool phone = true) {
        scene = std::make_unique<QuestionScene>(phone);
        auto file =
            testing_support::testsDir() / "fixtures/server/default/static/locale" / (language + ".xml");
        // The texts are parsed from the test fixtures, and a parse failure stops here with the
        // parser's message before the entries are read.
        auto texts = game::LocaleController::parse(testing_support::readFile(file));
        ASSERT_TRUE(texts.entries) << texts.error;
        scene->locale().setTexts(language, *texts.entries);
        // The built art alone, in place of the scene's plain pictures.
        scene->store = std::make_shared<engine::AssetManager>(2);
        scene->store->enqueue(asset_paths::textures);
        scene->store->loadQueueNow();
        scene->assets().setAssetsManager(scene->store);
        auto background = scene->assets().getImage("battleBg");
        const engine::Rectangle& vp = scene->layout().visVP;
        // The larger of the two ratios makes the image cover the whole viewport. An image of 400 x
        // 200 in a viewport of 480 x 320 has the ratios 1.2 and 1.6; scaled by 1.6 it is 640 wide,
        // and the next line moves it 80 to the left so that both sides lose the same amount.
        background->setScale(std::max(vp.width / background->width(), vp.height / background->height()));
        background->setPosition(vp.x + (vp.width - background->width()) / 2, vp.y);
        // Later children are drawn over earlier ones, so the background has to be added first and
        // the display last.
        scene->subLayer->addChild(background);
        scene->subLayer->addChild(rating);
        rating->create();
        scene->subLayer->addChild(display);
        display->create();
        players = q::players(3);
        display->addPositionBoxAvatars(players);
    }

    void shoot(const std::string& name) {
        SDL_Point size = window->outputSize();
        // The size is read for each picture and taken from the renderer's output, which can differ
        // from the window size asked for on a high-density screen.
        scene->stage->setViewport(size.x, size.y);
        engine::Painter painter(window->renderer());
        scene->stage->drawFrame(painter);
        std::filesystem::path file =
            std::filesystem::path(asset_paths::root).parent_path() / "shots" / (name + ".png");
        std::filesystem::create_directories(file.parent_path());
        // The picture is read back before present(), because the contents of the back buffer are
        // no longer defined afterwards.
        EXPECT_EQ(window->renderer().screenshot(file.string()), "");
        window->renderer().present();
    }

    // Sends the digits straight to the pad as its keys would, with an int payload and without
    // bubbling: '7' - '0' gives 7. The text must consist of digits only, as nothing is filtered
    // here.
    void type(const std::string& digits) {
        for (char c : digits)
            display->numpad()->dispatchEventWith(game::Numpad::DIGIT_PRESSED, false, c - '0');
    }

    // Members are destroyed in reverse order, so the window, declared first, outlives the scene
    // and the display objects.
    std::unique_ptr<engine::RenderWindow> window;
    std::unique_ptr<QuestionScene> scene;
    std::shared_ptr<QuestionDisplay> display = std::make_shared<QuestionDisplay>();
    std::shared_ptr<game::RatingButtons> rating = std::make_shared<game::RatingButtons>();
    std::vector<std::shared_ptr<game::Player>> players;
};

TEST_F(QuestionPicturesTest, MultipleChoiceAskedAndRevealed) {
    open("en");
    auto question = q::multipleChoice("Which river flows through the most capital cities of Europe?",
                                      {"The Rhine", "The Danube", "The Volga", "The Seine"});
    question->author = "Eleanor";
    display->showQuestion(question, players[1], players[2]);
    rating->show();
    // Scene time moves only by these calls, so the number of seconds decides which stage of the
    // animation the picture shows.
    scene->advance(0.6);
    shoot("question-choice-asked");

    // The local player and one opponent chose the right option; the third player another.
    display->showMultipleSelectionAnswer(
        {q::choice(*players[0], 2), q::choice(*players[1], 2), q::choice(*players[2], 3)}, "2");
    scene->advance(1.9);
    shoot("question-choice-revealed");
}

TEST_F(QuestionPicturesTest, NumericAskedAndRevealed) {
    open("en");
    auto question = q::numeric("In which year did the first person stand on the summit of Mount Everest?");
    display->showQuestion(question);
    rating->show();
    scene->advance(0.5);
    type("1950");
    scene->advance(0.1);
    shoot("question-numeric-asked");

    // The typed answer is submitted before the reveal, as in play. The ranks below follow the
    // distance from 1953: 0 is first, 3 is second and 32 is third, although the third player was
    // the fastest.
    display->onEnterPressed();
    display->showDigitalAnswer({q::numericAnswer(*players[0], "1950", 6.48, 2),
                                q::numericAnswer(*players[1], "1953", 8.15, 1),
                                q::numericAnswer(*players[2], "1921", 3.2, 3)},
                               "1953", true);
    scene->advance(6.3);
    shoot("question-numeric-revealed");
}

// The long question and author line test the room for text in the tablet arrangement, and nine
// digits fill the answer field to its limit.
TEST_F(QuestionPicturesTest, LongGermanTextsOnATablet) {
    open("de", false);
    auto question = q::numeric("Wie viele Kilometer Autobahn gab es im Jahr des Mauerfalls in der damaligen "
                               "Bundesrepublik Deutschland einschließlich der West-Berliner Stadtautobahn, "
                               "gerundet auf volle Hundert?");
    question->author = "Bundesverkehrswegeplanungsbeauftragte";
    display->showQuestion(question);
    rating->show();
    scene->advance(0.5);
    type("123456789");
    scene->advance(0.1);
    shoot("question-numeric-tablet-de");
    const auto& tf = *display->questionTF();
    // The text has to wrap and also be drawn smaller than its nominal size; if either stops
    // happening, the sample no longer exercises the fitting.
    EXPECT_LT(tf.renderedFontSize(), tf.fontSize());
    EXPECT_GT(tf.lineCount(), 1u);
}

} // namespace
