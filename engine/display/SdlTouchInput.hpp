#pragma once
#include <SDL.h>

#include <cstdint>
#include <map>

namespace engine {

class Stage;
class TouchProcessor;

// Feeds SDL mouse and finger events to a touch processor in stage units. The mouse is touch 0
// (hovering when no button is down); fingers get ids from 1. Mouse events that SDL makes up from
// fingers are ignored, so a finger counts once. Shows the hand cursor where objects ask for it.
class SdlTouchInput {
public:
    SdlTouchInput(TouchProcessor& processor, const Stage& stage);
    ~SdlTouchInput();
    SdlTouchInput(const SdlTouchInput&) = delete;
    SdlTouchInput& operator=(const SdlTouchInput&) = delete;

    // Window size (in mouse-event units) and drawable size (pixels) for the coordinate change.
    void setWindowSize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
    // True when the event was pointer input.
    bool handle(const SDL_Event& event);

private:
    void emit(int id, int phase, double windowX, double windowY);

    TouchProcessor& processor_;
    const Stage& stage_;
    double ratioX_ = 1;
    double ratioY_ = 1;
    int pixelWidth_ = 1;
    int pixelHeight_ = 1;
    bool mouseDown_ = false;
    std::map<SDL_FingerID, int> fingers_;
    int nextFinger_ = 1;
    SDL_Cursor* hand_ = nullptr;
    SDL_Cursor* arrow_ = nullptr;
};

} // namespace engine
