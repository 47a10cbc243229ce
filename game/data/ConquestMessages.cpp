/*
 * Turns the JSON of conquest messages into typed values and builds the JSON of the requests that
 * go back. A fromData function hands raw data to readConquestMessage, while a read function builds
 * its message from separate field values and reports trouble under a path of key, member and list
 * position. Reading is tolerant: a bad part is reported, then defaulted or left out, and the rest
 * of the message is still read. Territories are numbered from 1 in messages and from 0 as indexes,
 * with TerritoryNumber converting both ways. Request builders that check their input return
 * nothing when it cannot be sent.
 */
#include "game/data/ConquestMessages.hpp"

#include "engine/core/ErrorReport.hpp"
#include "game/data/Answer.hpp"
#include "game/data/Question.hpp"
#include "game/models/Player.hpp"
#include "game/serverclient/handlers/JsonNumber.hpp"
#include "game/utils/JsonRead.hpp"
#include "game/utils/NumericText.hpp"

#include <cmath>
#include <limits>

namespace game {

using nlohmann::json;

namespace {

void report(const std::string& where, std::string_view message) {
    engine::reportError(where, message);
}

// Extends a report path by a member name: "users[2]" and "id" give "users[2].id".
std::string at(std::string_view where, std::string_view key) {
    std::string out(where);
    out += '.';
    out += key;
    return out;
}

// Extends a report path by a list position counted from 0, so the third user is "users[2]".
std::string entry(std::string_view where, std::size_t i) {
    return std::string(where) + "[" + std::to_string(i) + "]";
}

// The member, or null; a reference into `object` (or to a shared null), never a copy.
const json& memberOf(const json& object, const char* key) {
    // Static, because the function returns a reference: a local null would be gone by the time the
    // caller looks at it. Callers test the result with is_null, which treats an absent member and
    // an explicit null alike.
    static const json none;
    const json* value = JsonRead::member(object, key);
    return value ? *value : none;
}

// Required values: null (or absent) is reported as missing and reads as the empty value.
std::int64_t requiredInteger(const json& value, const std::string& where) {
    if (value.is_null()) {
        report(where, "missing");
        return 0;
    }
    return JsonRead::integer(&value, where);
}

double requiredNumber(const json& value, const std::string& where) {
    if (value.is_null()) {
        report(where, "missing");
        return 0;
    }
    // A value that cannot be read as a number also ends up as 0, so callers cannot tell it from a
    // sent 0.
    return JsonRead::number(&value, where).value_or(0);
}

std::string requiredText(const json& value, const std::string& where) {
    if (value.is_null()) {
        report(where, "missing");
        return {};
    }
    return JsonRead::text(&value, where);
}

bool requiredFlag(const json& value, const std::string& where) {
    if (value.is_null()) {
        report(where, "missing");
        return false;
    }
    return JsonRead::flag(&value, where);
}

// Narrows by saturating instead of wrapping: with a 32-bit int, 3000000000 becomes 2147483647
// rather than a negative number.
int clampedInt(std::int64_t value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// A whole number, also as a decimal text; anything else is reported and gives nothing.
std::optional<std::int64_t> wholeNumber(const json& value, const std::string& where) {
    // A signed integer already fits the result and is returned as it is. An unsigned one may be
    // larger than the signed range, so it goes through the limit check below.
    if (value.is_number_integer() && !value.is_number_unsigned()) return value.get<std::int64_t>();
    std::optional<double> d = JsonRead::number(&value, where);
    if (!d) return std::nullopt;
    // NaN fails the first test because it equals nothing, itself included, and infinity fails the
    // second. 2.0 passes as 2, while 2.5 is reported. The limit stays below 2^63, which keeps the
    // cast defined.
    if (*d != std::trunc(*d) || std::fabs(*d) >= 9.2e18) {
        report(where, "expected a whole number");
        return std::nullopt;
    }
    return static_cast<std::int64_t>(*d);
}

// A player id; a missing one is reported.
std::optional<std::int64_t> playerId(const json& value, const std::string& where) {
    if (value.is_null()) {
        report(where, "missing");
        return std::nullopt;
    }
    return wholeNumber(value, where);
}

// The `id` of an object such as `user` or `activeUser`.
std::optional<std::int64_t> idOfObject(const json& object, const std::string& where) {
    if (!object.is_object()) {
        report(where,
               object.is_null() ? "missing" : std::string("expected an object, got ") + object.type_name());
        return std::nullopt;
    }
    // The id is reported under the object's own path, so a user without one shows up as a missing
    // "user.id" and not as a missing user.
    return playerId(memberOf(object, "id"), at(where, "id"));
}

// The list, or null: a required list that is missing is reported; anything but a list is.
const json* listOf(const json& value, const std::string& where, bool required = true) {
    // An empty list is returned like any other, so callers get null only when there is no list at
    // all. With required set to false, null passes without a report, but a value of another kind
    // is still reported.
    if (value.is_array()) return &value;
    if (value.is_null()) {
        if (required) report(where, "missing");
    } else {
        report(where, std::string("expected a list, got ") + value.type_name());
    }
    return nullptr;
}

// Null counts as a wrong entry here and is reported as "got null". Callers that accept null have
// to test for it first, as readSelection does.
bool isObjectEntry(const json& value, const std::string& where) {
    if (value.is_object()) return true;
    report(where, std::string("expected an object, got ") + value.type_name());
    return false;
}

// True in the loose sense: not null, false, 0, NaN or "".
bool trueLike(const json& value) {
    if (value.is_null()) return false;
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) {
        double d = value.get<double>();
        return d != 0 && !std::isnan(d);
    }
    // Only the length of a text matters, so "0" and "false" are true although the number 0 and the
    // boolean false are not. Lists and objects fall through to true, even when empty.
    if (value.is_string()) return !value.get_ref<const std::string&>().empty();
    return true;
}

std::optional<ConquestUser> readUser(const json& value, const std::string& where) {
    if (!isObjectEntry(value, where)) return std::nullopt;
    // The id decides whether the user is kept. Without a readable one the entry is dropped,
    // whereas a missing name, country, points or elo is reported and the user stays with the empty
    // value.
    std::optional<std::int64_t> id = playerId(memberOf(value, "id"), at(where, "id"));
    if (!id) return std::nullopt;
    ConquestUser user;
    user.id = *id;
    user.points = requiredInteger(memberOf(value, "points"), at(where, "points"));
    user.name = requiredText(memberOf(value, "name"), at(where, "name"));
    user.avatar = JsonRead::text(value, "avatar", where);
    user.country = requiredText(memberOf(value, "country"), at(where, "country"));
    user.elo = requiredInteger(memberOf(value, "elo"), at(where, "elo"));
    return user;
}

std::optional<TerritoryEntry> readTerritory(const json& value, const std::string& where) {
    if (!isObjectEntry(value, where)) return std::nullopt;
    const json& id = memberOf(value, "id");
    // Null is caught here so that it is reported as missing and never reaches the number
    // conversion in toIndex.
    if (id.is_null()) {
        report(at(where, "id"), "missing");
        return std::nullopt;
    }
    std::optional<int> index = TerritoryNumber::toIndex(id, at(where, "id"));
    if (!index) return std::nullopt;
    TerritoryEntry territory;
    territory.index = *index;
    const json& owner = memberOf(value, "userId");
    // A territory without an owner is normal: userId stays empty, nothing is reported and the
    // territory is kept.
    if (!owner.is_null()) {
        territory.userId = wholeNumber(owner, at(where, "userId"));
        if (!territory.userId) return std::nullopt; // an owner we cannot read is not "nobody"
    }
    std::int64_t towers = requiredInteger(memberOf(value, "towers"), at(where, "towers"));
    // Raised to 0 before the narrowing, so the stored count lies between 0 and the largest int.
    if (towers < 0) {
        report(at(where, "towers"), "below 0; read as 0");
        towers = 0;
    }
    territory.towers = clampedInt(towers);
    territory.action = JsonRead::text(value, "action", where);
    territory.isFortify = requiredFlag(memberOf(value, "isFortify"), at(where, "isFortify"));
    territory.points = requiredInteger(memberOf(value, "points"), at(where, "points"));
    return territory;
}

std::optional<TerritorySelection> readSelection(const json& value, const std::string& where) {
    // No selection is a regular state and is not reported, so this test has to come before
    // isObjectEntry, which would report the null.
    if (value.is_null()) return std::nullopt;
    if (!isObjectEntry(value, where)) return std::nullopt;
    TerritorySelection selection;
    // An unreadable user leaves userId empty, but the selection is still returned with its
    // territories.
    selection.userId = idOfObject(memberOf(value, "user"), at(where, "user"));
    std::string listWhere = at(where, "territories");
    if (const json* list = listOf(memberOf(value, "territories"), listWhere)) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            // toIndex serves as the range check here, and adding 1 restores the server's
            // numbering: 5 becomes index 4 and is stored as 5. The list therefore holds numbers
            // from 1, unlike TerritoryEntry::index. Entries that fail the check are skipped.
            if (std::optional<int> index = TerritoryNumber::toIndex((*list)[i], entry(listWhere, i)))
                selection.territories.push_back(*index + 1);
        }
    }
    selection.isMe = requiredFlag(memberOf(value, "isMe"), at(where, "isMe"));
    selection.action = JsonRead::text(value, "action", where);
    return selection;
}

