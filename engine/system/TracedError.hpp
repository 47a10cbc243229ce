#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// An error that remembers the stack where it was made, so its report shows where it was thrown
// and not only where it was caught.
class TracedError : public std::runtime_error {
public:
    explicit TracedError(const std::string& message);
    const std::string& stackTrace() const noexcept { return stackTrace_; }

private:
    std::string stackTrace_;
};

} // namespace engine
