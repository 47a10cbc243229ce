#pragma once
#include "engine/core/Juggler.hpp"
#include "engine/core/Owner.hpp"
#include "engine/core/Subscription.hpp"
#include "engine/display/Sprite.hpp"

#include <cmath>
#include <memory>
#include <vector>

namespace engine {

// What part of a control needs drawing again. Subclasses may use bits from User upwards.
struct Invalid {
    static constexpr unsigned Data = 1u << 0;
    static constexpr unsigned Size = 1u << 1;
    static constexpr unsigned State = 1u << 2;
    static constexpr unsigned Styles = 1u << 3;
    static constexpr unsigned Selected = 1u << 4;
    static constexpr unsigned Layout = 1u << 5;
    static constexpr unsigned Scroll = 1u << 6;
    static constexpr unsigned Skin = 1u << 7;
    static constexpr unsigned User = 1u << 16;
    static constexpr unsigned All = ~0u;
};

// Base of the UI controls: a container that draws itself lazily. Setters mark parts invalid;
// validate() runs initialize() once and then draw() for what is invalid. Controls on the stage
// are validated once a frame before drawing (see ValidationQueue); call validate() to get the
// final size at once.
//
// Size: an explicit width or height (set through setWidth/setHeight or setSize) is kept; an
// unset one is measured by the control in draw(). width()/height() report the measured size
// times the scale.
//
// destroy() releases the control's listeners, tweens, delayed calls and children; it may be
// called twice, and a destroyed control draws nothing more. Removing a control from the stage
// does not destroy it: it can be added again.
class Control : public Sprite {
public:
    Control();
    ~Control() override;

    bool isEnabled() const { return enabled_; }
    virtual void setIsEnabled(bool enabled);

    // NaN when unset.
    double explicitWidth() const { return explicitWidth_; }
    double explicitHeight() const { return explicitHeight_; }
    void setExplicitWidth(double w);
    void setExplicitHeight(double h);
    void setSize(double w, double h);
    // Unscaled measured size.
    double actualWidth() const { return actualWidth_; }
    double actualHeight() const { return actualHeight_; }

    // In the parent's units, like every display object: the explicit size divided by the scale.
    void setWidth(double w) override;
    void setHeight(double h) override;

    void invalidate(unsigned flags = Invalid::All);
    bool isInvalid(unsigned flags = Invalid::All) const { return (flags_ & flags) != 0; }
    void validate();
    bool isInitialized() const { return initialized_; }

    virtual void destroy();
    bool isDestroyed() const { return destroyed_; }
    void dispose() override;

protected:
    // The measured size, whatever the children cover.
    Rectangle contentBounds(const DisplayObject* targetSpace) const override;

    // Builds children once, before the first draw.
    virtual void initialize() {}
    // Draws what isInvalid() reports; the flags are cleared after it returns.
    virtual void draw() {}
    // Sets the measured size; dispatches RESIZE when it changed. True when it changed.
    bool setActualSize(double w, double h);
    // The size to use: the explicit one when set, else the measured one.
    static double pick(double explicitValue, double measured) {
        return std::isnan(explicitValue) ? measured : explicitValue;
    }

    virtual void addedToStage() {}
    virtual void removedFromStage() {}

    // The owner of this control's tweens and calls, and the juggler they run on (remembered, so
    // destroy() can cancel them).
    Owner owner() const { return Owner(weak_from_this()); }
    Juggler& juggler();
    // Keeps a subscription until destroy().
    void keep(Subscription subscription) { subscriptions_.push_back(std::move(subscription)); }

    template <class T>
    std::shared_ptr<T> self() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

private:
    friend class ValidationQueue;

    bool enabled_ = true;
    double explicitWidth_ = NAN;
    double explicitHeight_ = NAN;
    double actualWidth_ = 0;
    double actualHeight_ = 0;
    unsigned flags_ = Invalid::All;
    unsigned flagsDuringDraw_ = 0;
    bool initialized_ = false;
    bool validating_ = false;
    bool queued_ = false;
    bool destroyed_ = false;
    std::weak_ptr<Juggler> juggler_;
    std::vector<Subscription> subscriptions_;
    Subscription stageAdded_;
    Subscription stageRemoved_;
};

} // namespace engine
