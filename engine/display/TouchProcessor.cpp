#include "engine/display/TouchProcessor.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/TouchEvent.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kMultiTapTime = 0.3;
constexpr double kMultiTapDistance = 25;

bool pressed(TouchPhase p) {
    return p == TouchPhase::Began || p == TouchPhase::Moved || p == TouchPhase::Stationary;
}

} // namespace

TouchProcessor::TouchProcessor(std::shared_ptr<Stage> stage) : stage_(std::move(stage)) {}

void TouchProcessor::enqueue(int id, TouchPhase phase, double stageX, double stageY) {
    if (!std::isfinite(stageX) || !std::isfinite(stageY) || phase == TouchPhase::Stationary) return;
    queue_.push_back({id, phase, stageX, stageY});
}

Touch* TouchProcessor::find(int id) {
    for (auto& t : touches_)
        if (t.id == id) return &t;
    return nullptr;
}

void TouchProcessor::process(double now) {
    std::vector<Input> pending;
    pending.swap(queue_);
    size_t i = 0;
    while (i < pending.size()) {
        std::vector<Input> group;
        while (i < pending.size()) {
            int id = pending[i].id;
            if (std::any_of(group.begin(), group.end(), [id](const Input& g) { return g.id == id; })) break;
            group.push_back(pending[i++]);
        }
        processGroup(group, now);
    }
}

void TouchProcessor::processGroup(const std::vector<Input>& group, double now) {
    std::vector<int> changed;
    std::vector<std::shared_ptr<DisplayObject>> hoverOuts;
    for (const Input& in : group) {
        Touch* t = find(in.id);
        if (in.phase == TouchPhase::Began || in.phase == TouchPhase::Hover) {
            if (t && pressed(t->phase)) continue; // already down: a repeated press or a hover is noise
            if (in.phase == TouchPhase::Began && !multitouch_ &&
                std::any_of(touches_.begin(), touches_.end(),
                            [&](const Touch& o) { return pressed(o.phase); }))
                continue;
            if (!t) {
                Touch fresh;
                fresh.id = in.id;
                fresh.globalX = fresh.previousGlobalX = in.x;
                fresh.globalY = fresh.previousGlobalY = in.y;
                touches_.push_back(fresh);
                t = &touches_.back();
            }
            DisplayObject* hit = stage_ ? stage_->hitTest({in.x, in.y}, true) : nullptr;
            std::shared_ptr<DisplayObject> hitShared = hit ? hit->weak_from_this().lock() : nullptr;
            if (in.phase == TouchPhase::Hover) {
                auto old = t->target.lock();
                if (old && old != hitShared) hoverOuts.push_back(old);
            } else {
                bool near = std::abs(in.x - lastBeganX_) < kMultiTapDistance &&
                            std::abs(in.y - lastBeganY_) < kMultiTapDistance;
                lastTapCount_ = (lastBeganTime_ >= 0 && now - lastBeganTime_ <= kMultiTapTime && near)
                                    ? lastTapCount_ + 1
                                    : 1;
                lastBeganTime_ = now;
                lastBeganX_ = in.x;
                lastBeganY_ = in.y;
                t->tapCount = lastTapCount_;
                static uint64_t lastPressId = 0;
                t->pressId = ++lastPressId;
            }
            t->target = hitShared;
            if (in.phase == TouchPhase::Began) {
                auto& chain = chains_[in.id];
                chain.clear();
                for (DisplayObject* p = hit ? hit->parent() : nullptr; p; p = p->parent())
                    chain.push_back(p->weak_from_this());
            }
        } else if (!t || !pressed(t->phase)) {
            continue; // a move or release without a press
        }
        t->previousGlobalX = t->globalX;
        t->previousGlobalY = t->globalY;
        t->globalX = in.x;
        t->globalY = in.y;
        t->phase = in.phase;
        t->timestamp = now;
        changed.push_back(in.id);
    }
    if (changed.empty() && hoverOuts.empty()) return;
    for (auto& t : touches_)
        if (pressed(t.phase) && std::find(changed.begin(), changed.end(), t.id) == changed.end())
            t.phase = TouchPhase::Stationary;

    std::vector<Touch> snapshot = touches_;
    std::vector<std::shared_ptr<DisplayObject>> done;
    auto dispatchTo = [&](const std::shared_ptr<DisplayObject>& target, std::vector<Touch> touches,
                          int pressedId) {
        if (target && std::find(done.begin(), done.end(), target) != done.end()) return;
        auto chain = chains_.find(pressedId);
        if (!target && chain == chains_.end()) return;
        TouchEvent event(std::move(touches));
        std::vector<const DisplayObject*> heard;
        if (target) {
            done.push_back(target);
            target->dispatchEvent(event);
            for (const DisplayObject* p = target.get(); p; p = p->parent()) heard.push_back(p);
        }
        // A target cut from the tree (or gone) since the press began: its former ancestors still
        // hear the touch.
        if (chain == chains_.end()) return;
        for (const auto& weak : chain->second) {
            auto ancestor = weak.lock();
            if (event.isPropagationStopped()) return;
            if (!ancestor || std::find(heard.begin(), heard.end(), ancestor.get()) != heard.end()) continue;
            ancestor->dispatchEvent(event);
            for (const DisplayObject* p = ancestor.get(); p; p = p->parent()) heard.push_back(p);
        }
    };
    for (int id : changed) {
        auto it = std::find_if(snapshot.begin(), snapshot.end(), [id](const Touch& t) { return t.id == id; });
        if (it == snapshot.end()) continue;
        auto target = it->target.lock();
        std::vector<Touch> mine;
        for (const auto& t : snapshot)
            if (target ? t.target.lock() == target : t.id == id) mine.push_back(t);
        dispatchTo(target, std::move(mine), id);
    }
    for (const auto& old : hoverOuts) {
        std::vector<Touch> hovering;
        for (const auto& t : snapshot)
            if (t.phase == TouchPhase::Hover) hovering.push_back(t);
        dispatchTo(old, std::move(hovering), -1);
    }
    for (const auto& t : touches_)
        if (t.phase == TouchPhase::Ended) chains_.erase(t.id);
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) { return t.phase == TouchPhase::Ended; }),
                   touches_.end());
    updateCursor();
}

void TouchProcessor::updateCursor() {
    bool hand = false;
    if (Touch* pointer = find(0))
        for (auto o = pointer->target.lock(); o && !hand;
             o = o->parent() ? o->parent()->weak_from_this().lock() : nullptr)
            hand = o->useHandCursor();
    if (hand == hand_) return;
    hand_ = hand;
    if (onCursor_) onCursor_(hand);
}

void TouchProcessor::cancelTouches(double now) {
    std::vector<Input> ends;
    for (const auto& t : touches_)
        if (pressed(t.phase)) ends.push_back({t.id, TouchPhase::Ended, t.globalX, t.globalY});
    if (!ends.empty()) processGroup(ends, now);
}

} // namespace engine
