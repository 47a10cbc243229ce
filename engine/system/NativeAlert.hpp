#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// A dialog of the operating system with a title, a message and buttons. The callback receives
// the index of the pressed button, once.
class NativeAlert {
public:
    using Callback = std::function<void(int button)>;

    virtual ~NativeAlert() = default;
    virtual bool isSupported() const = 0;
    // False when the alert could not be shown; the callback is then never called.
    virtual bool show(const std::string& title, const std::string& message,
                      const std::vector<std::string>& buttons, Callback callback) = 0;
};

} // namespace engine
