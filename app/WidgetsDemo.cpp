/*
 * Builds one scene of list, menu and player widgets under a single root sprite, served by a
 * container of controllers. The constructor loads the art, adds drawn flags, wires the services
 * and then places the widgets, and each step relies on the one before. Later work arrives through
 * the main juggler under token_: portraits, page loads, and the opening of the first section and
 * the fold-out. The ranking shows a sliding window over a fixed record table: reaching an end
 * leads through onPaging to showPage, which swaps the list's data. firstLoaded_, loadedCount_ and
 * loading_ carry that window between calls.
 */
#include "app/WidgetsDemo.hpp"
#include "app/DemoArt.hpp"
#include "app/WidgetsDemoRow.hpp"

#include "AssetPaths.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/assets/Bitmap.hpp"
#include "engine/assets/Texture.hpp"
#include "engine/core/ErrorReport.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/TextField.hpp"
#include "engine/kit/ListCollection.hpp"
#include "engine/kit/VerticalLayout.hpp"
#include "engine/wiring/Container.hpp"
#include "engine/wiring/ViewManager.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/CacheController.hpp"
#include "game/controllers/ErrorController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocalDataController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/MainGameController.hpp"
#include "game/controllers/NavigationController.hpp"
#include "game/controllers/SoundController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/controllers/WindowController.hpp"
#include "game/models/GameModel.hpp"
#include "game/models/Player.hpp"
#include "game/utils/TextEffects.hpp"
#include "game/views/components/AccordionBar.hpp"
#include "game/views/components/AccordionMenu.hpp"
#include "game/views/components/DecorativePaperBackground.hpp"
#include "game/views/components/DynamicList.hpp"
#include "game/views/components/FoldoutContainer.hpp"
#include "game/views/components/PlayerAvatar.hpp"
#include "game/views/components/ProfileCard.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

namespace app {
namespace {

using engine::Rectangle;

constexpr int kPlayers = 1000;
constexpr int kPage = 100;
// The most rows the list keeps after a page arrives. Beyond it, rows at the far end are dropped,
// so the window slides instead of growing to all records.
constexpr int kHeld = 250;
constexpr double kRowHeight = 14;
constexpr double kRowGap = 1;
constexpr double kPageDelay = 0.5;

// The table is built on the first call and shared afterwards. Index i holds rank i + 1, so a
// window starting at index 100 begins with rank 101.
std::vector<engine::ListItem>& rankingRecords() {
    static std::vector<engine::ListItem> records = [] {
        const char* names[] = {"Asparuh", "Tervel", "Krum",  "Omurtag", "Malamir", "Presian",
                               "Boris",   "Simeon", "Petar", "Samuil",  "Kaloyan", "Ivan Asen"};
        std::vector<engine::ListItem> out;
        // 7 and 12 have no common factor, so any 12 ranks in a row use each name once. Rank 1
        // takes names[7] and becomes "Simeon 1" with power 97963; rank 1000 ends at 61000.
        for (int rank = 1; rank <= kPlayers; ++rank)
            out.push_back(engine::ListItem::of(WidgetsDemoRecord{
                rank, std::string(names[(rank * 7) % 12]) + " " + std::to_string(rank), 98000 - rank * 37}));
        return out;
    }();
    return records;
}

// The flags the game downloads at run time, drawn here: a world for "en", three bands for "de".
void addFlags(engine::AssetManager& store) {
    const int w = 60, h = 40;
    engine::Bitmap world(w, h), bands(w, h);
    // The loop below writes only the pixels inside the disc, so the rest of the picture needs this
    // fill first.
    world.fill(0x2B6CB0FF);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Offsets are taken from the centre (30, 20), and squared distances are compared with
            // radius 14, which needs no square root.
            double dx = x - w / 2.0, dy = y - h / 2.0;
            if (dx * dx + dy * dy < 14 * 14)
                world.setPixel(x, y, (x / 6 + y / 5) % 3 ? 0x4CAF50FF : 0x2B6CB0FF);
            // Integer division puts the band edges at rows 13 and 26, so the bands are 13, 13 and
            // 14 rows high.
            bands.setPixel(x, y, y < h / 3 ? 0x111111FF : y < 2 * h / 3 ? 0xD32F2FFF : 0xF2C12EFF);
        }
    // buildFoldout looks the flags up by these exact names, so they must be in the store before
    // build() runs.
    store.addTexture("flag_en", engine::Texture::fromBitmap(world, 2));
    store.addTexture("flag_de", engine::Texture::fromBitmap(bands, 2));
}

// Power and country follow from the id: id 1 gives 1245 and "de", id 2 gives 1290 and "en".
std::shared_ptr<game::Player> makePlayer(std::int64_t id, const std::string& name, std::uint32_t color,
                                         std::int64_t points, const std::string& avatar, int slot) {
    auto p = std::make_shared<game::Player>();
    p->id = id;
    p->name = name;
    p->color = color;
    p->conquestPoints = points;
    p->power = 1200 + id * 45;
    p->country = id % 2 ? "de" : "en";
    p->avatarURL = avatar;
    p->localId = slot;
    return p;
}

} // namespace

