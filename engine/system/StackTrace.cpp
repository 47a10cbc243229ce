/*
 * Reads the stack with backtrace() and writes each frame as a text line, with C++ names demangled
 * where possible.
 */
#include "engine/system/StackTrace.hpp"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace engine {
namespace {

// "binary(mangled+0x1f) [0x...]" -> "binary(demangled+0x1f) [0x...]"
std::string demangleLine(const std::string& line) {
    auto open = line.find('(');
    auto plus = line.find('+', open == std::string::npos ? 0 : open);
    // A line with no name to demangle, such as "app(+0x1f) [0x...]", is returned unchanged.
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return line;
    std::string mangled = line.substr(open + 1, plus - open - 1);
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> plain(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), std::free);
    if (status != 0 || !plain) return line;
    return line.substr(0, open + 1) + plain.get() + line.substr(plus);
}

} // namespace

std::string captureStackTrace(int skip) {
    constexpr int kMaxFrames = 48;
    void* frames[kMaxFrames];
    int count = backtrace(frames, kMaxFrames);
    // One allocation holds all the strings, so a single free() releases them; if it failed, frames
    // print as "?".
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    std::string text;
    // Frame 0 is this function itself, hence the + 1: with skip 1 and 5 frames, frames 2 to 4 are
    // printed.
    for (int i = skip + 1; i < count; ++i) {
        if (!text.empty()) text += '\n';
        text += "  at ";
        text += symbols ? demangleLine(symbols.get()[i]) : std::string("?");
    }
    return text;
}

} // namespace engine
