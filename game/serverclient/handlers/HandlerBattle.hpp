#pragma once
#include "game/serverclient/handlers/HandlerAbstract.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace game {

// The game server's actions of battle mode. Battle, opponent, category and question ids are
// integers, so nothing but digits is ever spliced into a path.
class HandlerBattle : public HandlerAbstract {
public:
    using HandlerAbstract::HandlerAbstract;

    void getBattlesList(Callback callback);
    // `failed` (optional) runs when the request ends on the send-fail path instead of the callback.
    void continueBattle(std::int64_t gameId, Callback callback, Notice failed = {});
    // `token` and `time` come from a rematch; a missing one is not sent.
    void battleStart(std::int64_t opponentId, const std::optional<std::string>& token,
                     std::optional<std::int64_t> time, std::int64_t categoryId, Callback callback);
    void battleAccept(std::int64_t gameId, Callback callback);
    void battleReject(std::int64_t gameId, Callback callback);
    void battleAnswer(std::int64_t gameId, double answerValue, Callback callback);
    void battleAnswerStart(std::int64_t gameId, Callback callback);
    // `target` and `army`: server unit ids.
    void battleSetTargets(std::int64_t gameId, std::int64_t target, std::int64_t army, Callback callback);
    // `data`: an empty list, or an object such as {"army": unit} (sent as data[army]). `failed`
    // (optional) runs when the request ends on the send-fail path instead of the callback.
    void useBooster(std::int64_t gameId, const std::string& type, const nlohmann::json& data,
                    Callback callback, Notice failed = {});
    void startRandomBattle(Callback callback);
    void listCategories(Callback callback);
    // `rate`: "up" or "down".
    void rateQuestion(std::int64_t questionId, const std::string& rate, Callback callback);
    void pokeNotify(std::int64_t pokeBattleId, Callback callback);
};

} // namespace game
