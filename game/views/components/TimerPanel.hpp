#pragma once
#include "engine/core/Subscription.hpp"
#include "game/views/components/BaseComponent.hpp"

#include <cstdint>
#include <memory>

namespace engine {
class Scale9Image;
class TextField;
class Timer;
} // namespace engine

namespace game {

class ISoundChannel;
class Player;

// The countdown bar of the question round: a strip near the top of both game screens whose fill
// empties and turns from green to red over the given seconds, with a message line over it, and
// "timeRunOut" once fewer than four seconds are left. It only shows time: it sends nothing when
// the time is up (the controllers keep their own limits) and listens to nothing on the shared
// dispatcher (its mediator and the conquest screen drive it).
//
//     timer->create();                    // by the owning screen, once attached
//     timer->show(); timer->start(15);    // a fresh run from a full bar; start again any time
//     timer->stop();                      // the answer: frozen, still shown
//     timer->hide();                      // silent and gone
class TimerPanel : public BaseComponent {
public:
    static constexpr int RED_CHN_START = 64;
    static constexpr int RED_CHN_DELTA = 191;
    static constexpr int GREEN_CHN_START = 255;
    static constexpr int GREEN_CHN_DELTA = 191;
    static constexpr int BLUE_CHN = 0x66;
    // The run-out sound starts at the first tick that leaves fewer seconds than this.
    static constexpr int RUN_OUT_SECONDS = 4;
    static constexpr double TICK = 1;
    // The strip, in percent of the visible viewport, phones and tablets alike: between the quit
    // button and the battle's avatars.
    static const engine::Rectangle BAR_RECT;

    TimerPanel();
    ~TimerPanel() override;

    // Builds the bar, the fill, the message line and the timer; hidden at once and idle.
    void create();

    // A countdown of whole seconds from a full bar. Zero or fewer seconds show an empty bar and
    // start no timer.
    void start(int seconds);
    // Stops the ticking and freezes the fill; stays shown, a playing run-out sound goes on.
    void stop();
    // Stops the ticking and the run-out sound, then fades out; a running fill tween finishes.
    void hide() override;

    // The question's message: whether the local player answers it. Only they see the fill.
    void setQuestionMessage(bool localPlayerActive);
    // The conquest territory choice's message, by who chooses and the phase; only the chooser
    // sees the fill.
    void setSelectionMessage(const std::shared_ptr<Player>& selectingPlayer, bool localSelect,
                             bool attackPhase);

    // Removes the tick listener and the timer, then the children. Safe to call twice.
    void destroy() override;

    // The seconds of the run still to tick: the run's length less the ticks done.
    int remainingTime() const;
    bool running() const;
    // The fill's visible width and its full width, in the panel's units.
    double fillWidth() const;
    double fullWidth() const { return fullWidth_; }
    std::uint32_t fillColor() const;
    // The tint for a fraction of the time used (0 to 1; outside is clamped).
    static std::uint32_t colorFor(double timeUsed);
    bool runOutSoundHeld() const { return runOutChannel_ != nullptr; }

    const std::shared_ptr<engine::Scale9Image>& background() const { return background_; }
    const std::shared_ptr<engine::Scale9Image>& fill() const { return fill_; }
    const std::shared_ptr<engine::TextField>& messageTF() const { return messageTF_; }

private:
    void onTick();
    void tweenFillTo(double width);
    void setFillWidth(double width);
    void recolor();
    void cancelFillTweens();

    int seconds_ = 0;
    double fullWidth_ = 0;
    double fullHeight_ = 0;
    std::shared_ptr<engine::Scale9Image> background_;
    std::shared_ptr<engine::Scale9Image> fill_;
    std::shared_ptr<engine::TextField> messageTF_;
    std::unique_ptr<engine::Timer> timer_;
    engine::Subscription tick_;
    std::shared_ptr<ISoundChannel> runOutChannel_;
};

} // namespace game
