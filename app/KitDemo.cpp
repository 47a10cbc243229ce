/*
 * Builds one screen of UI controls and reports what the user does with them in a status line. The
 * constructor loads the skin atlas, puts the root on the stage and runs build(), which creates the
 * controls and keeps their event subscriptions. skin() supplies the pictures, or plain rectangles
 * when the atlas or a texture is missing, so the screen still comes up without its assets.
 * Handlers write through status(), which needs the text field that build() makes near its end, so
 * the order of the steps there matters.
 */
#include "app/KitDemo.hpp"
#include "app/DemoBuild.hpp"
#include "app/KitDemoRow.hpp"

#include "AssetPaths.hpp"
#include "engine/assets/ImageCodec.hpp"
#include "engine/assets/TextureAtlas.hpp"
#include "engine/core/ErrorReport.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/TextField.hpp"
#include "engine/kit/Button.hpp"
#include "engine/kit/Check.hpp"
#include "engine/kit/KitEvent.hpp"
#include "engine/kit/List.hpp"
#include "engine/kit/ProgressBar.hpp"
#include "engine/kit/ScrollBar.hpp"
#include "engine/kit/ScrollContainer.hpp"
#include "engine/kit/Slider.hpp"
#include "engine/kit/TextInput.hpp"
#include "engine/kit/ToggleButton.hpp"
#include "engine/kit/VerticalLayout.hpp"

#include <cmath>
#include <fstream>
#include <sstream>

