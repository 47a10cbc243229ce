// The configuration: a "server/config" reply taken by the game model, and the deployment
// settings file that the command line names.
#include "fuzz/FuzzSupport.hpp"
#include "game/DeploymentSettings.hpp"
#include "game/models/GameModel.hpp"
#include "game/serverclient/communicators/CommunicatorHttp.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz_support::Silence silence;
    const std::string_view text = fuzz_support::text(data, size);

    game::DeploymentSettings settings;
    std::string error;
    settings.apply(std::string(text), error);

    std::string problem;
    std::optional<nlohmann::json> reply = game::CommunicatorHttp::readEnvelope(text, problem);
    if (!reply) return 0;
    game::GameModel model;
    model.setConfig(*reply);
    model.setConfig(*reply); // a second reply replaces the lists of the first
    for (std::int64_t id : {0, 1, 4, -1}) (void)model.getCategoryPrice(id);
    return 0;
}
