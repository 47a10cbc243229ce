#include "game/serverclient/handlers/HandlerQuiz.hpp"

#include "game/serverclient/Api.hpp"
#include "game/serverclient/handlers/JsonNumber.hpp"

#include <tuple>
#include <utility>

namespace game {

using nlohmann::json;

namespace {

// Set in the loose sense the server means: not absent, null, false, 0 or "".
bool isSet(const json& value) {
    if (value.is_null()) return false;
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>() != 0;
    if (value.is_string()) return !value.get_ref<const std::string&>().empty();
    return true;
}

} // namespace

template <std::size_t N, class Fn>
void HandlerQuiz::whenFields(const std::string& key, const std::array<const char*, N>& fields, Fn fn) {
    if (!fn) return;
    engine::ErrorReporter reporter = api.reporter(); // the listener may outlive this handler
    when(key, [key, fields, fn = std::move(fn), reporter](const json& data) {
        std::array<json, N> values;
        if (!fieldsOf(data, fields, values)) {
            engine::deliverReport(reporter,
                                  {"HandlerQuiz", "\"" + key + "\" data is not an object; ignored", ""});
            return;
        }
        std::apply(fn, values);
    });
}

void HandlerQuiz::setSession(const std::string& sessionId, Handler1 errorCallback) {
    when("session_set_out", [errorCallback = std::move(errorCallback)](const json& data) {
        if (!data.is_object()) return;
        auto error = data.find("error");
        if (error != data.end() && isSet(*error) && errorCallback) errorCallback(*error);
    });
    say("session_set", json{{"sessionId", sessionId}});
}

void HandlerQuiz::subscribeMeForConquest(Handler0 callback) {
    when("conquest_subscribe_out", [callback = std::move(callback)](const json&) {
        if (callback) callback();
    });
    say("conquest_subscribe");
}

void HandlerQuiz::sendMeConquestData() {
    say("conquest_sendMeData");
}

void HandlerQuiz::selectTerritory(int id) {
    say("conquest_selectTerritory", json{{"id", id}});
}

void HandlerQuiz::sendMeQuestion() {
    say("questions_sendMeQuestion");
}

void HandlerQuiz::setAnswer(double value) {
    say("questions_setAnswer", json{{"value", jsonNumber(value)}});
}

void HandlerQuiz::useBooster(const std::string& type) {
    say("boosters_use", json{{"type", type}});
}

void HandlerQuiz::whenMessageComes(Handler2 fn) {
    whenFields("observer_message", std::array{"text", "type"}, std::move(fn));
}

void HandlerQuiz::whenMoneyInfoComes(Handler2 fn) {
    whenFields("observer_moneyInfo", std::array{"gold", "diamonds"}, std::move(fn));
}

void HandlerQuiz::whenUserHasNoMoney(Handler0 fn) {
    if (!fn) return;
    when("observer_noMoney", [fn = std::move(fn)](const json&) { fn(); });
}

void HandlerQuiz::whenConquestPlayersComes(Handler2 fn) {
    whenFields("observer_set_waiting_player", std::array{"conquestPlayers", "users"}, std::move(fn));
}

void HandlerQuiz::whenConquestStart(Handler1 fn) {
    if (!fn) return;
    when("observer_start_conquest", std::move(fn));
}

void HandlerQuiz::whenConquestDataComes(Handler9 fn) {
    whenFields("observer_conquestData",
               std::array{"users", "map", "selectable", "usersPoints", "askQuestion", "attacksOrder",
                          "activeUser", "tiebreakUsers", "isComplete"},
               std::move(fn));
}

void HandlerQuiz::whenFinalComes(Handler2 fn) {
    whenFields("observer_conquestComplete", std::array{"ranking", "award"}, std::move(fn));
}

void HandlerQuiz::whenQuestionComes(Handler4 fn) {
    whenFields("observer_question", std::array{"question", "isActive", "users", "time"}, std::move(fn));
}

void HandlerQuiz::whenSomeoneAnswers(Handler2 fn) {
    whenFields("observer_questionAnswer", std::array{"user", "time"}, std::move(fn));
}

void HandlerQuiz::whenQuestionResultsComes(Handler2 fn) {
    whenFields("observer_questionResults", std::array{"usersAnswers", "question"}, std::move(fn));
}

void HandlerQuiz::whenBoostersComes(Handler1 fn) {
    whenFields("observer_showBoosters", std::array{"boosters"}, std::move(fn));
}

void HandlerQuiz::applyBoosterAverage(Handler1 fn) {
    whenFields("booster_questionAverage", std::array{"average"}, std::move(fn));
}

void HandlerQuiz::applyBoosterInterval(Handler2 fn) {
    whenFields("booster_questionInterval", std::array{"startValue", "endValue"}, std::move(fn));
}

void HandlerQuiz::applyBooster5050(Handler1 fn) {
    whenFields("booster_question5050", std::array{"answers"}, std::move(fn));
}

void HandlerQuiz::applyBoosterDistribution(Handler1 fn) {
    whenFields("booster_questionDistribution", std::array{"results"}, std::move(fn));
}

} // namespace game