AttackRound readRound(const json& value, const std::string& where) {
    AttackRound round;
    if (!isObjectEntry(value, where)) return round; // keeps its place, empty
    std::string orderWhere = at(where, "order");
    if (const json* order = listOf(memberOf(value, "order"), orderWhere)) {
        for (std::size_t i = 0; i < order->size(); ++i) {
            // Counts accepted ids, not list entries, so an unreadable entry uses up no place:
            // three good ids with a bad one among them are all kept. Once the round is full, any
            // further entry, good or bad, causes the report and ends the loop.
            if (round.order.size() == AttackRound::MAX_ATTACKERS) {
                report(orderWhere, "more than 3 attackers; the rest are left out");
                break;
            }
            if (std::optional<std::int64_t> id = idOfObject((*order)[i], entry(orderWhere, i)))
                round.order.push_back(*id);
        }
    }
    round.isActive = requiredFlag(memberOf(value, "isActive"), at(where, "isActive"));
    return round;
}

} // namespace

void reportConquestDataNotObject(const char* key, const json& data) {
    report(key, std::string("data is not an object but ") + data.type_name());
}

// Territory numbers ------------------------------------------------------------------------------

std::optional<int> TerritoryNumber::toIndex(const json& number, std::string_view where) {
    std::string place(where);
    std::optional<std::int64_t> n = wholeNumber(number, place);
    if (!n) return std::nullopt;
    // The range is checked on the 64-bit value, so the later cast to int loses nothing. Number 1
    // becomes index 0 and 18 becomes 17, while 0 and 19 are reported and give nothing.
    if (*n < 1 || *n > COUNT) {
        report(place, "territory number " + std::to_string(*n) + " is outside 1..18");
        return std::nullopt;
    }
    return static_cast<int>(*n - 1);
}

