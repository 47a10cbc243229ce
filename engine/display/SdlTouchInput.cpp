/*
 * Converts SDL pointer events to stage coordinates and queues them on the touch processor. Mouse
 * positions are scaled from window units to pixels, finger positions from fractions of the window,
 * and both then pass through emit(). setWindowSize() has to supply the real sizes before finger
 * positions mean anything. In the other direction, the processor's cursor requests come back
 * through a listener.
 */
#include "engine/display/SdlTouchInput.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/TouchProcessor.hpp"

namespace engine {

SdlTouchInput::SdlTouchInput(TouchProcessor& processor, const Stage& stage)
    : processor_(processor), stage_(stage) {
    // The listener captures this, which is why the class is not copyable and the destructor
    // removes the listener. Each cursor is created on first request and then reused.
    processor_.setCursorListener([this](bool hand) {
        SDL_Cursor*& cursor = hand ? hand_ : arrow_;
        if (!cursor) cursor = SDL_CreateSystemCursor(hand ? SDL_SYSTEM_CURSOR_HAND : SDL_SYSTEM_CURSOR_ARROW);
        if (cursor) SDL_SetCursor(cursor);
    });
}

SdlTouchInput::~SdlTouchInput() {
    // Removed before the cursors are freed, so no later request can reach them.
    processor_.setCursorListener(nullptr);
    if (hand_) SDL_FreeCursor(hand_);
    if (arrow_) SDL_FreeCursor(arrow_);
}

void SdlTouchInput::setWindowSize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    if (windowWidth <= 0 || windowHeight <= 0 || pixelWidth <= 0 || pixelHeight <= 0) return;
    // With a window 800 wide and a drawable of 1600 pixels the ratio is 2, so a mouse x of 100
    // becomes pixel 200.
    ratioX_ = static_cast<double>(pixelWidth) / windowWidth;
    ratioY_ = static_cast<double>(pixelHeight) / windowHeight;
    pixelWidth_ = pixelWidth;
    pixelHeight_ = pixelHeight;
}

void SdlTouchInput::emit(int id, int phase, double px, double py) {
    Point p = stage_.pixelsToStage(px, py);
    processor_.enqueue(id, static_cast<TouchPhase>(phase), p.x, p.y);
}

bool SdlTouchInput::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
        // Ignored buttons and finger-made mouse events still return true, as they are pointer
        // input.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
        mouseDown_ = true;
        emit(0, static_cast<int>(TouchPhase::Began), e.button.x * ratioX_, e.button.y * ratioY_);
        return true;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
        mouseDown_ = false;
        emit(0, static_cast<int>(TouchPhase::Ended), e.button.x * ratioX_, e.button.y * ratioY_);
        return true;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
        emit(0, static_cast<int>(mouseDown_ ? TouchPhase::Moved : TouchPhase::Hover), e.motion.x * ratioX_,
             e.motion.y * ratioY_);
        return true;
    case SDL_FINGERDOWN: {
        int id = nextFinger_++;
        // Ids run from 1 to 1000000 and then start again at 1, skipping 0 because that is the
        // mouse.
        if (nextFinger_ > 1000000) nextFinger_ = 1;
        fingers_[e.tfinger.fingerId] = id;
        emit(id, static_cast<int>(TouchPhase::Began), e.tfinger.x * pixelWidth_, e.tfinger.y * pixelHeight_);
        return true;
    }
    case SDL_FINGERMOTION: {
        auto it = fingers_.find(e.tfinger.fingerId);
        // Motion from a finger with no recorded press is dropped.
        if (it != fingers_.end())
            emit(it->second, static_cast<int>(TouchPhase::Moved), e.tfinger.x * pixelWidth_,
                 e.tfinger.y * pixelHeight_);
        return true;
    }
    case SDL_FINGERUP: {
        auto it = fingers_.find(e.tfinger.fingerId);
        if (it != fingers_.end()) {
            emit(it->second, static_cast<int>(TouchPhase::Ended), e.tfinger.x * pixelWidth_,
                 e.tfinger.y * pixelHeight_);
            // Forgotten after its end is sent, so the next press gets a new id even if SDL reuses
            // the finger id.
            fingers_.erase(it);
        }
        return true;
    }
    default:
        return false;
    }
}

} // namespace engine
