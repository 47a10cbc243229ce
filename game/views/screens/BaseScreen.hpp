#pragma once
#include "engine/core/EventDispatcher.hpp"
#include "engine/display/Rectangle.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/wiring/Injectable.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class DisplayObject;
class Image;
class Scroller;
class TextField;
} // namespace engine

namespace game {

class AssetsController;
class BaseButton;
class IBeanInjectable;
class LayoutController;
class LocalDataController;
class LocaleController;
class NavigationController;
class SoundController;
class TextEffects;
class UserInterfaceFactory;
class WindowController;

// Base of whatever fills a layer: the screens, the windows and the main menu bar. Services are
// injected each time the screen is attached under the root; its mediator (or whoever shows it)
// then calls create(), which builds every child. destroy() takes it all down again; a destroyed
// screen is not used again.
class BaseScreen : public engine::Sprite, public engine::Injectable {
public:
    static constexpr std::uint32_t PHASE_COLOR = 0xFF4800;
    static constexpr std::uint32_t PHASE_PULSE_COLOR = 0xFFFC00;

    BaseScreen() = default;

    void inject(engine::Container& container) override;

    // Builds the children; the base builds nothing.
    virtual void create() {}
    // Stores bg as the background, puts it below every child, scaled to the viewport's height and
    // centred horizontally, with the "smog" shade over it.
    virtual void drawBackground(std::shared_ptr<engine::Image> bg = nullptr);
    // Shows the text in the phase caption: a pulse to yellow and back, fully shown from 0.2 s to
    // 1.2 s, gone at 1.4 s. A new message replaces the one showing, with its own timing.
    virtual void showPhaseMessage(const std::string& phaseMessage);
    // Removes every listener, removes and disposes every child, forgets the background. Does
    // nothing the second time.
    virtual void destroy();
    bool isDestroyed() const { return destroyed_; }
    // However the view goes (disposed by its parent too), destroy() runs first.
    void dispose() override;

    // "Background", full height, centred, over black bars where it is narrower than the viewport.
    void addDefaultBackground();
    // The picture of the id on top, full height, centred both ways.
    void addCustomBackground(const std::string& texID);
    // Hands this screen's layout, assets, UI factory and locale services to the object.
    void inject(IBeanInjectable& injectedObject);
    // The quit (or back) button at rect (percent of the viewport), labelled with the text of
    // locId, on top; the subclass handles its "triggered".
    void drawQuitButton(const engine::Rectangle& rect = {1.5, 2, 15, 9},
                        const std::string& locId = "LOC_Quit");
    // The hidden orange phase caption and its shadow, centred in the viewport.
    void drawPhaseTF();
    // The list scrolls by dragging its content and through its scroll bars.
    void setListInteractionMode(engine::Scroller& list);

    engine::EventDispatcher* dispatcher = nullptr;
    LocaleController* locale = nullptr;
    AssetsController* assetsController = nullptr;
    LayoutController* layout = nullptr;
    NavigationController* navigationController = nullptr;
    WindowController* windowController = nullptr;
    UserInterfaceFactory* uiFactory = nullptr;
    LocalDataController* localDataController = nullptr;
    TextEffects* textEffects = nullptr;
    SoundController* soundController = nullptr;

protected:
    // Scales uniformly to the viewport's full height and centres horizontally (and vertically).
    void fitToViewportHeight(engine::DisplayObject& object) const;

    std::shared_ptr<engine::DisplayObject> backgroundImage;
    std::shared_ptr<BaseButton> quitButton;
    std::shared_ptr<engine::TextField> phaseTF;
    std::shared_ptr<engine::TextField> phaseTFshadow;

private:
    bool destroyed_ = false;
};

} // namespace game