// The inverse of toIndex for outgoing numbers: index 0 becomes 1 and 17 becomes 18. An index out
// of range is reported and gives nothing, so no request can carry an invalid territory.
std::optional<int> TerritoryNumber::fromIndex(int index) {
    if (index < 0 || index >= COUNT) {
        report("TerritoryNumber", "territory index " + std::to_string(index) + " is outside 0..17");
        return std::nullopt;
    }
    return index + 1;
}

// Incoming ---------------------------------------------------------------------------------------

WaitingPlayersMessage WaitingPlayersMessage::read(const json& conquestPlayers, const json& users) {
    WaitingPlayersMessage m;
    // A missing count is reported and reads as 0, and a huge one is held at the int limits.
    m.conquestPlayers = clampedInt(requiredInteger(conquestPlayers, at(KEY, "conquestPlayers")));
    std::string where = at(KEY, "users");
    if (const json* list = listOf(users, where)) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            const json& user = (*list)[i];
            std::string place = entry(where, i);
            if (!isObjectEntry(user, place)) continue;
            // The id is checked before the Player is made, because an entry without a readable id
            // is to be left out instead of becoming a player.
            if (!playerId(memberOf(user, "id"), at(place, "id"))) continue;
            m.users.push_back(Player::fromSocketServerObject(user));
        }
    }
    return m;
}

