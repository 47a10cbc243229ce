// The conquest socket messages: one data object (read as socket lines are read) given to every
// message reader, and to the territory state.
#include "engine/json/JsonReader.hpp"
#include "fuzz/FuzzSupport.hpp"
#include "game/data/ConquestMessages.hpp"
#include "game/data/TerritoryState.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz_support::Silence silence;
    engine::JsonReader::Result read = engine::JsonReader::read(fuzz_support::text(data, size));
    if (!read.ok()) return 0;
    const nlohmann::json& d = read.value;
    (void)game::WaitingPlayersMessage::fromData(d);
    (void)game::ConquestStartMessage::fromData(d);
    (void)game::ConquestDataMessage::fromData(d);
    (void)game::QuestionMessage::fromData(d);
    (void)game::QuestionAnswerMessage::fromData(d);
    (void)game::QuestionResultsMessage::fromData(d);
    (void)game::BoostersMessage::fromData(d);
    (void)game::BoosterAverageMessage::fromData(d);
    (void)game::BoosterIntervalMessage::fromData(d);
    (void)game::Booster5050Message::fromData(d);
    (void)game::BoosterDistributionMessage::fromData(d);
    (void)game::MoneyInfoMessage::fromData(d);
    (void)game::ServerTextMessage::fromData(d);
    (void)game::ConquestCompleteMessage::fromData(d);
    try {
        (void)game::TerritoryState::fromObject(d); // refuses an unknown member by throwing
    } catch (const std::exception&) {
    }
    return 0;
}
