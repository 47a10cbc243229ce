#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace game {

// The values that belong to a deployment of the game rather than to its code. The defaults
// point at the local game server (tools/devserver on port 8470). A settings file is a JSON object
// with any of these keys:
//
//     {"serverUrl": "https://game.example/api/", "statisticsUrl": "https://stats.example",
//      "webSiteUrl": "https://www.example", "facebookAppId": "...", "facebookObjectId": "...",
//      "pushSenderId": "...", "productIdPrefix": "com.example.gold", "billingPublicKey": "...",
//      "socialNetwork": "local", "localSocialId": "local-1001", "localSocialName": "Robin Local",
//      "localSocialToken": "...", "socialSignInAtStart": true, "iosStore": "local",
//      "localStorePrices": ["$1.99", "$4.99", "$9.99", "$19.99", "$49.99", "$99.99"]}
struct DeploymentSettings {
    // The game server's base address, absolute, ending in "/" (also the error log's base).
    std::string serverUrl = "http://127.0.0.1:8470/";
    // The statistics endpoint's base address; "/event" follows it.
    std::string statisticsUrl = "http://127.0.0.1:8470";
    // The game's web site; "/suggest" and "/translate" follow it.
    std::string webSiteUrl = "http://127.0.0.1:8470";
    // The social network's application id, and the object id sent with requests for lives.
    std::string facebookAppId = "thanecraft-local";
    std::string facebookObjectId = "thanecraft-life";
    // Handed to the push-notification extension at start.
    std::string pushSenderId = "thanecraft-local";
    // Store product ids are this prefix followed by the package id.
    std::string productIdPrefix = "com.thanecraft.gold";
    // The Android billing public key (Base64 of an RSA public key); empty where billing is absent.
    std::string billingPublicKey;
    // The social network of the desktop: "none" (not supported) or "local" (a stand-in that signs
    // in as the test profile below and shows request dialogs as native alerts).
    std::string socialNetwork = "none";
    // The local social network's test profile.
    std::string localSocialId;
    std::string localSocialName;
    std::string localSocialToken;
    // Sign in through the social network once the home screen is first asked for, when the
    // player is not signed in already (for headless runs; a player uses home's login button).
    bool socialSignInAtStart = false;
    // The iOS store of the desktop: "none" (not supported) or "local" (a stand-in that sells the
    // gold packages at the prices below and asks for each purchase in a native alert).
    std::string iosStore = "none";
    // The local store's price texts of the packages 1, 2, ... in order (the store product ids are
    // productIdPrefix followed by the package number).
    std::vector<std::string> localStorePrices = {"$1.99", "$4.99", "$9.99", "$19.99", "$49.99", "$99.99"};

    struct LoadResult;
    // The defaults with the file's values over them. Unknown keys, values of the wrong kind and
    // addresses that are not http or https make the load fail with a message.
    static LoadResult load(const std::filesystem::path& file);
    // Applies a JSON text; false with a message (and nothing changed) when it is not valid.
    bool apply(const std::string& jsonText, std::string& error);

    // An address is absolute http or https with a host; the server's also gets its closing "/",
    // the other two lose theirs. False with a message when one is not such an address.
    bool normalise(std::string& error);
};

struct DeploymentSettings::LoadResult {
    DeploymentSettings settings;
    bool ok = true;
    std::string error;
};

} // namespace game