WaitingPlayersMessage WaitingPlayersMessage::fromData(const json& data) {
    return readConquestMessage<WaitingPlayersMessage>(data);
}

ConquestStartMessage ConquestStartMessage::read(const json& territoryPoints) {
    ConquestStartMessage m;
    m.territoryPoints = requiredInteger(territoryPoints, at(KEY, "territoryPoints"));
    return m;
}

ConquestStartMessage ConquestStartMessage::fromData(const json& data) {
    return readConquestMessage<ConquestStartMessage>(data);
}

// The parts are read independently of one another, so a broken map still leaves users, points and
// rounds usable. Bad users, territories and point entries are skipped, which means that positions
// in the resulting lists need not match those in the message; look entries up by id or index.
ConquestDataMessage ConquestDataMessage::read(const json& users, const json& map, const json& selectable,
                                              const json& usersPoints, const json& askQuestion,
                                              const json& attacksOrder, const json& activeUser,
                                              const json& tiebreakUsers, const json& isComplete) {
    ConquestDataMessage m;
    std::string where = at(KEY, "users");
    if (const json* list = listOf(users, where))
        for (std::size_t i = 0; i < list->size(); ++i)
            if (auto user = readUser((*list)[i], entry(where, i))) m.users.push_back(std::move(*user));

    where = at(KEY, "map");
    if (const json* list = listOf(map, where))
        for (std::size_t i = 0; i < list->size(); ++i)
            if (auto territory = readTerritory((*list)[i], entry(where, i)))
                m.map.push_back(std::move(*territory));

    m.selectable = readSelection(selectable, at(KEY, "selectable"));

    where = at(KEY, "usersPoints");
    if (const json* list = listOf(usersPoints, where)) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            const json& value = (*list)[i];
            std::string place = entry(where, i);
            if (!isObjectEntry(value, place)) continue;
            // The id says whose points these are, so an entry without one is dropped. Missing
            // points are reported and count as 0.
            std::optional<std::int64_t> id = playerId(memberOf(value, "userId"), at(place, "userId"));
            if (!id) continue;
            m.usersPoints.push_back({*id, requiredInteger(memberOf(value, "points"), at(place, "points"))});
        }
    }

    // Any non-empty value counts as a request to ask, be it true, 1, a text or an object.
    m.askQuestion = trueLike(askQuestion);

    where = at(KEY, "attacksOrder");
    // Not required: null leaves attacksOrder at its default without a report. The rounds are
    // collected apart and moved in only when a list was sent.
    if (const json* list = listOf(attacksOrder, where, false)) {
        std::vector<AttackRound> rounds;
        for (std::size_t i = 0; i < list->size(); ++i) {
            // readRound returns a round even for a broken entry, so this counts list entries, and
            // the position of a round matches its place in the message. A fifth entry causes the
            // report and ends the loop.
            if (rounds.size() == MAX_ROUNDS) {
                report(where, "more than 4 rounds; the rest are left out");
                break;
            }
            rounds.push_back(readRound((*list)[i], entry(where, i)));
        }
        m.attacksOrder = std::move(rounds);
    }

    // Null is tested first because having no active user is allowed, while idOfObject would report
    // it as missing.
    if (!activeUser.is_null()) m.activeUser = idOfObject(activeUser, at(KEY, "activeUser"));

    // Only whether the list has entries matters; the entries themselves are not read. An empty
    // list gives false, and null keeps the default without a report.
    if (const json* list = listOf(tiebreakUsers, at(KEY, "tiebreakUsers"), false))
        m.tiebreak = !list->empty();

    m.isComplete = requiredFlag(isComplete, at(KEY, "isComplete"));
    return m;
}

