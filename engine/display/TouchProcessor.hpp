#pragma once
#include "engine/display/Touch.hpp"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace engine {

class Stage;

// Turns pointer and finger input into touch events on the display tree. Input is queued (stage
// units) and processed once a frame: a press hits the topmost touchable object; that object gets
// the touch's moves and its end wherever they happen; if it has left the tree since, the ancestors
// it had when the touch began still hear them (bubbling on from the first one it was cut from). Touches of
// several fingers that change in one step go out together; each target gets one event with its own touches.
class TouchProcessor {
public:
    explicit TouchProcessor(std::shared_ptr<Stage> stage);

    // Id 0 is the mouse pointer by convention; fingers use other ids.
    void enqueue(int id, TouchPhase phase, double stageX, double stageY);
    // Applies the queued input and dispatches the events. `now` is the time in seconds.
    void process(double now);
    // Ends every pressed touch where it is (for example when the app is deactivated).
    void cancelTouches(double now);

    // With multitouch off only one pressed touch at a time is taken (default: on).
    bool multitouchEnabled() const { return multitouch_; }
    void setMultitouchEnabled(bool on) { multitouch_ = on; }

    const std::vector<Touch>& currentTouches() const { return touches_; }

    // Told (true: the hand) whenever the pointer's object changes whether it wants the hand cursor.
    void setCursorListener(std::function<void(bool hand)> listener) { onCursor_ = std::move(listener); }

private:
    struct Input {
        int id;
        TouchPhase phase;
        double x, y;
    };
    void processGroup(const std::vector<Input>& group, double now);
    void updateCursor();
    Touch* find(int id);

    std::shared_ptr<Stage> stage_;
    std::vector<Input> queue_;
    std::vector<Touch> touches_;
    // Per pressed touch: the target's ancestors when it began, nearest first.
    std::map<int, std::vector<std::weak_ptr<DisplayObject>>> chains_;
    bool multitouch_ = true;
    std::function<void(bool)> onCursor_;
    bool hand_ = false;
    // For tap counting: the last press.
    double lastBeganTime_ = -1;
    double lastBeganX_ = 0, lastBeganY_ = 0;
    int lastTapCount_ = 0;
};

} // namespace engine
