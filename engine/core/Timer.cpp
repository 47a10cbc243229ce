/*
 * Counts whole intervals out of the seconds a juggler animation passes in, dispatching a tick for
 * each and a completion after the last. Every start and stop moves the run number on; the
 * animation carries the number it was started with and ends once the two differ. That lets a
 * listener stop, reset or restart the timer in the middle of a tick.
 */
#include "engine/core/Timer.hpp"

#include "engine/core/ErrorReport.hpp"

#include <cmath>
#include <string>

namespace engine {
namespace {

const std::string kTick = "timer";
const std::string kComplete = "timerComplete";
constexpr double kEpsilon = 1e-7;
constexpr double kShortestInterval = 0.001;

} // namespace

struct Timer::State {
    std::weak_ptr<Juggler> juggler;
    Owner owner;
    double interval = 1;
    int repeatCount = forever;
    int count = 0;
    double elapsed = 0;
    std::uint64_t run = 0; // bumped by every start and stop: a tick loop of an older run ends
    // The run that `job` was made for; running() needs it to equal `run`.
    std::uint64_t jobRun = 0;
    TaskHandle job;
    EventDispatcher events;

    // A negative limit is never reached. The test is >= because setRepeatCount() may put the limit
    // below the count.
    bool finishedCount() const { return repeatCount >= 0 && count >= repeatCount; }

    // One advance of the run `mine`; false ends it.
    static bool advance(const std::shared_ptr<State>& s, std::uint64_t mine, double seconds) {
        s->elapsed += seconds;
        // A long frame catches up: an endless timer of 1 s given 2.5 s ticks twice and keeps 0.5 s
        // towards the third tick.
        while (s->elapsed + kEpsilon >= s->interval) {
            s->elapsed -= s->interval;
            // Raised before the event, so a listener's currentCount() includes this tick.
            ++s->count;
            s->events.dispatchEventWith(kTick);
            if (s->run != mine) return false; // stopped, reset or restarted by a listener
            if (s->finishedCount()) {
                // Ends the run before completion is announced: listeners see running() as false,
                // and a reset() and start() made there begin a run that this one leaves alone.
                ++s->run;
                s->events.dispatchEventWith(kComplete);
                return false;
            }
        }
        return true;
    }
};

Timer::Timer(Owner owner, double interval, int repeatCount, Juggler& juggler)
    : state_(std::make_shared<State>()) {
    state_->juggler = juggler.weak_from_this();
    state_->owner = std::move(owner);
    // Negated so that NaN fails too. An interval of 0 would keep an endless timer looping inside
    // advance().
    if (!(interval >= kShortestInterval) || !std::isfinite(interval)) {
        reportError("Timer", "bad interval " + std::to_string(interval) + " s; using 1 ms");
        interval = kShortestInterval;
    }
    state_->interval = interval;
    setRepeatCount(repeatCount);
}

Timer::~Timer() {
    stop();
}

void Timer::start() {
    State& s = *state_;
    // Once the repeats are used up, start() does nothing until reset() or a higher repeat count.
    if (running() || s.repeatCount == 0 || s.finishedCount()) return;
    auto juggler = s.juggler.lock();
    if (!juggler) {
        reportError("Timer", "its juggler is gone");
        return;
    }
    s.elapsed = 0;
    std::uint64_t mine = ++s.run;
    s.jobRun = mine;
    s.job = juggler->animate(s.owner, [weak = std::weak_ptr<State>(state_), mine](double seconds) {
        auto state = weak.lock();
        return state && state->run == mine && State::advance(state, mine, seconds);
    });
}

void Timer::stop() {
    // Cancelling the job does not break a loop already inside advance(); the changed run number
    // does.
    ++state_->run;
    state_->job.cancel();
}

void Timer::reset() {
    stop();
    state_->count = 0;
}

bool Timer::running() const {
    return state_->run == state_->jobRun && state_->job.active();
}

int Timer::currentCount() const {
    return state_->count;
}

int Timer::repeatCount() const {
    return state_->repeatCount;
}

void Timer::setRepeatCount(int count) {
    if (count < forever) {
        reportError("Timer", "bad repeat count " + std::to_string(count) + "; using 0");
        count = 0;
    }
    state_->repeatCount = count;
}

double Timer::interval() const {
    return state_->interval;
}

Subscription Timer::onTick(std::function<void()> listener) {
    if (!listener) return {};
    return state_->events.addEventListener(kTick, [fn = std::move(listener)](Event&) { fn(); });
}

Subscription Timer::onComplete(std::function<void()> listener) {
    if (!listener) return {};
    return state_->events.addEventListener(kComplete, [fn = std::move(listener)](Event&) { fn(); });
}

} // namespace engine
