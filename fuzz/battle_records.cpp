// The battle and question records: one server object (read as replies are read) given to every
// reader of a battle record.
#include "engine/json/JsonReader.hpp"
#include "fuzz/FuzzSupport.hpp"
#include "game/data/Answer.hpp"
#include "game/data/Question.hpp"
#include "game/models/Player.hpp"
#include "game/models/QuestionCategoryInfo.hpp"
#include "game/models/ShortGameInfo.hpp"

// Returning 0 means the input was handled; refused JSON ends here early.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz_support::Silence silence;
    engine::JsonReader::Result read = engine::JsonReader::read(fuzz_support::text(data, size));
    if (!read.ok()) return 0;
    // Not checked to be an object, so each reader has to cope with whatever kind of value the JSON
    // reader lets through.
    const nlohmann::json& object = read.value;
    (void)game::Question::fromObject(object);
    (void)game::Question::fromSummaryObject(object);
    (void)game::Answer::fromObject(object);
    (void)game::Answer::fromMultipleChoiceObject(object);
    (void)game::Answer::fromPreliminaryBattleAnswer(object);
    (void)game::Answer::fromOpponentAnswer(object);
    auto player = std::make_shared<game::Player>();
    // Three winners times two sides gives six calls per input, all with the same player; the empty
    // winner names neither side.
    for (const char* winner : {"attacker", "defender", ""})
        for (bool attacker : {true, false})
            (void)game::Answer::fromSummaryData(object, attacker, player, winner);
    (void)game::ShortGameInfo::fromObject(object);
    (void)game::QuestionCategoryInfo::fromObject(object);
    return 0;
}
