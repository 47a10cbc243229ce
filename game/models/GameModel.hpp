#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The game server's configuration ("server/config") and the session flags that several parts
// consult. Fields are public; readers and writers use them directly.
class GameModel {
public:
    // Configuration, filled by setConfig.
    std::string facebookAppId;
    std::string socketServerUrl; // host:port of the conquest socket
    std::string staticUrl;       // static file server, without a closing "/"
    std::vector<std::string> countries;
    std::string categoryUrlPrefix;
    std::vector<std::string> categoryNames; // "Category" + id, in reply order
    std::string logoName;
    int pollingTime = 30; // seconds
    std::string guestCountryDetected = "en";
    std::optional<double> battlePokeTimeInterval;
    std::string loadingQuestion;
    std::string loadingAnswer;
    double conquestLifePrice = 5;
    std::optional<std::string> facebookLoginReward;
    double translateQuestionPrice = 15;
    double suggestQuestionPrice = 15;
    double inviteReward = 10;
    std::string apiVersion; // minimum app version, dotted
    bool displayPromo = false;
    std::string promoUrl;

    // The game's web site ("/suggest" and "/translate" follow it), a setting of the deployment
    // rather than of the server; setConfig never touches it.
    std::string webSiteUrl;

    // Session flags; setConfig never touches them.
    bool configLoaded = false;
    bool assetsLoaded = false;
    bool loggedInFacebook = false;
    bool loggedInAsGuest = false;
    bool socketServerConnected = false;
    bool httpConnected = false;

    // Takes a configuration reply (the whole envelope). The lists and the price map are replaced;
    // optional values stay as they were when the reply lacks them. A missing or mistyped value is
    // reported and leaves its field unchanged.
    void setConfig(const nlohmann::json& response);

    // The unlock price of a category of the last reply; nothing for an id it did not list.
    std::optional<double> getCategoryPrice(std::int64_t catId) const;

private:
    std::map<std::int64_t, double> categoryPrices;
};

} // namespace game
