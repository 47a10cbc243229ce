/*
 * Speaks the live quiz and conquest protocol over the keyed socket. Outgoing calls build their
 * data with ConquestRequests where they carry any, and send it with say(). Incoming messages are
 * registered with when(), mostly through whenFields(), which splits the data object into separate
 * arguments in the order of the message's FIELDS list. Replies are not paired with requests: a
 * listener hears every message of its key until the socket's registry is emptied.
 */
#include "game/serverclient/handlers/HandlerQuiz.hpp"

#include "game/data/ConquestMessages.hpp"
#include "game/serverclient/Api.hpp"

#include <tuple>
#include <utility>

namespace game {

using nlohmann::json;

namespace {

// Set in the loose sense the server means: not absent, null, false, 0 or "".
bool isSet(const json& value) {
    // The string "0" counts as set, since only an empty string is unset. Arrays and objects count
    // as set even when empty.
    if (value.is_null()) return false;
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>() != 0;
    if (value.is_string()) return !value.get_ref<const std::string&>().empty();
    return true;
}

} // namespace

// Registers `fn` for `key` and calls it with one argument per field, so N must match the number of
// parameters `fn` takes. An empty `fn` registers nothing. Only the pointers in `fields` are
// copied, so the names must outlive the listener, as string literals do.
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
        // Unpacks the array into arguments: two fields become fn(values[0], values[1]).
        std::apply(fn, values);
    });
}

// The listener is registered before the request goes out, so the reply cannot come first. Each
// call adds one more listener.
void HandlerQuiz::setSession(const std::string& sessionId, Handler1 errorCallback) {
    when("session_set_out", [errorCallback = std::move(errorCallback)](const json& data) {
        if (!data.is_object()) return;
        auto error = data.find("error");
        // An error of null, false, 0 or "" does not reach the callback, and neither does success:
        // silence is the only sign that the session was accepted.
        if (error != data.end() && isSet(*error) && errorCallback) errorCallback(*error);
    });
    say("session_set", ConquestRequests::session(sessionId));
}

// The callback ignores the reply's data; its arrival alone is the signal.
void HandlerQuiz::subscribeMeForConquest(Handler0 callback) {
    when("conquest_subscribe_out", [callback = std::move(callback)](const json&) {
        if (callback) callback();
    });
    say("conquest_subscribe");
}

void HandlerQuiz::sendMeConquestData() {
    say("conquest_sendMeData");
}

// The id passes two steps, conversion to an index and building of the request. If either yields
// nothing, no message is sent and the caller is not told through a return value.
void HandlerQuiz::selectTerritory(int id) {
    std::optional<int> index = TerritoryNumber::toIndex(id, "conquest_selectTerritory.id");
    if (!index) return;
    if (auto data = ConquestRequests::selectTerritory(*index)) say("conquest_selectTerritory", *data);
}

void HandlerQuiz::sendMeQuestion() {
    say("questions_sendMeQuestion");
}

// Sent only when ConquestRequests::answer() returns data for the value.
void HandlerQuiz::setAnswer(double value) {
    if (auto data = ConquestRequests::answer(value)) say("questions_setAnswer", *data);
}

void HandlerQuiz::useBooster(const std::string& type) {
    if (auto data = ConquestRequests::useBooster(type)) say("boosters_use", *data);
}

void HandlerQuiz::whenMessageComes(Handler2 fn) {
    whenFields(ServerTextMessage::KEY, ServerTextMessage::FIELDS, std::move(fn));
}

void HandlerQuiz::whenMoneyInfoComes(Handler2 fn) {
    whenFields(MoneyInfoMessage::KEY, MoneyInfoMessage::FIELDS, std::move(fn));
}

void HandlerQuiz::whenUserHasNoMoney(Handler0 fn) {
    // Checked here because calling an empty std::function throws.
    if (!fn) return;
    when("observer_noMoney", [fn = std::move(fn)](const json&) { fn(); });
}

void HandlerQuiz::whenConquestPlayersComes(Handler2 fn) {
    whenFields(WaitingPlayersMessage::KEY, WaitingPlayersMessage::FIELDS, std::move(fn));
}

// Passes the message data whole instead of splitting it into fields, so `fn` must handle any JSON
// shape, including null for a message without data.
void HandlerQuiz::whenConquestStart(Handler1 fn) {
    if (!fn) return;
    when(ConquestStartMessage::KEY, std::move(fn));
}

// The nine arguments follow the order of ConquestDataMessage::FIELDS; reordering that list would
// silently shift them, as all have the same type.
void HandlerQuiz::whenConquestDataComes(Handler9 fn) {
    whenFields(ConquestDataMessage::KEY, ConquestDataMessage::FIELDS, std::move(fn));
}

void HandlerQuiz::whenFinalComes(Handler2 fn) {
    whenFields(ConquestCompleteMessage::KEY, ConquestCompleteMessage::FIELDS, std::move(fn));
}

void HandlerQuiz::whenQuestionComes(Handler4 fn) {
    whenFields(QuestionMessage::KEY, QuestionMessage::FIELDS, std::move(fn));
}

void HandlerQuiz::whenSomeoneAnswers(Handler2 fn) {
    whenFields(QuestionAnswerMessage::KEY, QuestionAnswerMessage::FIELDS, std::move(fn));
}

void HandlerQuiz::whenQuestionResultsComes(Handler2 fn) {
    whenFields(QuestionResultsMessage::KEY, QuestionResultsMessage::FIELDS, std::move(fn));
}

// With one field, `fn` receives that field's value and not the object around it.
void HandlerQuiz::whenBoostersComes(Handler1 fn) {
    whenFields(BoostersMessage::KEY, BoostersMessage::FIELDS, std::move(fn));
}

// This and the three methods below only register listeners; nothing is applied until the server
// sends the message. The request itself goes out through useBooster().
void HandlerQuiz::applyBoosterAverage(Handler1 fn) {
    whenFields(BoosterAverageMessage::KEY, BoosterAverageMessage::FIELDS, std::move(fn));
}

void HandlerQuiz::applyBoosterInterval(Handler2 fn) {
    whenFields(BoosterIntervalMessage::KEY, BoosterIntervalMessage::FIELDS, std::move(fn));
}

void HandlerQuiz::applyBooster5050(Handler1 fn) {
    whenFields(Booster5050Message::KEY, Booster5050Message::FIELDS, std::move(fn));
}

void HandlerQuiz::applyBoosterDistribution(Handler1 fn) {
    whenFields(BoosterDistributionMessage::KEY, BoosterDistributionMessage::FIELDS, std::move(fn));
}

} // namespace game