WidgetsDemo::WidgetsDemo(engine::Stage& stage, const std::filesystem::path& storageFolder)
    : stage_(stage), store_(std::make_shared<engine::AssetManager>(2)) {
    // Set before anything is queued, so that a failure while loading already has somewhere to go.
    store_->setErrorHandler([](const std::string& m) { engine::reportError("widgets demo", m); });
    store_->enqueue(asset_paths::textures);
    store_->loadQueueNow();
    addFlags(*store_);
    wire(storageFolder);
    build();
}

WidgetsDemo::~WidgetsDemo() {
    // Pending calls for pages, the first section and the fold-out hold a bare this, so they are
    // cancelled before any widget goes. The listeners, which also hold this, follow before list_
    // is destroyed, and the container outlasts the widgets it served.
    engine::Juggler::main().cancelAll(token_);
    subscriptions_.clear();
    if (menu_) menu_->destroy();
    if (foldout_) foldout_->destroy();
    if (list_) list_->destroy();
    root_->removeFromParent(true);
    container_.reset();
}

void WidgetsDemo::wire(const std::filesystem::path& storageFolder) {
    cache_ = std::make_unique<game::CacheController>();
    game::CacheController::Services pictures;
    // Answers each request 0.1 s later from the juggler, so the picture comes after fetch has
    // returned, as it would from a network. The failure callback is left unnamed because this
    // source never reports one.
    pictures.fetch = [this](const std::string& address, std::function<void(std::string)> loaded,
                            std::function<void(std::string)>) {
        engine::Juggler::main().delayedCall(token_, 0.1, [address, loaded] { loaded(portraitPng(address)); });
    };
    pictures.reportError = [](const std::string& m) { engine::reportError("widgets demo", m); };
    cache_->setServices(pictures);

    root_ = std::make_shared<engine::Sprite>();
    // Each call appends a new sprite to root_, so the order of the calls below fixes the child
    // order: the screen, then the main view, then the tooltips.
    auto layer = [this] {
        auto s = std::make_shared<engine::Sprite>();
        root_->addChild(s);
        return s;
    };
    screen_ = layer();
    subView_ = std::make_shared<engine::ViewManager>(screen_);
    mainView_ = std::make_shared<engine::ViewManager>(layer());
    tooltipView_ = std::make_shared<engine::ViewManager>(layer());
    stage_.addChild(root_);

    container_ = std::make_unique<engine::Container>();
    auto& c = *container_;
    c.make<game::GameModel>()->staticUrl = "http://127.0.0.1:8470/static";
    c.make<game::MainGameController>();
    c.make<game::ErrorController>();
    c.make<game::LocalDataController>(storageFolder);
    c.make<game::NavigationController>();
    c.make<game::WindowController>();
    auto locale = c.make<game::LocaleController>();
    game::LocaleController::Table texts;
    // Only the first entry spells out std::pair; it fixes the element type to which the braced
    // entries after it convert. The first three ids are the titles that buildAccordion gives its
    // bars.
    for (auto [id, text] : {std::pair{"ActiveGames", "Your battles"},
                            {"GameBuddies", "Friends"},
                            {"RandomOpponent", "Random opponent"},
                            {"Searching", "Searching..."}})
        texts[id].text = text;
    locale->setTexts("en", texts);
    // The same store that received the art and the flags, so getImage in the build methods finds
    // both.
    c.make<game::AssetsController>()->setAssetsManager(store_);
    c.make<game::LayoutController>(stage_.visVP(), true);
    c.make<game::UserInterfaceFactory>();
    auto sound = c.make<game::SoundController>();
    game::SoundController::Services services;
    services.dispatcher = &c.dispatcher();
    // No value is ever found and saved ones are dropped, so sound settings do not carry over from
    // run to run.
    services.getValue = [](const std::string&) { return std::optional<std::string>(); };
    services.saveValue = [](const std::string&, const std::string&) {};
    sound->setServices(services);
    c.make<game::TextEffects>();
    c.add("tooltipView", tooltipView_);
    c.add("mainView", mainView_);
    c.add("subView", subView_);
    c.addRootView(root_);
    // Starting comes last, once the controllers, the three named views and the root view have all
    // been handed over.
    c.start();
}

