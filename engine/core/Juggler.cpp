/*
 * Schedules tweens, delayed calls and animations and runs them as time is advanced. New tasks wait
 * in separate lists that advance() merges before it moves the time, so callbacks can schedule
 * freely without disturbing the lists being walked. Cancelling mostly just sets a flag on the
 * task; the advance skips flagged tasks and drops them afterwards. Tweens are also indexed by
 * target, which lets a starting tween take properties over from running ones.
 */
#include "engine/core/Juggler.hpp"

#include "engine/core/Clock.hpp"
#include "engine/core/ErrorReport.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Frame steps add up with rounding errors: times within this are equal.
constexpr double kEpsilon = 1e-7;
// Delayed calls of owners that went away are dropped this often (in advances).
constexpr int kSweepEvery = 60;

struct Tween : TaskHandle::State {
    TweenDefinition spec;
    // Counts from the first advance and includes the delay.
    double elapsed = 0;
    bool started = false;
};

struct Call : TaskHandle::State {
    // A point on the juggler's own time line, not a remaining wait.
    double due = 0;
    std::uint64_t order = 0;
    std::function<void()> fn;
    std::string tag;
};

struct Animation : TaskHandle::State {
    std::function<bool(double)> step;
};

// A min-heap on (due, order).
bool laterCall(const std::shared_ptr<Call>& a, const std::shared_ptr<Call>& b) {
    // The standard heap functions put the greatest element in front, so comparing by "later"
    // brings the earliest call there. Of two calls due at 2.0 s, the one with the lower order runs
    // first.
    return a->due > b->due || (a->due == b->due && a->order > b->order);
}

double checkedSeconds(double seconds, const char* what) {
    // NaN fails the first comparison, so it is reported like a negative or infinite time.
    if (seconds >= 0 && std::isfinite(seconds)) return seconds;
    reportError(what, "bad time " + std::to_string(seconds) + " s; using 0");
    return 0;
}

// Runs a callback (an empty one does nothing), reporting what it throws. Returns false when it threw.
template <class F>
bool runCallback(const F& fn, const char* where) {
    // A std::function can be tested for being empty; a capturing lambda cannot, and is simply
    // called.
    if constexpr (std::is_constructible_v<bool, const F&>) {
        if (!fn) return true;
    }
    return guarded(where, fn);
}

// Mixes each 8-bit channel by itself so that none carries into its neighbour. From 0x000000 to
// 0xFF0000 at 0.5, red is 127.5, rounds to 128 and gives 0x800000. The clamp is for eases that
// overshoot: an e of 1.1 would push red past 255.
std::uint32_t mixColor(double from, double to, double e) {
    auto a = static_cast<std::uint32_t>(from), b = static_cast<std::uint32_t>(to);
    std::uint32_t out = 0;
    for (int shift = 16; shift >= 0; shift -= 8) {
        double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        double c = std::clamp(std::round(ca + (cb - ca) * e), 0.0, 255.0);
        out |= static_cast<std::uint32_t>(c) << shift;
    }
    return out;
}

} // namespace

struct Juggler::Impl {
    double time = 0;
    bool advancing = false;
    std::uint64_t nextOrder = 0;
    std::int64_t advances = 0;

    std::vector<std::shared_ptr<Tween>> tweens, newTweens;
    // These are raw pointers, so a tween must leave the index before its last shared_ptr goes.
    std::unordered_map<const void*, std::vector<Tween*>> tweensOf; // every tween not yet swept
    std::vector<std::shared_ptr<Call>> calls, newCalls;            // calls: a heap
    std::vector<std::shared_ptr<Animation>> animations, newAnimations;

    // --- tweens

    void index(Tween* t) { tweensOf[t->spec.target.key()].push_back(t); }

    void unindex(Tween* t) {
        auto it = tweensOf.find(t->spec.target.key());
        // The key may be gone already, when a callback of an immediate tween has called clear().
        if (it == tweensOf.end()) return;
        auto& list = it->second;
        list.erase(std::remove(list.begin(), list.end(), t), list.end());
        if (list.empty()) tweensOf.erase(it);
    }

