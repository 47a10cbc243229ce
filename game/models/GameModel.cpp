/*
 * Reads the server's configuration reply into the public fields of GameModel, one key at a time.
 * setConfig first finds the data object and gives up without it; after that each key stands alone,
 * so a bad value is reported and the following keys are still read. The small helpers share one
 * pattern: look the key up, check its kind, then write the field or report. Category prices are
 * kept apart from the names and are read back through getCategoryPrice.
 */
#include "game/models/GameModel.hpp"

#include "engine/core/ErrorReport.hpp"

#include <cmath>
#include <limits>

namespace game {
namespace {

using nlohmann::json;

void reportBad(const std::string& key, const std::string& problem) {
    engine::reportError("GameModel.setConfig", "\"" + key + "\" " + problem);
}

// The member, or null when the object lacks it (reported when it is required).
const json* member(const json& data, const char* key, bool required) {
    // The result points into data, so it is usable only while the reply exists. A key whose value
    // is JSON null still counts as present, and each caller decides what null means.
    auto it = data.find(key);
    if (it == data.end()) {
        if (required) reportBad(key, "is missing");
        return nullptr;
    }
    return &*it;
}

// Null clears the text, whereas a missing key leaves it alone. takeNumber differs: it reports null
// as a wrong kind and keeps the old number.
void takeText(const json& data, const char* key, bool required, std::string& field) {
    const json* v = member(data, key, required);
    if (!v) return;
    if (v->is_string())
        field = v->get<std::string>();
    else if (v->is_null())
        field.clear();
    else
        reportBad(key, "is not a text");
}

void takeNumber(const json& data, const char* key, bool required, double& field) {
    const json* v = member(data, key, required);
    if (!v) return;
    if (v->is_number())
        field = v->get<double>();
    else
        reportBad(key, "is not a number");
}

// A whole number that fits the target; integral doubles (30.0) count too.
std::optional<std::int64_t> wholeNumber(const json& v) {
    if (v.is_number_integer()) return v.get<std::int64_t>();
    if (v.is_number_float()) {
        double d = v.get<double>();
        // Below 9.0e15 a double still holds every whole number exactly and the cast cannot
        // overflow. 30.0 gives 30; 30.5, infinity and NaN give nothing.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15)
            return static_cast<std::int64_t>(d);
    }
    return std::nullopt;
}

// A list of texts; entries of another kind are reported and skipped. Nothing when not a list.
std::optional<std::vector<std::string>> textList(const json& data, const char* key) {
    const json* v = member(data, key, true);
    if (!v) return std::nullopt;
    if (!v->is_array()) {
        reportBad(key, "is not a list");
        // Nothing and an empty list mean different things to setConfig: nothing keeps the old
        // list, an empty one replaces it.
        return std::nullopt;
    }
    std::vector<std::string> out;
    for (const json& entry : *v) {
        if (entry.is_string())
            out.push_back(entry.get<std::string>());
        else
            reportBad(key, "has an entry that is not a text: " + entry.dump());
    }
    return out;
}

} // namespace

void GameModel::setConfig(const json& response) {
    // Looked up as not required because the check below reports the missing object itself, which
    // avoids two reports for one fault.
    const json* dataPtr = response.is_object() ? member(response, "data", false) : nullptr;
    if (!dataPtr || !dataPtr->is_object()) {
        engine::reportError("GameModel.setConfig", "the reply has no data object; configuration unchanged");
        return;
    }
    const json& data = *dataPtr;

    takeText(data, "facebook_app_id", true, facebookAppId);
    takeText(data, "socket_server", true, socketServerUrl);
    takeText(data, "staticUrl", true, staticUrl);
    if (auto languages = textList(data, "languages")) countries = std::move(*languages);
    takeText(data, "categoryImgUrl", true, categoryUrlPrefix);

    if (const json* categories = member(data, "categories", true)) {
        if (!categories->is_array()) {
            reportBad("categories", "is not a list");
        } else {
            // Names and prices are collected aside and moved in together, so both come from the
            // same reply and nothing of the old one remains. An entry without a numeric price
            // still gets its name, but getCategoryPrice finds nothing for it. If an id appears
            // twice, its name is listed twice and the last numeric price counts.
            std::vector<std::string> names;
            std::map<std::int64_t, double> prices;
            for (const json& entry : *categories) {
                std::optional<std::int64_t> id;
                if (entry.is_object() && entry.contains("id")) id = wholeNumber(entry["id"]);
                if (!id) {
                    reportBad("categories", "has an entry without a whole-number id: " + entry.dump());
                    continue;
                }
                names.push_back("Category" + std::to_string(*id));
                auto price = entry.find("price");
                if (price != entry.end() && price->is_number())
                    prices[*id] = price->get<double>();
                else
                    reportBad("categories", "entry " + std::to_string(*id) + " has no numeric price");
            }
            categoryNames = std::move(names);
            categoryPrices = std::move(prices);
        }
    }

    takeText(data, "logoName", true, logoName);

    if (const json* v = member(data, "pollingTime", false)) {
        // The upper bound keeps the cast to int from overflowing. A value of 45.0 is taken as 45;
        // 1.5, -1 and null are reported and the old interval stays.
        auto seconds = wholeNumber(*v);
        // 0 is a valid choice: no periodic refresh.
        if (seconds && *seconds >= 0 && *seconds <= std::numeric_limits<int>::max())
            pollingTime = static_cast<int>(*seconds);
        else
            reportBad("pollingTime", "is not a whole number of seconds: " + v->dump());
    }
    takeText(data, "guestCountryDetected", false, guestCountryDetected);

    // takeNumber cannot serve here: it writes to a plain double, and this field is an optional
    // that stays empty until a number arrives.
    if (const json* v = member(data, "battlePokeTimeInterval", true)) {
        if (v->is_number())
            battlePokeTimeInterval = v->get<double>();
        else
            reportBad("battlePokeTimeInterval", "is not a number");
    }

    if (const json* v = member(data, "loadingQuestion", false)) {
        if (v->is_object()) {
            // Each part is taken on its own, so an object with only a text keeps the previous
            // answer. A null in place of the object clears both.
            takeText(*v, "text", false, loadingQuestion);
            takeText(*v, "answer", false, loadingAnswer);
        } else if (v->is_null()) {
            loadingQuestion.clear();
            loadingAnswer.clear();
        } else {
            reportBad("loadingQuestion", "is not an object");
        }
    }

    takeNumber(data, "conquestLifePrice", false, conquestLifePrice);
    // Stored as text whatever its kind. Whole numbers are tried before other numbers so that 10.0
    // becomes "10"; 2.5 keeps its JSON form "2.5".
    if (const json* v = member(data, "facebookLoginReward", false)) {
        if (v->is_string())
            facebookLoginReward = v->get<std::string>();
        else if (auto whole = wholeNumber(*v))
            facebookLoginReward = std::to_string(*whole);
        else if (v->is_number())
            facebookLoginReward = v->dump();
        else
            reportBad("facebookLoginReward", "is neither a number nor a text");
    }
    takeNumber(data, "translateQuestionPrice", false, translateQuestionPrice);
    takeNumber(data, "suggestQuestionPrice", false, suggestQuestionPrice);
    takeNumber(data, "inviteReward", false, inviteReward);
    takeText(data, "apiVersion", false, apiVersion);
    if (const json* v = member(data, "displayPromo", false)) {
        if (v->is_boolean())
            displayPromo = v->get<bool>();
        else
            reportBad("displayPromo", "is not a yes/no value");
    }
    takeText(data, "promoUrl", false, promoUrl);
}

// An empty result means no price is known, which callers must keep apart from a price of 0.
std::optional<double> GameModel::getCategoryPrice(std::int64_t catId) const {
    auto it = categoryPrices.find(catId);
    if (it == categoryPrices.end()) return std::nullopt;
    return it->second;
}

} // namespace game
