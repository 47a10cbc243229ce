#pragma once
#include "game/serverclient/handlers/HandlerAbstract.hpp"

#include <array>
#include <functional>
#include <string>

namespace game {

// The conquest vocabulary over the current socket. Senders write one keyed message; each
// listening operation adds one permanent listener for its key that calls the handler with the
// named members of the message's data, in the order given (a member the data lacks arrives as
// null). Data that is not an object is reported and not handed on. The keys and member lists are
// those of the message records (game/data/ConquestMessages.hpp), whose readers take the members in
// the same order.
class HandlerQuiz : public HandlerAbstract {
public:
    using json = nlohmann::json;
    using Handler0 = std::function<void()>;
    using Handler1 = std::function<void(const json&)>;
    using Handler2 = std::function<void(const json&, const json&)>;
    using Handler4 = std::function<void(const json&, const json&, const json&, const json&)>;
    using Handler9 = std::function<void(const json&, const json&, const json&, const json&, const json&,
                                        const json&, const json&, const json&, const json&)>;

    using HandlerAbstract::HandlerAbstract;

    // Listens for "session_set_out" (the callback gets its `error` when that is set: not null,
    // false, 0 or ""), then says "session_set" with `sessionId`.
    void setSession(const std::string& sessionId, Handler1 errorCallback);
    // Listens for "conquest_subscribe_out" (the callback, when given, takes nothing), then says
    // "conquest_subscribe".
    void subscribeMeForConquest(Handler0 callback = {});
    void sendMeConquestData();
    // The data of these senders is written by ConquestRequests; what it refuses (a territory
    // number outside 1..18, an answer that is not finite, an empty booster type) is reported and
    // not sent.
    void selectTerritory(int id); // the territory number, 1 to 18 (index + 1)
    void sendMeQuestion();
    void setAnswer(double value);
    void useBooster(const std::string& type);

    void whenMessageComes(Handler2 fn);         // text, type
    void whenMoneyInfoComes(Handler2 fn);       // gold, diamonds
    void whenUserHasNoMoney(Handler0 fn);       //
    void whenConquestPlayersComes(Handler2 fn); // conquestPlayers, users
    void whenConquestStart(Handler1 fn);        // the whole data
    void whenConquestDataComes(Handler9 fn);    // users, map, selectable, usersPoints,
                                                // askQuestion, attacksOrder, activeUser,
                                                // tiebreakUsers, isComplete
    void whenFinalComes(Handler2 fn);           // ranking, award
    void whenQuestionComes(Handler4 fn);        // question, isActive, users, time
    void whenSomeoneAnswers(Handler2 fn);       // user, time
    void whenQuestionResultsComes(Handler2 fn); // usersAnswers, question
    void whenBoostersComes(Handler1 fn);        // boosters
    void applyBoosterAverage(Handler1 fn);      // average
    void applyBoosterInterval(Handler2 fn);     // startValue, endValue
    void applyBooster5050(Handler1 fn);         // answers
    void applyBoosterDistribution(Handler1 fn); // results

    // The members of `data` named by `fields`, null for a missing one; false when `data` is not
    // an object.
    template <std::size_t N>
    static bool fieldsOf(const json& data, const std::array<const char*, N>& fields,
                         std::array<json, N>& out);

private:
    template <std::size_t N, class Fn>
    void whenFields(const std::string& key, const std::array<const char*, N>& fields, Fn fn);
};

template <std::size_t N>
bool HandlerQuiz::fieldsOf(const json& data, const std::array<const char*, N>& fields,
                           std::array<json, N>& out) {
    if (!data.is_object()) return false;
    for (std::size_t i = 0; i < N; ++i) {
        auto it = data.find(fields[i]);
        out[i] = it == data.end() ? json(nullptr) : *it;
    }
    return true;
}

} // namespace game
