// The socket's line framer and line reader: the input arrives in pieces of a size chosen by its
// first byte, under a line cap chosen by its second, and every complete line is read as the
// socket reads it.
#include "engine/net/LineFramer.hpp"
#include "fuzz/FuzzSupport.hpp"
#include "game/serverclient/communicators/JSONSocket.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz_support::Silence silence;
    if (size < 2) return 0;
    const size_t piece = 1 + data[0] % 64;
    engine::LineFramer framer(16 + size_t(data[1]) * 64);
    std::string_view rest = fuzz_support::text(data + 2, size - 2);
    std::vector<std::string> lines;
    while (!rest.empty()) {
        std::string_view bytes = rest.substr(0, piece);
        rest.remove_prefix(bytes.size());
        if (!framer.feed(bytes, lines)) break;
    }
    for (const std::string& line : lines) {
        std::string problem;
        std::optional<nlohmann::json> value = game::JSONSocket::readLine(line, problem);
        if (value && value->is_object())
            (void)value->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    return 0;
}