ConquestDataMessage ConquestDataMessage::fromData(const json& data) {
    return readConquestMessage<ConquestDataMessage>(data);
}

QuestionMessage QuestionMessage::read(const json& question, const json& isActive, const json& users,
                                      const json& time) {
    QuestionMessage m;
    // The question is kept as raw JSON. If it is not an object, that is reported and the field
    // keeps its default, while the other fields are still read.
    if (isObjectEntry(question, at(KEY, "question"))) m.question = question;
    m.isActive = requiredFlag(isActive, at(KEY, "isActive"));
    std::string where = at(KEY, "users");
    // Only the ids of the users are kept, and entries without a readable id are skipped.
    if (const json* list = listOf(users, where))
        for (std::size_t i = 0; i < list->size(); ++i)
            if (auto id = idOfObject((*list)[i], entry(where, i))) m.users.push_back(*id);
    m.time = requiredInteger(time, at(KEY, "time"));
    return m;
}

QuestionMessage QuestionMessage::fromData(const json& data) {
    return readConquestMessage<QuestionMessage>(data);
}

QuestionAnswerMessage QuestionAnswerMessage::read(const json& user, const json& time) {
    QuestionAnswerMessage m;
    // An unreadable user leaves userId empty and the message is still returned, so a reader has to
    // test userId before using it.
    m.userId = idOfObject(user, at(KEY, "user"));
    m.time = requiredNumber(time, at(KEY, "time"));
    return m;
}

QuestionAnswerMessage QuestionAnswerMessage::fromData(const json& data) {
    return readConquestMessage<QuestionAnswerMessage>(data);
}

// Finds the player's id in a raw answer, such as those stored in usersAnswers. A missing user or
// id gives nothing without a report.
std::optional<std::int64_t> QuestionResultsMessage::playerIdOf(const json& answer) {
    const json* user = JsonRead::member(answer, "user");
    const json* id = user ? JsonRead::member(*user, "id") : nullptr;
    if (!id || id->is_null()) return std::nullopt;
    if (id->is_number_integer() && !id->is_number_unsigned()) return id->get<std::int64_t>();
    if (id->is_number() || id->is_string()) {
        std::optional<double> d = JsonRead::number(id, "answer user id");
        // The same limits as in wholeNumber: "12" gives 12, while 4.5, NaN and values from 9.2e18
        // up give nothing.
        if (d && *d == std::trunc(*d) && std::fabs(*d) < 9.2e18) return static_cast<std::int64_t>(*d);
    }
    return std::nullopt;
}

QuestionResultsMessage QuestionResultsMessage::read(const json& usersAnswers, const json& question) {
    QuestionResultsMessage m;
    std::string where = at(KEY, "usersAnswers");
    if (const json* list = listOf(usersAnswers, where)) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            const json& answer = (*list)[i];
            std::string place = entry(where, i);
            if (!isObjectEntry(answer, place)) continue;
            // The id is only checked here, not stored: the answer is kept as raw JSON, and
            // playerIdOf gets the id out of it again later.
            if (!idOfObject(memberOf(answer, "user"), at(place, "user"))) continue;
            m.usersAnswers.push_back(answer);
        }
    }
    std::string questionWhere = at(KEY, "question");
    // Without a question object correctAnswer keeps its default, but the players' answers read
    // above remain in the message.
    if (isObjectEntry(question, questionWhere))
        m.correctAnswer =
            requiredText(memberOf(question, "correctAnswer"), at(questionWhere, "correctAnswer"));
    return m;
}

QuestionResultsMessage QuestionResultsMessage::fromData(const json& data) {
    return readConquestMessage<QuestionResultsMessage>(data);
}