namespace app {
namespace {

using namespace engine;

constexpr double kSkinScale = 0.75; // corners of nine-slice skins keep three quarters of their size

// Centre grids of the skins the demo uses, in the texture's points.
const std::map<std::string, Rectangle>& grids() {
    // Built once, on the first call. A grid of {8.5, 8.5, 21.5, 21.5} leaves corners of 8.5
    // points, which kSkinScale draws 6.375 units wide. A skin that is not listed here is drawn as
    // a plain image and stretches as a whole.
    static const std::map<std::string, Rectangle> table{
        {"BaseButtonBlue", {8.5, 8.5, 21.5, 21.5}},
        {"BaseButtonGreen", {8.5, 8.5, 21.5, 21.5}},
        {"BaseButtonDisabled", {8.5, 8.5, 21.5, 21.5}},
        {"BaseButtonRed", {8.5, 8.5, 21.5, 21.5}},
        {"BaseButtonSepia", {8.5, 8.5, 21.5, 21.5}},
        {"accordionBarInactive", {8.5, 8.5, 21.5, 21.5}},
        {"accordionBarActive", {8.5, 8.5, 21.5, 21.5}},
        {"TimerBg", {8.5, 8.5, 21.5, 21.5}},
        {"textInputBg", {11, 11, 78.5, 5}},
        {"profileBg", {35, 35, 442, 273.5}},
        {"vScrollBar", {6, 6, 2, 4.5}},
        {"vScrollBarBg", {6, 6, 2, 4.5}},
        {"rankingRowBg", {4, 4, 26, 26}},
        {"categorySelectBg", {8.5, 8.5, 21.5, 21.5}},
    };
    return table;
}

// Returns null when the XML or the picture cannot be read. Callers must allow for that, as skin()
// does.
std::shared_ptr<TextureAtlas> loadUiAtlas() {
    std::string folder = asset_paths::textures;
    std::ifstream in(folder + "/ui.xml");
    if (!in) {
        reportError("kit demo", "no ui atlas at " + folder + "; drawing plain colours");
        return nullptr;
    }
    std::stringstream xml;
    xml << in.rdbuf();
    std::string image = TextureAtlas::imagePathOf(xml.str());
    // The XML names its own picture; ui.png is used when it names none.
    ImageCodec::Decoded picture = ImageCodec::decodeFile(folder + "/" + (image.empty() ? "ui.png" : image));
    if (!picture.ok()) {
        reportError("kit demo", "ui atlas picture: " + picture.error);
        return nullptr;
    }
    // The bitmap is moved into the texture, so picture must not be used after this line.
    auto parsed = TextureAtlas::parse(xml.str(), Texture::fromBitmap(std::move(*picture.bitmap), 2));
    // Problems are reported, but whatever atlas the parser made is still returned.
    if (!parsed.ok())
        reportError("kit demo", "ui atlas: " + (parsed.problems.empty() ? "" : parsed.problems[0]));
    return parsed.atlas;
}

} // namespace

KitDemo::KitDemo(Stage& stage) : stage_(stage), atlas_(loadUiAtlas()), root_(std::make_shared<Sprite>()) {
    // The root goes on the stage before build(), so the text input is already there when build()
    // ends by giving it the focus.
    stage_.addChild(root_);
    build();
}

KitDemo::~KitDemo() {
    // The handlers capture this, so they are dropped before the tree is taken down.
    subscriptions_.clear();
    root_->removeFromParent(true);
}

std::shared_ptr<DisplayObject> KitDemo::skin(const std::string& id, double w, double h) {
    // A missing atlas and an unknown name both end as a null texture and take the plain rectangle
    // below.
    std::shared_ptr<Texture> texture = atlas_ ? atlas_->getTexture(id) : nullptr;
    std::shared_ptr<DisplayObject> out;
    if (!texture) {
        // A size of 0 means the caller gave none, and a rectangle has no picture to take one from,
        // so it gets 20 units.
        out = std::make_shared<Quad>(w > 0 ? w : 20, h > 0 ? h : 20, 0x9C7A4E);
    } else if (auto g = grids().find(id); g != grids().end()) {
        out = std::make_shared<Scale9Image>(Scale9Textures{texture, g->second}, kSkinScale);
    } else {
        out = std::make_shared<Image>(texture);
    }
    // With a width or height of 0 the picture keeps its own, and the control that receives the
    // skin can size it.
    if (w > 0) out->setWidth(w);
    if (h > 0) out->setHeight(h);
    return out;
}

void KitDemo::status(const std::string& s) {
    // status_ is null until build() has almost finished, so no handler that reports here may run
    // before then.
    status_->setText(s);
}

void KitDemo::build() {
    const Rectangle vis = stage_.visVP();
    auto background = std::make_shared<Quad>(vis.width, vis.height, 0xF3E2BC);
    background->setVertexColor(2, 0xD8BC86);
    background->setVertexColor(3, 0xD8BC86);
    root_->addChild(at(background, vis.x, vis.y));
    root_->addChild(at(kitText(220, 22, "Thanecraft UI kit", 18, kKitInk, "MyriadBold"), 10, 6));

    // The label's size follows the height: 13.5 for a button 30 high, 10.8 for one 24 high.
    auto button = [this](const std::string& label, const std::string& skinId, double w, double h) {
        auto b = std::make_shared<Button>();
        b->setDefaultSkin(skin(skinId));
        b->setSize(w, h);
        b->setLabelField(kitText(w, h, label, h * 0.45, 0xFFFFFF, "MyriadBoldCond", HAlign::Center));
        b->setPadding(2, 6, 2, 6);
        return b;
    };

    // Buttons: an enabled one with a pressed look, a disabled one.
    auto play = at(button("Play", "BaseButtonBlue", 96, 30), 10, 32);
    play->setDownSkin(skin("BaseButtonGreen"));
    subscriptions_.push_back(
        play->addEventListener(KitEvent::TRIGGERED, [this](Event&) { status("Play triggered"); }));
    auto locked = at(button("Locked", "BaseButtonBlue", 96, 30), 114, 32);
    locked->setDisabledSkin(skin("BaseButtonDisabled"));
    locked->setIsEnabled(false);
    root_->addChild(play);
    root_->addChild(locked);

    // Toggles that act as one choice.
    const char* filters[] = {"Power", "Gold", "Wins"};
    for (int i = 0; i < 3; ++i) {
        auto t = std::make_shared<ToggleButton>();
        // With toggling off, a tap does not flip the button by itself; the handler below sets the
        // selection. Tapping the chosen filter again therefore leaves it chosen, and one of the
        // three stays selected.
        t->setIsToggle(false);
        t->setDefaultSkin(skin("BaseButtonSepia"));
        t->setDefaultSelectedSkin(skin("BaseButtonRed"));
        t->setSize(64, 24);
        t->setLabelField(kitText(64, 24, filters[i], 11, 0xFFFFFF, "MyriadBold", HAlign::Center));
        // 64 units of width and a gap of 4 make the step of 68, so the buttons start at 10, 78 and
        // 146.
        t->setPosition(10 + i * 68, 68);
        // The button holds its own listener, so a shared pointer captured there would keep the
        // button alive for as long as the listener exists.
        std::weak_ptr<ToggleButton> weak = t;
        subscriptions_.push_back(
            t->addEventListener(KitEvent::TRIGGERED, [this, weak, name = std::string(filters[i])](Event&) {
                auto self = weak.lock();
                // Goes through all three buttons, selecting the tapped one and clearing the
                // others.
                for (auto& other : toggles_) other->setIsSelected(other == self);
                status("Filter: " + name);
            }));
        toggles_.push_back(t);
        root_->addChild(t);
    }
    // Starts with "Gold" chosen, set directly because the handler runs only on a tap.
    toggles_[1]->setIsSelected(true);

    // A check box with its caption.
    auto check = std::make_shared<Check>();
    check->setBoxIcons(skin("checkBoxEmpty", 16, 16), skin("checkBoxFilled", 16, 16));
    check->setGap(6);
    check->setLabelField(kitText(120, 18, "Select all friends", 12));
    // Ticked before the listener is added: a CHANGE sent now would reach status() while status_ is
    // still null.
    check->setIsSelected(true);
    subscriptions_.push_back(check->addEventListener(KitEvent::CHANGE, [this, c = check.get()](Event&) {
        status(c->isSelected() ? "Check: ticked" : "Check: cleared");
    }));
    root_->addChild(at(check, 10, 100));

    // A slider driving a progress bar.
    root_->addChild(at(kitText(80, 16, "Effects volume", 11), 10, 128));
    slider_ = std::make_shared<Slider>();
    slider_->setTrackSkin(skin("TimerBg", 130, 12));
    slider_->setThumbSkin(skin("BaseButtonBlue", 20, 20));
    // The starting value is also set ahead of the listener, which would use progress_ and status_
    // before they exist.
    slider_->setValue(0.6);
    root_->addChild(at(slider_, 92, 126));
    progress_ = std::make_shared<ProgressBar>();
    progress_->setBackgroundSkin(skin("TimerBg", 212, 14));
    progress_->setFillSkin(skin("BaseButtonGreen", 12, 10));
    // A padding of 2 above and below leaves 10 of the background's 14 units, the height the fill
    // skin was made with.
    progress_->setPadding(2);
    // Copies the starting value, since the listener below brings the two together only from the
    // first change on.
    progress_->setValue(slider_->value());
    root_->addChild(at(progress_, 10, 152));
    subscriptions_.push_back(slider_->addEventListener(KitEvent::CHANGE, [this](Event&) {
        progress_->setValue(slider_->value());
        // Rounding matters here: 0.29 * 100 comes out just under 29, and a bare cast would show
        // 28%.
        status("Volume " + std::to_string(static_cast<int>(std::lround(slider_->value() * 100))) + "%");
    }));

    // A single-line text input.
    input_ = std::make_shared<TextInput>();
    input_->setBackgroundSkin(skin("textInputBg"));
    input_->setSize(212, 26);
    input_->setFontSize(12);
    input_->setColor(0xFFFFFF);
    input_->setPadding(6, 10, 4, 10);
    input_->setMaxChars(24);
    input_->setText("Search friends");
    subscriptions_.push_back(
        input_->addEventListener(KitEvent::ENTER, [this](Event&) { status("Search: " + input_->text()); }));
    root_->addChild(at(input_, 10, 174));

    // A scroll container of bars that grow when tapped: the column flows again.
    bars_ = std::make_shared<ScrollContainer>();
    bars_->setSize(212, 106);
    auto layout = std::make_shared<VerticalLayout>();
    layout->setGap(3);
    // Justify gives the bars the column's width, so only their heights differ.
    layout->setHorizontalAlign(HorizontalAlign::Justify);
    bars_->setLayout(layout);
    bars_->setBackgroundSkin(skin("categorySelectBg"));
    // A call to the factory builds a new bar with its own thumb and track, because a display
    // object can sit in only one parent.
    bars_->setVerticalScrollBarFactory([this] {
        auto bar = std::make_shared<ScrollBar>();
        auto thumb = std::make_shared<Button>();
        thumb->setDefaultSkin(skin("vScrollBar", 5, 20));
        auto track = std::make_shared<Button>();
        track->setDefaultSkin(skin("vScrollBarBg", 5, 20));
        bar->setThumb(thumb);
        bar->setMinimumTrack(track);
        return bar;
    });
    const char* sections[] = {"Active games",   "Game buddies", "Categories",
                              "Sound settings", "Language",     "Rankings"};
    for (const char* name : sections) {
        auto bar = button(name, "accordionBarInactive", 200, 24);
        bar->setDefaultSelectedSkin(skin("accordionBarActive"));
        // Unlike the filters above, these buttons flip their own selection, and the handler only
        // reads it. Several can be open at once.
        bar->setIsToggle(true);
        std::weak_ptr<Button> weak = bar;
        subscriptions_.push_back(bar->addEventListener(KitEvent::TRIGGERED, [this, weak,
                                                                             s = std::string(name)](Event&) {
            auto b = weak.lock();
            if (!b) return;
            // An open bar grows from 24 to 44 units; closing brings it back to the height it was
            // built with.
            Juggler::main().tween(b, 0.25).to(DisplayProps::height(*b), b->isSelected() ? 44 : 24).start();
            status(s + (b->isSelected() ? " open" : " closed"));
        }));
        bars_->addItem(bar);
    }
    root_->addChild(at(bars_, 10, 206));

    // A list of 1,000 rows on a paper panel, with a scroll bar beside it.
    root_->addChild(at(skin("profileBg", 230, 300), 244, 8));
    root_->addChild(at(kitText(200, 20, "Rankings", 16, 0xB61509, "MyriadBold", HAlign::Center), 259, 14));
    auto records = std::make_shared<ListCollection>();
    const char* names[] = {"Asparuh", "Tervel", "Krum",   "Omurtag",   "Boris",
                           "Simeon",  "Petar",  "Samuil", "Ivan Asen", "Kaloyan"};
    std::vector<ListItem> items;
    // The first row is rank 1, "Asparuh 1", with 100000 / 3 = 33333; the last is rank 1000,
    // "Kaloyan 100", with 100000 / 1002 = 99 in whole numbers. The number after the name goes up
    // after ten rows, so no two names are the same. Adding 3 keeps the divisor above 0.
    for (int i = 0; i < 1000; ++i)
        items.push_back(ListItem::of(KitDemoRecord{
            i + 1, std::string(names[i % 10]) + " " + std::to_string(i / 10 + 1), 100000 / (i + 3)}));
    records->setItems(std::move(items));
    list_ = std::make_shared<List>();
    list_->setSize(210, 240);
    list_->setScrollBarDisplayMode(ScrollBarDisplayMode::Fixed);
    list_->setInteractionMode(InteractionMode::TouchAndScrollBars);
    list_->setVerticalScrollBarFactory([this] {
        auto bar = std::make_shared<ScrollBar>();
        auto thumb = std::make_shared<Button>();
        thumb->setDefaultSkin(skin("vScrollBar", 6, 20));
        auto track = std::make_shared<Button>();
        track->setDefaultSkin(skin("vScrollBarBg", 6, 20));
        bar->setThumb(thumb);
        bar->setMinimumTrack(track);
        return bar;
    });
    list_->setItemRendererFactory([this] {
        // Rows are 202 wide in a list of 210, which leaves 8 units for the scroll bar, whose skins
        // are 6 wide. The row gets skin() as a function, so it can fetch pictures without knowing
        // this class.
        return std::make_shared<KitDemoRow>(202, 25, [this](const std::string& id) { return skin(id); });
    });
    list_->setDataProvider(records);
    subscriptions_.push_back(list_->addEventListener(KitEvent::CHANGE, [this](Event&) {
        // The record is null when nothing is selected, or when the item holds another type, and
        // the text says so.
        auto record = list_->selectedItem().as<KitDemoRecord>();
        status(record ? "Picked " + record->name : "No row picked");
    }));
    root_->addChild(at(list_, 254, 38));

    // Has to be made before the selection below, whose CHANGE handler writes into it.
    status_ = at(kitText(220, 16, "Tap, drag, type", 11, kKitInk, "Myriad", HAlign::Center), 249, 281);
    root_->addChild(status_);

    // A state worth a screenshot: a row picked further down, a bar open, the input focused.
    list_->scrollToIndex(3);
    // Indexes count from 0, so 5 picks rank 6, "Simeon 1", with 100000 / 8 = 12500.
    list_->setSelectedIndex(5);
    input_->setFocus();
}

} // namespace app
