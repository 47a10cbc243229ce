#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <vector>

namespace engine {

// An alert drawn into the app's own window, where the system has no message box of its own (an
// X server without its core fonts, say): the title, the message and a row of buttons on a panel
// over a shaded window. Like a message box it holds the app until a button is pressed: a click
// on a button, Enter for the first one, Escape (or closing the window) for the last.
//
//     WindowAlert alert(window, "No network", "Connect to internet and play", {"Retry"});
//     if (alert.ok()) pressed = alert.waitForPress();
class WindowAlert {
public:
    WindowAlert(SDL_Window* window, std::string title, std::string message, std::vector<std::string> buttons);
    ~WindowAlert();
    WindowAlert(const WindowAlert&) = delete;
    WindowAlert& operator=(const WindowAlert&) = delete;

    // The window can draw it (it has a renderer and a font was found); else why not.
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // Draws the alert into the window's back buffer (not presented).
    void draw();
    // Draws and presents it until a button is pressed; the index of that button. Closing the
    // window counts as the last button, and the app is asked to quit as it would have been.
    int waitForPress();

    // Where a button lies, in the window's pixels (for tests and for the pointer).
    SDL_Rect buttonRect(int index) const;

private:
    struct Line {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    struct OpenFont {
        bool bold;
        int size;
        TTF_Font* font;
    };
    TTF_Font* font(bool bold, int pixelSize);
    Line makeLine(const std::string& text, bool bold, int pixelSize, SDL_Color color);
    void layout();
    int buttonAt(int windowX, int windowY) const;
    void freeLines();

    SDL_Window* window_;
    SDL_Renderer* renderer_ = nullptr;
    std::string title_, message_;
    std::vector<std::string> labels_;
    std::string error_;
    int outputW_ = 0, outputH_ = 0;
    Line titleLine_;
    std::vector<Line> messageLines_;
    std::vector<Line> buttonLines_;
    SDL_Rect panel_{};
    std::vector<SDL_Rect> buttons_;
    int hover_ = -1;
    bool ttfReady_ = false;
    std::vector<OpenFont> fonts_;
};

} // namespace engine
