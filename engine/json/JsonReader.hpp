#pragma once
#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The one reader of JSON text that comes from outside: replies and socket lines from the
// network, the local store and settings files from disk. It never throws, and it refuses
// nesting deeper than `maxDepth` arrays and objects while it reads, before anything that deep
// is built, so a small hostile text cannot exhaust the stack of whoever later copies, compares
// or writes the value.
//
//     engine::JsonReader::Result r = engine::JsonReader::read(body);
//     if (!r.ok()) report("the reply is unreadable: " + r.error); // no part of the text in it
//     else use(r.value);
class JsonReader {
public:
    static constexpr int kMaxDepth = 64;

    struct Result {
        nlohmann::json value; // the value read; null when it could not be read
        std::string error;    // empty when read, else why not (never a part of the text)
        std::size_t byte = 0; // where a syntax error or a bad number was found
        bool ok() const { return error.empty(); }
    };

    static Result read(std::string_view text, int maxDepth = kMaxDepth);
};

} // namespace engine