    // The list is walked in place, so fn may change flags on a tween but must not start tweens or
    // run callbacks that could.
    template <class F>
    void forTweensOf(const Owner& target, F&& fn) {
        auto it = tweensOf.find(target.key());
        if (it == tweensOf.end()) return;
        for (Tween* t : it->second)
            if (!t->done()) fn(*t);
    }

    static bool hasActiveTrack(const Tween& t) {
        return std::any_of(t.spec.tracks.begin(), t.spec.tracks.end(),
                           [](const auto& k) { return k.active; });
    }

    // Running tweens of the same target give up the properties this one moves.
    void overwrite(Tween& t) {
        for (const auto& track : t.spec.tracks) {
            // A track without a name cannot be matched, so it never takes a property from another
            // tween.
            if (track.name.empty()) continue;
            forTweensOf(t.spec.target, [&](Tween& other) {
                // A tween still in its delay keeps its properties; it does its own overwriting
                // when it starts.
                if (&other == &t || !other.started) return;
                bool had = false;
                for (auto& k : other.spec.tracks)
                    if (k.active && k.name == track.name) {
                        k.active = false;
                        had = true;
                    }
                // A tween that loses one of two properties goes on with the other. One that loses
                // its last is cancelled, so its onComplete does not run.
                if (had && !hasActiveTrack(other)) other.cancelled = true;
            });
        }
    }

    // Runs when the delay ends, not when the tween is scheduled, so the motion begins from
    // whatever value the property has by then.
    static bool readStart(Tween& t) {
        return runCallback(
            [&] {
                for (auto& k : t.spec.tracks) {
                    if (!k.active) continue;
                    // Only the low 24 bits are kept, the three channels mixColor() works on; a
                    // double holds them exactly.
                    k.from = k.kind == TweenTrack::Kind::Color ? static_cast<double>(k.getColor() & 0xFFFFFFu)
                                                               : k.get();
                }
            },
            "tween start values");
    }

    static bool apply(Tween& t, double e) {
        return runCallback(
            [&] {
                for (auto& k : t.spec.tracks) {
                    if (!k.active) continue;
                    switch (k.kind) {
                    case TweenTrack::Kind::Number:
                        k.set(k.from + (k.to - k.from) * e);
                        break;
                    case TweenTrack::Kind::Color:
                        k.setColor(mixColor(k.from, k.to, e));
                        break;
                    case TweenTrack::Kind::Alpha: {
                        double alpha = k.from + (k.to - k.from) * e;
                        if (alpha > 0 && k.setVisible) k.setVisible(true); // visible before it shows
                        k.set(alpha);
                        // Hiding comes after the value is set, and an ease that dips below 0 hides
                        // the target too.
                        if (alpha <= 0 && k.setVisible) k.setVisible(false);
                        break;
                    }
                    }
                }
            },
            "tween update");
    }

    // Moves a tween on by dt; marks it finished or cancelled when it ends.
    void step(Tween& t, double dt) {
        // Taken before done() is asked, so a shared owner cannot vanish between that check and the
        // callbacks.
        auto hold = t.spec.target.lock();
        if (t.done()) return;
        t.elapsed += dt;
        if (!t.started) {
            // Eight steps of 0.1 s add up to slightly less than 0.8, and the tolerance lets a 0.8
            // s delay still end on the eighth.
            if (t.elapsed + kEpsilon < t.spec.delay) return;
            t.started = true;
            // Rivals must give way before the start values are read and the first value is
            // written, or two tweens would go on setting the same property.
            overwrite(t);
            if (!readStart(t)) {
                t.cancelled = true;
                return;
            }
            runCallback(t.spec.onStart, "tween onStart");
            // onStart may have cancelled this tween, or started an immediate one that took its
            // last property.
            if (t.done()) return;
        }
        // The frame that ends the delay may fall a rounding error short of it.
        render(t, std::max(0.0, t.elapsed - t.spec.delay));
    }

