#pragma once

namespace game {

class AssetsController;
class LayoutController;
class LocaleController;
class UserInterfaceFactory;

// An object that can be handed four services by hand, when it has to work before the container
// has injected it.
class IBeanInjectable {
public:
    virtual ~IBeanInjectable() = default;
    virtual void injectBeans(LayoutController* layout, AssetsController* assetsController,
                             UserInterfaceFactory* uiFactory, LocaleController* locale) = 0;
};

} // namespace game