void WidgetsDemo::build() {
    auto& assets = container_->get<game::AssetsController>();
    const Rectangle vis = stage_.visVP();
    auto background = assets.getImage("Background");
    // The height is fitted first and its scale copied to the width, which keeps the proportions.
    // The picture is then centred, and x may fall left of the view: a 570 wide picture in a 480
    // wide view starts 45 units before vis.x.
    background->setHeight(vis.height);
    background->setScaleX(background->scaleY());
    background->setPosition(vis.x + (vis.width - background->width()) / 2, vis.y);
    screen_->addChild(background);
    buildRanking();
    buildAccordion();
    buildFoldout();
    buildAvatars();
}

// ---- the paged ranking ------------------------------------------------------------------------

void WidgetsDemo::buildRanking() {
    auto paper = std::make_shared<game::DecorativePaperBackground>();
    screen_->addChild(paper);
    paper->setPosition(6, 30);
    paper->create(41, 82, stage_.visVP(), "Rankings");

    // The paper's measures are local to the panel, so the panel's own position (6, 30) is added to
    // get screen_ coordinates. They are read after create() has laid the panel out. The 8 unit
    // margin on the left is matched on the right by the 16 taken off the width.
    const double left = 6 + paper->paper()->x() + 8;
    const double top = 30 + paper->header()->height() + 2;
    const double width = paper->paper()->width() - 16;
    // The paper's bottom edge less a 12 unit margin, minus top. With a header 25 high and a paper
    // at y 20 that is 250 high, top is 57, the bottom is 288 and the list gets 231.
    const double height = 30 + paper->paper()->y() + paper->paper()->height() - 12 - top;
    list_ = std::make_shared<game::DynamicList>(width, height, kRowHeight, kRowGap);
    auto layout = std::make_shared<engine::VerticalLayout>();
    // The list and its layout are each told the gap, so both must use the same value.
    layout->setGap(kRowGap);
    list_->setLayout(layout);
    // width is captured by value because the factory can run long after this method has returned.
    list_->setItemRendererFactory([width] { return std::make_shared<WidgetsDemoRow>(width, kRowHeight); });
    list_->setPosition(left, top);
    screen_->addChild(list_);
    // The first fill and scroll happen before the listeners below are added, so they cannot start
    // a page load. Index 40 lies within the 100 rows of the first page.
    showPage(0);
    list_->scrollToIndex(40);
    subscriptions_.push_back(list_->addEventListener(game::DynamicList::SCROLLED_TO_END,
                                                     [this](engine::Event&) { onPaging(true); }));
    subscriptions_.push_back(list_->addEventListener(game::DynamicList::SCROLLED_TO_START,
                                                     [this](engine::Event&) { onPaging(false); }));
}