    // Turns the time since the delay into a progress value and applies it. With duration 2, repeat
    // 1 and yoyo, local 3.5 is progress 1.75: leg 1, 0.75 within it, run backwards, so the ease
    // gets 0.25. A throwing setter cancels the tween, while a throw from onUpdate or onComplete is
    // only reported.
    void render(Tween& t, double local) {
        const TweenDefinition& s = t.spec;
        // These defaults serve a zero duration: it jumps to the end value and finishes on its
        // first render, whatever the repeat count.
        double p = 1;
        bool last = true;
        if (s.duration > 0) {
            // With infinitely many legs the end test below can never succeed, so a negative repeat
            // runs until cancelled.
            double legs = s.repeat < 0 ? std::numeric_limits<double>::infinity() : s.repeat + 1.0;
            if (local + kEpsilon >= legs * s.duration) {
                // The final value bypasses the ease. A yoyo with an odd repeat has an even number
                // of legs and so ends where it began.
                p = s.yoyo && s.repeat % 2 == 1 ? 0 : 1;
            } else {
                last = false;
                double progress = local / s.duration;
                double leg = std::floor(progress);
                double within = std::clamp(progress - leg, 0.0, 1.0);
                bool backwards = s.yoyo && static_cast<std::int64_t>(leg) % 2 == 1;
                p = s.ease(backwards ? 1 - within : within);
            }
        }
        if (!apply(t, p)) {
            t.cancelled = true;
            return;
        }
        if (t.done()) return;
        runCallback(s.onUpdate, "tween onUpdate");
        if (!last || t.done()) return;
        // Set before the callback, so that a tween started for the same target inside onComplete
        // finds this one done and leaves it alone.
        t.finished = true;
        runCallback(s.onComplete, "tween onComplete");
    }

    // --- delayed calls

    void runDueCalls() {
        // The loop ends even if a callback keeps scheduling 0 s calls, because those go to
        // newCalls.
        while (!calls.empty() && calls.front()->due <= time + kEpsilon) {
            std::pop_heap(calls.begin(), calls.end(), laterCall);
            // The call leaves the heap before it runs, since its callback may cancel others and so
            // have sweepCalls() rebuild the heap.
            std::shared_ptr<Call> call = std::move(calls.back());
            calls.pop_back();
            auto hold = call->owner.lock();
            if (call->done()) continue;
            call->finished = true;
            if (!runCallback(call->fn, "delayed call") && !call->tag.empty())
                reportError("delayed call", "the call was tagged \"" + call->tag + "\"");
        }
    }

    void sweepCalls() {
        auto dead = [](const std::shared_ptr<Call>& c) { return c->done(); };
        calls.erase(std::remove_if(calls.begin(), calls.end(), dead), calls.end());
        // Removing from the middle breaks the heap order, so it is built again. newCalls is a
        // plain list and needs no such step.
        std::make_heap(calls.begin(), calls.end(), laterCall);
        newCalls.erase(std::remove_if(newCalls.begin(), newCalls.end(), dead), newCalls.end());
    }

    template <class Match>
    void cancelCallsWhere(Match match) {
        for (auto* list : {&calls, &newCalls})
            for (auto& c : *list)
                if (match(*c)) c->cancelled = true;
        sweepCalls();
    }

    // --- animations

    static void step(Animation& a, double dt) {
        auto hold = a.owner.lock();
        if (a.done()) return;
        bool more = false;
        if (!runCallback([&] { more = a.step(dt); }, "animation")) more = false;
        // Returning false and throwing both end the animation here.
        if (!more) a.finished = true;
    }

    // --- the advance

    void mergeNew() {
        for (auto& t : newTweens) tweens.push_back(std::move(t));
        newTweens.clear();
        for (auto& c : newCalls) {
            calls.push_back(std::move(c));
            std::push_heap(calls.begin(), calls.end(), laterCall);
        }
        newCalls.clear();
        for (auto& a : newAnimations) animations.push_back(std::move(a));
        newAnimations.clear();
    }