BoostersMessage BoostersMessage::read(const json& boosters) {
    BoostersMessage m;
    std::string where = at(KEY, "boosters");
    if (const json* list = listOf(boosters, where)) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            const json& value = (*list)[i];
            std::string place = entry(where, i);
            if (!isObjectEntry(value, place)) continue;
            BoosterOffer offer;
            offer.type = requiredText(memberOf(value, "type"), at(place, "type"));
            if (offer.type.empty()) continue; // reported as missing or of the wrong kind
            // A missing price is reported and reads as 0, and the offer is kept; only a missing
            // type removes it.
            offer.price = requiredInteger(memberOf(value, "price"), at(place, "price"));
            m.boosters.push_back(std::move(offer));
        }
    }
    return m;
}

BoostersMessage BoostersMessage::fromData(const json& data) {
    return readConquestMessage<BoostersMessage>(data);
}

BoosterAverageMessage BoosterAverageMessage::read(const json& average) {
    return {requiredNumber(average, at(KEY, "average"))};
}

BoosterAverageMessage BoosterAverageMessage::fromData(const json& data) {
    return readConquestMessage<BoosterAverageMessage>(data);
}

BoosterIntervalMessage BoosterIntervalMessage::read(const json& startValue, const json& endValue) {
    // The two ends are read separately, so a missing one becomes 0 and leaves the other as it was
    // sent. Braces evaluate from left to right, so a problem with startValue is reported before
    // one with endValue.
    return {requiredNumber(startValue, at(KEY, "startValue")), requiredNumber(endValue, at(KEY, "endValue"))};
}

BoosterIntervalMessage BoosterIntervalMessage::fromData(const json& data) {
    return readConquestMessage<BoosterIntervalMessage>(data);
}

Booster5050Message Booster5050Message::read(const json& answers) {
    Booster5050Message m;
    std::string where = at(KEY, "answers");
    if (const json* list = listOf(answers, where)) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            // A missing id has been reported by requiredText and comes back empty, so the test
            // below leaves it out and the list holds no empty ids.
            std::string id = requiredText((*list)[i], entry(where, i));
            if (!id.empty()) m.answers.push_back(std::move(id));
        }
    }
    return m;
}

Booster5050Message Booster5050Message::fromData(const json& data) {
    return readConquestMessage<Booster5050Message>(data);
}

BoosterDistributionMessage BoosterDistributionMessage::read(const json& results) {
    BoosterDistributionMessage m;
    std::string where = at(KEY, "results");
    if (const json* list = listOf(results, where)) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            const json& value = (*list)[i];
            std::string place = entry(where, i);
            if (!isObjectEntry(value, place)) continue;
            AnswerShare share;
            share.id = requiredText(memberOf(value, "id"), at(place, "id"));
            // A share without an id belongs to no option and is dropped, whereas one without a
            // percent is reported and kept with 0.
            if (share.id.empty()) continue;
            share.percent = requiredNumber(memberOf(value, "percent"), at(place, "percent"));
            m.results.push_back(std::move(share));
        }
    }
    return m;
}

BoosterDistributionMessage BoosterDistributionMessage::fromData(const json& data) {
    return readConquestMessage<BoosterDistributionMessage>(data);
}

MoneyInfoMessage MoneyInfoMessage::read(const json& gold, const json& diamonds) {
    // Both amounts are always set: a missing one is reported and reads as 0, which looks the same
    // as an empty purse.
    return {requiredInteger(gold, at(KEY, "gold")), requiredInteger(diamonds, at(KEY, "diamonds"))};
}

MoneyInfoMessage MoneyInfoMessage::fromData(const json& data) {
    return readConquestMessage<MoneyInfoMessage>(data);
}

ServerTextMessage ServerTextMessage::read(const json& text, const json&) {
    // The second argument is accepted but not used. The text is read without the check for missing
    // values that requiredText makes.
    return {JsonRead::text(&text, at(KEY, "text"))};
}

ServerTextMessage ServerTextMessage::fromData(const json& data) {
    return readConquestMessage<ServerTextMessage>(data);
}

