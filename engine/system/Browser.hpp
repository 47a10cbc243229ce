#pragma once
#include "engine/system/ErrorReporter.hpp"

#include <functional>
#include <string>

namespace engine {

// Opens web pages in the system browser. Only http and https addresses with a host are opened;
// anything else is refused and reported. Addresses go to SDL_OpenURL, never through a shell.
class Browser {
public:
    using Opener = std::function<bool(const std::string& url)>;

    // The default opener is SDL_OpenURL; tests pass one that records.
    explicit Browser(ErrorReporter reporter = {}, Opener opener = {});

    static bool isAllowedAddress(const std::string& url);

    // True when the address was handed to the browser.
    bool open(const std::string& url);

private:
    ErrorReporter reporter_;
    Opener opener_;
};

} // namespace engine
