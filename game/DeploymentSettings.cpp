#include "game/DeploymentSettings.hpp"

#include "engine/json/JsonReader.hpp"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <sstream>

namespace game {
namespace {

bool isHttpAddress(const std::string& url) {
    std::size_t scheme = url.rfind("https://", 0) == 0 ? 8 : url.rfind("http://", 0) == 0 ? 7 : 0;
    if (scheme == 0 || url.size() <= scheme) return false;
    char first = url[scheme];
    if (first == '/' || first == '?' || first == '#') return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) return false;
    return true;
}

} // namespace

bool DeploymentSettings::apply(const std::string& jsonText, std::string& error) {
    engine::JsonReader::Result read = engine::JsonReader::read(jsonText);
    if (!read.ok() || !read.value.is_object()) {
        error = read.ok() ? "the settings are not a JSON object"
                          : "the settings are not a JSON object: " + read.error;
        return false;
    }
    const nlohmann::json& doc = read.value;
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
    };
    for (const auto& [key, value] : doc.items()) {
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
    if (serverUrl.back() != '/') serverUrl += '/';
    while (statisticsUrl.back() == '/') statisticsUrl.pop_back();
    while (webSiteUrl.back() == '/') webSiteUrl.pop_back();
    return true;
}

DeploymentSettings::LoadResult DeploymentSettings::load(const std::filesystem::path& file) {
    LoadResult result;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        result.ok = false;
        result.error = "cannot read the settings file " + file.string();
        return result;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    if (!result.settings.apply(text.str(), error)) {
        result.ok = false;
        result.error = file.string() + ": " + error;
    }
    return result;
}

} // namespace game