ConquestCompleteMessage ConquestCompleteMessage::read(const json& ranking, const json& award) {
    ConquestCompleteMessage m;
    std::string where = at(KEY, "ranking");
    if (const json* list = listOf(ranking, where)) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            const json& value = (*list)[i];
            std::string place = entry(where, i);
            if (!isObjectEntry(value, place)) continue;
            const json& user = memberOf(value, "user");
            if (!idOfObject(user, at(place, "user"))) continue;
            std::int64_t rank = requiredInteger(memberOf(value, "rank"), at(place, "rank"));
            // A missing rank reads as 0, so it is reported as missing and then again as out of
            // range before the entry is dropped. The check also makes the later cast to int
            // lossless. Duplicate ranks are not looked for, and entries stay in the order of the
            // message.
            if (rank < 1 || rank > 3) {
                report(at(place, "rank"), "outside 1..3; the entry is left out");
                continue;
            }
            RankingEntry e;
            e.user = Player::fromSocketServerObject(user);
            e.points = requiredInteger(memberOf(value, "points"), at(place, "points"));
            e.rank = static_cast<int>(rank);
            m.ranking.push_back(std::move(e));
        }
    }
    std::string awardWhere = at(KEY, "award");
    if (isObjectEntry(award, awardWhere)) {
        // Gold is read without the check for missing values, while a missing elo is reported. Both
        // keep their sign, so a loss of elo stays negative. If award is not an object, both fields
        // keep their defaults.
        m.awardGold = JsonRead::integer(award, "gold", awardWhere);
        m.awardElo = requiredInteger(memberOf(award, "elo"), at(awardWhere, "elo"));
    }
    return m;
}

ConquestCompleteMessage ConquestCompleteMessage::fromData(const json& data) {
    return readConquestMessage<ConquestCompleteMessage>(data);
}

// Outgoing ---------------------------------------------------------------------------------------

json ConquestRequests::session(const std::string& sessionId) {
    // A braced pair of a text and a value makes the json type build an object with one member, not
    // a list.
    return json{{"sessionId", sessionId}};
}

// Takes the index from 0 and sends the number from 1: index 6 goes out as id 7. fromIndex has
// already reported an index out of range when nothing is returned.
std::optional<json> ConquestRequests::selectTerritory(int index) {
    std::optional<int> number = TerritoryNumber::fromIndex(index);
    if (!number) return std::nullopt;
    return json{{"id", *number}};
}

std::optional<json> ConquestRequests::answer(double value) {
    // JSON has no form for NaN or infinity, and the library would write them as null, so such an
    // answer is stopped here.
    if (!std::isfinite(value)) {
        report("questions_setAnswer", "the answer is not a finite number; not sent");
        return std::nullopt;
    }
    return json{{"value", jsonNumber(value)}};
}

std::optional<double> ConquestRequests::answerValue(const Question& question, const Answer& answer) {
    // A numeric question sends what the player typed, and any other question sends the id of the
    // chosen option, which therefore has to be a number as text.
    const std::string& text = question.isNumeric() ? answer.text : answer.id;
    // An empty text, or one of spaces and tabs only, gives nothing without a report; text that is
    // there but does not parse is reported below.
    if (text.find_first_not_of(" \t") == std::string::npos) return std::nullopt; // nothing typed
    std::optional<NumericText::Value> value = NumericText::parse(text);
    if (!value) {
        report("questions_setAnswer", question.isNumeric() ? "the typed answer is not a number; not sent"
                                                           : "the option's id is not a number; not sent");
        return std::nullopt;
    }
    // The parsed number comes in two parts that are added up: 12 and 0.5 give 12.5.
    return static_cast<double>(value->whole) + value->fraction;
}

std::optional<json> ConquestRequests::useBooster(const std::string& type) {
    if (type.empty()) {
        report("boosters_use", "no booster type; not sent");
        return std::nullopt;
    }
    return json{{"type", type}};
}

} // namespace game