void WidgetsDemo::showPage(int first) {
    const auto& all = rankingRecords();
    // loadedCount_ is zero only before the first fill, which then takes one page. Later the caller
    // stores the wanted count before calling. The cap keeps the slice inside the table, provided
    // first is from 0 to kPlayers.
    int count = std::min(kPlayers - first, loadedCount_ == 0 ? kPage : loadedCount_);
    firstLoaded_ = first;
    loadedCount_ = count;
    // Each call gives the list a new collection with its own copy of the slice; the shared table
    // is never changed.
    list_->setDataProvider(std::make_shared<engine::ListCollection>(
        std::vector<engine::ListItem>(all.begin() + first, all.begin() + first + count)));
}

void WidgetsDemo::onPaging(bool atEnd) {
    // One load at a time: a second request would compute its page from a window that is about to
    // move.
    if (loading_) return;
    int last = firstLoaded_ + loadedCount_;
    // Nothing is left to load once the window touches the end of the table on the side that was
    // reached.
    if (atEnd ? last >= kPlayers : firstLoaded_ == 0) return;
    loading_ = true;
    list_->deactivate();
    engine::Juggler::main().delayedCall(token_, kPageDelay, [this, atEnd] {
        int first = firstLoaded_;
        int count = loadedCount_;
        int added = 0;
        if (atEnd) {
            added = std::min(kPage, kPlayers - (first + count));
            count += added;
            // Going down, a full page is dropped from the top. From 0 with 200 rows, adding 100
            // makes 300, so the window becomes 100 with 200 rows, ranks 101 to 300.
            if (count > kHeld) {
                first += kPage;
                count -= kPage;
            }
        } else {
            added = std::min(kPage, first);
            first -= added;
            // Going up, the surplus is cut from the bottom instead. From 800 with 200 rows the
            // window becomes 700 with 250 rows, ranks 701 to 950. The next step down then adds
            // only the 50 that remain.
            count = std::min(count + added, kHeld);
        }
        // Stored before showPage, which reads it as the number of rows to show.
        loadedCount_ = count;
        showPage(first);
        // The list is told how many rows arrived, not how much the window grew: the two differ
        // whenever rows were dropped at the other end.
        list_->onProviderUpdated(added);
        list_->activate();
        loading_ = false;
    });
}

// ---- accordion and fold-out -------------------------------------------------------------------

void WidgetsDemo::buildAccordion() {
    auto& factory = container_->get<game::UserInterfaceFactory>();
    menu_ = std::make_shared<game::AccordionMenu>(138, 160);
    menu_->setPosition(206, 8);
    screen_->addChild(menu_);
    struct Section {
        const char* title;
        const char* skin;
        std::vector<const char*> lines;
    };
    const Section sections[] = {
        {"ActiveGames", "BaseButtonBlue", {"Bruno - your turn", "Chen - waiting", "Dara - finished"}},
        {"GameBuddies", "accordionBarInactive", {"Eli", "Fen"}},
        {"RandomOpponent", "BaseButtonGreen", {"Find an opponent"}},
    };
    std::shared_ptr<game::AccordionBar> first;
    for (const Section& s : sections) {
        auto bar = std::make_shared<game::AccordionBar>();
        menu_->addBar(bar);
        bar->create(s.title, 138, 26, s.skin);
        auto content = std::make_shared<engine::Sprite>();
        double y = 4;
        for (const char* line : s.lines) {
            auto tf = factory.getTF(line, 10, 120, 14, false, {}, "Myriad");
            tf->setHAlign(engine::HAlign::Left);
            tf->setPosition(10, y);
            content->addChild(tf);
            y += 15;
        }
        // An invisible quad one unit wide that stretches the content 4 units past the last line's
        // step. Three lines end with y at 49, so that section is 53 high; a single line gives 23.
        auto filler = std::make_shared<engine::Quad>(1, y + 4, 0xFFFFFF); // the section's height
        filler->setAlpha(0);
        content->addChild(filler);
        bar->setContent(content);
        if (!first) first = bar;
    }
    // Runs from the juggler after build() has finished. The captured pointer keeps the bar alive
    // until then.
    engine::Juggler::main().delayedCall(token_, 0.1, [this, first] { menu_->toggleBar(first); });
}