    void advance(double dt) {
        mergeNew();
        // Time moves before any callback runs, so a delay requested in a callback counts from the
        // end of this step: going from 1.0 to 1.1, a 0.5 s call becomes due at 1.6.
        time += dt;
        // The size stays fixed during the loop: new tweens go to newTweens, and clear() erases
        // nothing while advancing.
        for (size_t i = 0, n = tweens.size(); i < n; ++i) step(*tweens[i], dt);
        runDueCalls();
        for (size_t i = 0, n = animations.size(); i < n; ++i) step(*animations[i], dt);

        tweens.erase(std::remove_if(tweens.begin(), tweens.end(),
                                    [this](const std::shared_ptr<Tween>& t) {
                                        if (!t->done()) return false;
                                        // Must happen while the tween still exists, as unindex()
                                        // reads its target's key.
                                        unindex(t.get());
                                        return true;
                                    }),
                     tweens.end());
        animations.erase(
            std::remove_if(animations.begin(), animations.end(), [](auto& a) { return a->done(); }),
            animations.end());
        if (++advances % kSweepEvery == 0) sweepCalls();
    }
};

Juggler::Juggler() : impl_(std::make_unique<Impl>()) {}

// Defined here because destroying the unique_ptr needs the complete Impl.
Juggler::~Juggler() = default;

std::shared_ptr<Juggler> Juggler::create() {
    // The constructor is private, which rules out make_shared. Shared ownership is required, since
    // advanceTime() calls shared_from_this().
    return std::shared_ptr<Juggler>(new Juggler());
}

Juggler& Juggler::main() {
    return Clock::main().juggler();
}

void Juggler::advanceTime(double seconds) {
    if (!(seconds >= 0) || !std::isfinite(seconds)) {
        reportError("Juggler", "cannot advance by " + std::to_string(seconds) + " seconds");
        return;
    }
    // A nested advance would merge into and erase from the lists the outer one is walking.
    if (impl_->advancing) {
        reportError("Juggler", "advanceTime called from inside an advance; ignored");
        return;
    }
    impl_->advancing = true;
    auto keep = shared_from_this(); // a callback may drop the last owner of this juggler
    impl_->advance(seconds);
    impl_->advancing = false;
}

double Juggler::elapsed() const {
    return impl_->time;
}

TweenBuilder Juggler::tween(Owner target, double duration) {
    return TweenBuilder(weak_from_this(), std::move(target), duration);
}

// Repairs a bad definition and reports it instead of refusing it: bad times become 0, a repeat
// below -1 becomes 0, and unusable tracks are dropped. A tween left with no tracks still keeps its
// timing and runs its callbacks.
TaskHandle Juggler::start(TweenDefinition spec) {
    spec.duration = checkedSeconds(spec.duration, "tween duration");
    spec.delay = checkedSeconds(spec.delay, "tween delay");
    if (spec.repeat < -1) {
        reportError("tween", "bad repeat count " + std::to_string(spec.repeat) + "; playing once");
        spec.repeat = 0;
    }
    if (!spec.ease) spec.ease = ease::byDefault;
    auto incomplete = [](const TweenTrack& k) {
        switch (k.kind) {
        case TweenTrack::Kind::Color:
            return !k.getColor || !k.setColor;
        case TweenTrack::Kind::Alpha:
            return !k.get || !k.set || !k.setVisible;
        default:
            return !k.get || !k.set;
        }
    };
    auto& tracks = spec.tracks;
    auto bad = std::remove_if(tracks.begin(), tracks.end(), incomplete);
    if (bad != tracks.end()) {
        reportError("tween", "a property without getter or setter was left out");
        tracks.erase(bad, tracks.end());
    }

    auto t = std::make_shared<Tween>();
    // Copied before the definition is moved away on the next line.
    t->owner = spec.target;
    t->spec = std::move(spec);
    // Indexed even if it runs at once below, so that killTweensOf() from one of its own callbacks
    // can find it.
    impl_->index(t.get());
    if (t->spec.duration == 0 && t->spec.delay == 0) {
        // A change at once: applied now, not on the next advance.
        impl_->step(*t, 0);
        impl_->unindex(t.get());
        // By now onStart, onUpdate and onComplete have run, before the caller has this handle.
        return TaskHandle(t);
    }
    impl_->newTweens.push_back(t);
    return TaskHandle(t);
}

