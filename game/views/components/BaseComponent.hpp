#pragma once
#include "engine/core/EventDispatcher.hpp"
#include "engine/core/Subscription.hpp"
#include "engine/display/Rectangle.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/wiring/Injectable.hpp"
#include "game/interfaces/IBeanInjectable.hpp"

namespace engine {
class TouchEvent;
}

namespace game {

class SoundController;

// Base of the widgets placed in a screen or window. Services arrive with the container's
// injection each time the component is attached under the root; the first four can also be handed
// over by injectBeans. Each component brings its own build operation, which its owner calls after
// adding it. destroy() is idempotent; subclasses that run timers, tweens or sub-components stop
// them and call the base last.
class BaseComponent : public engine::Sprite, public engine::Injectable, public IBeanInjectable {
public:
    static constexpr double FADE_TIME = 0.2;

    explicit BaseComponent(double preferredWidth = 0, double preferredHeight = 0);

    void inject(engine::Container& container) override;
    void injectBeans(LayoutController* layout, AssetsController* assetsController,
                     UserInterfaceFactory* uiFactory, LocaleController* locale) override;
    // Hands this component's layout, assets, UI factory and locale services to the object.
    void inject(IBeanInjectable& injectedObject);

    // Hand cursor, and onTouch as the touch listener.
    void addButtonBehavior();
    // Plays "clickSnd" when a touch that began on the component (or inside it) ends.
    virtual void onTouch(engine::TouchEvent& e);
    // A black shade at 0.5 over the whole viewport, above the children present now.
    void addBackgroundShade();

    // Fades of 0.2 s; the touchable flag changes at the call. The last call wins.
    virtual void show();
    virtual void hide();
    virtual void enable();
    virtual void disable();

    // Removes and disposes the children, removes every listener, cancels the fades; stays in its
    // parent. Does nothing the second time.
    virtual void destroy();
    bool isDestroyed() const { return destroyed_; }
    // However the view goes (disposed by its parent too), destroy() runs first.
    void dispose() override;

    const double preferredWidth;
    const double preferredHeight;
    const engine::Rectangle prefRect;

    engine::EventDispatcher* dispatcher = nullptr;
    LocaleController* locale = nullptr;
    AssetsController* assetsController = nullptr;
    LayoutController* layout = nullptr;
    UserInterfaceFactory* uiFactory = nullptr;
    SoundController* soundController = nullptr;

protected:
    void fadeTo(double alpha, bool touchable);

private:
    engine::Subscription touch_;
    bool destroyed_ = false;
};

} // namespace game