void WidgetsDemo::buildFoldout() {
    auto& assets = container_->get<game::AssetsController>();
    auto& factory = container_->get<game::UserInterfaceFactory>();
    foldout_ = std::make_shared<game::FoldoutContainer>(26, 26, 118, 62, engine::Point{-1, 1});
    screen_->addChild(foldout_);
    foldout_->setPosition(448, 6);
    foldout_->create();
    auto content = std::make_shared<engine::Sprite>();
    const char* rows[][2] = {{"flag_en", "English"}, {"flag_de", "Deutsch"}};
    // Rows are 26 apart and 18 high, so they cover 6 to 24 and 32 to 50.
    for (int i = 0; i < 2; ++i) {
        auto flag = assets.getImage(rows[i][0]);
        container_->get<game::LayoutController>().absPropHeightScale(*flag, 18);
        flag->setPosition(8, 6 + i * 26);
        content->addChild(flag);
        auto name = factory.getTF(rows[i][1], 12, 70, 18, false, {}, "MyriadBold");
        name->setHAlign(engine::HAlign::Left);
        name->setColor(0xFFFFFF);
        name->setPosition(40, 6 + i * 26);
        content->addChild(name);
    }
    foldout_->setContent(content);
    auto icon = assets.getImage("menuLanguage");
    container_->get<game::LayoutController>().absPropHeightScale(*icon, 22);
    icon->setPosition(2, 2);
    foldout_->addChild(icon);
    engine::Juggler::main().delayedCall(token_, 0.1, [this] { foldout_->open(); });
}

// ---- players ----------------------------------------------------------------------------------

void WidgetsDemo::buildAvatars() {
    const std::string pictures = "http://127.0.0.1:8470/static/avatars/";
    // The widgets below pick players by index and share these objects. The second has no picture
    // address, which shows the look without one.
    players_ = {
        makePlayer(1, "Anna Maria Lopez", 0x2E6FD8, 1250, pictures + "anna.png", 0),
        makePlayer(2, "Bruno Diaz", 0xD8432E, 830, "", 1),
        makePlayer(3, "Chen Wei", 0x2F9E44, 410, pictures + "chen.png", 2),
    };
    // Puts the portrait on the screen before it is drawn; the caller picks the look on the
    // returned object. A null player makes an empty seat.
    auto add = [this](const std::shared_ptr<game::Player>& player, double x, double y) {
        auto avatar = std::make_shared<game::PlayerAvatar>(player);
        screen_->addChild(avatar);
        avatar->setPosition(x, y);
        return avatar;
    };
    add(players_[0], 232, 250)->drawDefault(9);
    add(players_[1], 284, 250)->drawDefault(9, false);
    add(players_[2], 318, 250)->drawConquestRanking(8, players_[2]->color);

    add(players_[0], 206, 254)->drawProfile(17);
    auto empty = add(nullptr, 268, 252);
    empty->drawLobbyBackground(15);
    auto seated = add(nullptr, 316, 252);
    seated->drawLobbyBackground(15);
    // The seat starts empty like the one before it and gets its player only after its background
    // is drawn.
    seated->setLobbyPlayer(players_[1]);

    auto card = std::make_shared<game::ProfileCard>(players_[2], game::ProfileCard::CONQUEST, 126, 78);
    screen_->addChild(card);
    card->setPosition(350, 96);
    card->create();
    auto battleCard = std::make_shared<game::ProfileCard>(players_[0], game::ProfileCard::BATTLE, 126, 78);
    screen_->addChild(battleCard);
    battleCard->setPosition(350, 182);
    battleCard->create();
}

} // namespace app
