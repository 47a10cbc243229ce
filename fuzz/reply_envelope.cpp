// The game server's reply envelope: a body read as the HTTP client reads it, checked as an
// envelope, searched for a session end, and flattened into form fields as requests are.
#include "fuzz/FuzzSupport.hpp"
#include "game/serverclient/communicators/CommunicatorHttp.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz_support::Silence silence;
    std::string problem;
    std::optional<nlohmann::json> reply =
        game::CommunicatorHttp::readEnvelope(fuzz_support::text(data, size), problem);
    if (!reply) return 0;
    game::CommunicatorHttp::endsSession(*reply);
    game::CommunicatorHttp::fixParameters(*reply);
    (void)reply->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    nlohmann::json copy = *reply;
    fuzz_support::expect(copy == *reply);
    return 0;
}
