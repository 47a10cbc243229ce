/*
 * Reads deployment settings from JSON text and takes them over all or nothing. Changes are
 * collected in a copy of the current settings, checked and normalised there, and moved into place
 * only when everything has passed. The first problem stops the work with a message in the error
 * text, which is left untouched on success.
 */
#include "game/DeploymentSettings.hpp"

#include "engine/json/JsonReader.hpp"
#include "engine/system/AtomicFile.hpp"

#include <nlohmann/json.hpp>

#include <map>

namespace game {
namespace {

bool isHttpAddress(const std::string& url) {
    std::size_t scheme = url.rfind("https://", 0) == 0 ? 8 : url.rfind("http://", 0) == 0 ? 7 : 0;
    if (scheme == 0 || url.size() <= scheme) return false;
    char first = url[scheme];
    if (first == '/' || first == '?' || first == '#') return false;
    // Refuses spaces, control characters and DEL. The cast matters where char is signed: without
    // it, UTF-8 bytes from 0x80 up would be negative and be refused too.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) return false;
    return true;
}

// "line L, column C" of a byte offset into the text (both from 1).
std::string positionIn(const std::string& text, std::size_t byte) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// A short list of short texts.
bool readTexts(const nlohmann::json& value, std::vector<std::string>& out) {
    constexpr std::size_t kMaxTexts = 16, kMaxLength = 32;
    if (!value.is_array() || value.size() > kMaxTexts) return false;
    std::vector<std::string> texts;
    for (const nlohmann::json& text : value) {
        if (!text.is_string() || text.get<std::string>().size() > kMaxLength) return false;
        texts.push_back(text.get<std::string>());
    }
    // Assigned only once every element has passed, so a refused list leaves the output as it was.
    out = std::move(texts);
    return true;
}

} // namespace

bool DeploymentSettings::apply(const std::string& jsonText, std::string& error) {
    engine::JsonReader::Result read = engine::JsonReader::read(jsonText);
    if (!read.ok()) {
        // The reader counts the byte it stopped at from 1.
        const std::string where = positionIn(jsonText, read.byte > 0 ? read.byte - 1 : 0);
        error = read.error == "not valid JSON"
                    ? "the settings are not valid JSON (" + where + ")"
                    : "the settings are unreadable: " + read.error + " (" + where + ")";
        return false;
    }
    if (!read.value.is_object()) {
        error = "the settings are not a JSON object";
        return false;
    }
    const nlohmann::json& doc = read.value;
    // Starts from the current values, so a setting the text does not mention keeps its value. The
    // tables below point into this copy, which must therefore stay in place until the loop is
    // done.
    DeploymentSettings next = *this;
    const std::map<std::string, std::string*> fields{
        {"serverUrl", &next.serverUrl},
        {"statisticsUrl", &next.statisticsUrl},
        {"webSiteUrl", &next.webSiteUrl},
        {"facebookAppId", &next.facebookAppId},
        {"facebookObjectId", &next.facebookObjectId},
        {"pushSenderId", &next.pushSenderId},
        {"productIdPrefix", &next.productIdPrefix},
        {"billingPublicKey", &next.billingPublicKey},
        {"socialNetwork", &next.socialNetwork},
        {"localSocialId", &next.localSocialId},
        {"localSocialName", &next.localSocialName},
        {"localSocialToken", &next.localSocialToken},
        {"iosStore", &next.iosStore},
    };
    const std::map<std::string, bool*> flags{{"socialSignInAtStart", &next.socialSignInAtStart}};
    for (const auto& [key, value] : doc.items()) {
        if (key == "localStorePrices") {
            if (!readTexts(value, next.localStorePrices)) {
                error = "setting \"localStorePrices\" must be a list of at most 16 price texts";
                return false;
            }
            continue;
        }
        if (auto flag = flags.find(key); flag != flags.end()) {
            if (!value.is_boolean()) {
                error = "setting \"" + key + "\" must be true or false";
                return false;
            }
            *flag->second = value.get<bool>();
            continue;
        }
        auto field = fields.find(key);
        if (field == fields.end()) {
            error = "unknown setting \"" + key + "\"";
            return false;
        }
        if (!value.is_string()) {
            error = "setting \"" + key + "\" must be a text";
            return false;
        }
        *field->second = value.get<std::string>();
    }
    // Checked after the loop, on the final values, so a value that was there before is held to the
    // same rule as one just read.
    if (next.socialNetwork != "none" && next.socialNetwork != "local") {
        error = "setting \"socialNetwork\" must be \"none\" or \"local\"";
        return false;
    }
    if (next.iosStore != "none" && next.iosStore != "local") {
        error = "setting \"iosStore\" must be \"none\" or \"local\"";
        return false;
    }
    if (!next.normalise(error)) return false;
    *this = std::move(next);
    return true;
}

bool DeploymentSettings::normalise(std::string& error) {
    const std::pair<const char*, std::string*> addresses[] = {
        {"serverUrl", &serverUrl}, {"statisticsUrl", &statisticsUrl}, {"webSiteUrl", &webSiteUrl}};
    for (const auto& [name, url] : addresses) {
        if (!isHttpAddress(*url)) {
            error = std::string("setting \"") + name + "\" must be an http:// or https:// address";
            return false;
        }
    }
    // The check above guarantees a non-empty address whose first character after the scheme is no
    // slash, so back() is valid and the trimming loops stop before they reach the scheme.
    if (serverUrl.back() != '/') serverUrl += '/';
    while (statisticsUrl.back() == '/') statisticsUrl.pop_back();
    while (webSiteUrl.back() == '/') webSiteUrl.pop_back();
    return true;
}

DeploymentSettings::LoadResult DeploymentSettings::load(const std::filesystem::path& file) {
    LoadResult result;
    std::string text, error;
    if (!engine::AtomicFile::read(file, text, error)) {
        result.ok = false;
        result.error = "cannot read the settings file: " + error;
        return result;
    }
    // On failure the result still holds the default settings, since apply changes nothing unless
    // it succeeds.
    if (!result.settings.apply(text, error)) {
        result.ok = false;
        result.error = file.string() + ": " + error;
    }
    return result;
}

} // namespace game