// Reaches waiting and delayed tweens as well, through the index. They are only marked here and
// leave the lists at the end of an advance, without onComplete.
void Juggler::killTweensOf(const Owner& target) {
    impl_->forTweensOf(target, [](Tween& t) { t.cancelled = true; });
}

// Unlike overwrite(), this also takes the property from tweens that have not started yet.
void Juggler::killTweensOf(const Owner& target, std::string_view property) {
    impl_->forTweensOf(target, [&](Tween& t) {
        bool had = false;
        for (auto& k : t.spec.tracks)
            if (k.active && k.name == property) {
                k.active = false;
                had = true;
            }
        if (had && !Impl::hasActiveTrack(t)) t.cancelled = true;
    });
}

TaskHandle Juggler::delayedCall(Owner owner, double seconds, std::function<void()> fn, std::string tag) {
    if (!fn) return {};
    auto call = std::make_shared<Call>();
    call->owner = std::move(owner);
    call->due = impl_->time + checkedSeconds(seconds, "delayed call");
    // Grows with each call scheduled, which keeps calls due at the same time in the order they
    // were made.
    call->order = ++impl_->nextOrder;
    call->fn = std::move(fn);
    call->tag = std::move(tag);
    impl_->newCalls.push_back(call);
    return TaskHandle(call);
}

void Juggler::cancelDelayedCalls(const Owner& owner) {
    impl_->cancelCallsWhere([&](const Call& c) { return c.owner == owner; });
}

void Juggler::cancelDelayedCalls(const Owner& owner, std::string_view tag) {
    impl_->cancelCallsWhere([&](const Call& c) { return c.owner == owner && c.tag == tag; });
}

void Juggler::cancelDelayedCallsTagged(std::string_view tag) {
    impl_->cancelCallsWhere([&](const Call& c) { return c.tag == tag; });
}

TaskHandle Juggler::animate(Owner owner, std::function<bool(double)> step) {
    if (!step) return {};
    auto a = std::make_shared<Animation>();
    a->owner = std::move(owner);
    a->step = std::move(step);
    impl_->newAnimations.push_back(a);
    return TaskHandle(a);
}

// Usable from inside a callback: tweens and animations are only marked, and the lists of calls may
// be swept because a running call has already left them.
void Juggler::cancelAll(const Owner& owner) {
    killTweensOf(owner);
    cancelDelayedCalls(owner);
    for (auto* list : {&impl_->animations, &impl_->newAnimations})
        for (auto& a : *list)
            if (a->owner == owner) a->cancelled = true;
}

// Everything is marked before anything is freed, so a tween whose callback asked for this stops at
// its next done() check.
void Juggler::clear() {
    auto& i = *impl_;
    for (auto* list : {&i.tweens, &i.newTweens})
        for (auto& t : *list) t->cancelled = true;
    for (auto* list : {&i.calls, &i.newCalls})
        for (auto& c : *list) c->cancelled = true;
    for (auto* list : {&i.animations, &i.newAnimations})
        for (auto& a : *list) a->cancelled = true;
    if (i.advancing) return; // the advance in progress drops them when it ends
    i.tweens.clear();
    i.newTweens.clear();
    // Emptied along with the tweens, or it would keep pointers to freed ones.
    i.tweensOf.clear();
    i.calls.clear();
    i.newCalls.clear();
    i.animations.clear();
    i.newAnimations.clear();
}

} // namespace engine
