#pragma once
#include "engine/core/TaskHandle.hpp"
#include "engine/display/Image.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Juggler;

// A frame animation: an image that shows its textures one after another at a frame rate.
// Frames usually come from AssetManager::getTextures(prefix) (natural order). It moves only while
// playing and advanced: attachTo() lets a juggler advance it every frame until it is detached or
// disposed. A clip that does not loop stops on its last frame and completes; every completion
// calls the completion callback and dispatches DisplayEvent::COMPLETE.
class MovieClip : public Image {
public:
    static constexpr double kDefaultFps = 12;

    explicit MovieClip(std::vector<std::shared_ptr<Texture>> frames, double fps = kDefaultFps);
    ~MovieClip() override;

    size_t numFrames() const { return frames_.size(); }
    size_t currentFrame() const { return current_; }
    void setCurrentFrame(size_t frame);
    double fps() const { return fps_; }
    void setFps(double fps);
    bool loop() const { return loop_; }
    void setLoop(bool on) { loop_ = on; }
    double totalTime() const;

    void play();
    void pause();
    // Pauses and goes back to the first frame.
    void stop();
    bool isPlaying() const { return playing_; }
    bool isComplete() const;

    void setOnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); }
    void advanceTime(double seconds);

    // The juggler advances the clip every frame (the main one by default).
    void attachTo(Juggler& juggler);
    void detach();

    void dispose() override;

private:
    void showFrame(size_t frame);

    std::vector<std::shared_ptr<Texture>> frames_;
    double fps_;
    bool loop_ = true;
    bool playing_ = true;
    size_t current_ = 0;
    double time_ = 0; // within the current cycle
    std::function<void()> onComplete_;
    TaskHandle ticking_;
};

} // namespace engine
