/*
 * Turns battle moves into HTTP requests. Actions on a running battle carry its id in the path,
 * built by battlePath(); the others use a fixed path and put any ids in the parameters. Everything
 * then goes through get() or post() of the base, and the class keeps no record of the battle, so
 * the caller supplies the id each time.
 */
#include "game/serverclient/handlers/HandlerBattle.hpp"

#include "game/serverclient/handlers/JsonNumber.hpp"

#include <utility>

namespace game {

using nlohmann::json;

namespace {

// `rest` must bring its own leading slash: 42 with "/accept" gives "battles/42/accept".
std::string battlePath(std::int64_t gameId, const char* rest) {
    return "battles/" + std::to_string(gameId) + rest;
}

} // namespace

void HandlerBattle::getBattlesList(Callback callback) {
    get("battles/list", std::move(callback));
}

// The explicit nullopt fills the parameter slot, since `failed` comes after it in get().
void HandlerBattle::continueBattle(std::int64_t gameId, Callback callback, Notice failed) {
    get(battlePath(gameId, "/continue"), std::move(callback), std::nullopt, std::move(failed));
}

void HandlerBattle::battleStart(std::int64_t opponentId, const std::optional<std::string>& token,
                                std::optional<std::int64_t> time, std::int64_t categoryId,
                                Callback callback) {
    // The list of key and value pairs becomes a JSON object, which lets the optional keys be added
    // by name afterwards.
    json params = {{"opponent_id", opponentId}, {"category_id", categoryId}};
    // An absent token or time is stored as null, so both keys exist in the object handed to
    // post().
    params["token"] = token ? json(*token) : json(nullptr);
    params["time"] = time ? json(*time) : json(nullptr);
    post("battles/start", std::move(callback), std::move(params));
}

void HandlerBattle::battleAccept(std::int64_t gameId, Callback callback) {
    post(battlePath(gameId, "/accept"), std::move(callback));
}

void HandlerBattle::battleReject(std::int64_t gameId, Callback callback) {
    post(battlePath(gameId, "/reject"), std::move(callback));
}

void HandlerBattle::battleAnswer(std::int64_t gameId, double answerValue, Callback callback) {
    post(battlePath(gameId, "/answer"), std::move(callback), json{{"answer", jsonNumber(answerValue)}});
}

void HandlerBattle::battleAnswerStart(std::int64_t gameId, Callback callback) {
    post(battlePath(gameId, "/answer/start"), std::move(callback));
}

// Both ids are plain integers of one type, so swapped arguments would compile unnoticed.
void HandlerBattle::battleSetTargets(std::int64_t gameId, std::int64_t target, std::int64_t army,
                                     Callback callback) {
    post(battlePath(gameId, "/armies"), std::move(callback), json{{"target", target}, {"army", army}});
}

// `data` is nested unchanged: type "x" with {"army": 3} gives {"type": "x", "data": {"army": 3}}.
void HandlerBattle::useBooster(std::int64_t gameId, const std::string& type, const json& data,
                               Callback callback, Notice failed) {
    post(battlePath(gameId, "/booster"), std::move(callback), json{{"type", type}, {"data", data}},
         std::move(failed));
}

// Passes an empty object as parameters, where the other list calls pass none.
void HandlerBattle::startRandomBattle(Callback callback) {
    get("battles/start/random", std::move(callback), json::object());
}

void HandlerBattle::listCategories(Callback callback) {
    get("users/categories", std::move(callback));
}

void HandlerBattle::rateQuestion(std::int64_t questionId, const std::string& rate, Callback callback) {
    post("questions/rate", std::move(callback), json{{"id", questionId}, {"rate", rate}});
}

// The battle id travels in the parameters here, not in the path.
void HandlerBattle::pokeNotify(std::int64_t pokeBattleId, Callback callback) {
    post("battles/notify", std::move(callback), json{{"battle_id", pokeBattleId}});
}

} // namespace game
