#pragma once
#include "engine/core/EventDispatcher.hpp"
#include "engine/net/HttpClient.hpp"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace game {

class GameModel;

// Every visible text by id, in the player's language. Loads one localisation file at a time from
// the static file server ("<staticUrl>/locale/<code>.xml"), answers getString from the last file
// that loaded, and announces each completed load with "LOCALIZATION_CHANGE_COMPLETE". A change of
// language is first reported to the game server ("users/country"), then loaded.
//
// A file that cannot be fetched or read keeps the texts that were showing and does not count as
// loaded, so the same language can be asked for again. A reply to an earlier request is dropped.
class LocaleController {
public:
    static constexpr const char* DEFAULT_LOCALE = "en";
    static constexpr const char* LAST_LOADED_LOCALE_KEY = "lastLoadedLocale";

    struct Entry {
        std::string text; // the plain text, or the male text of a gendered entry
        std::string femaleText;
        bool gendered = false;
        bool special = false; // the text holds "{|param|}" placeholders
    };
    using Table = std::unordered_map<std::string, Entry>;

    struct ParseResult {
        std::optional<Table> entries;        // nothing when the file is not a localisation file
        std::string error;                   // why, when there are no entries
        std::vector<std::string> duplicates; // ids met more than once, in document order
    };
    // Reads a localisation file: `copy` children of the `localization` root, the later of two
    // entries with one id winning. Texts are kept exactly as written.
    static ParseResult parse(std::string_view xml);

    // What the controller uses; set once before anything is loaded.
    struct Services {
        engine::EventDispatcher* dispatcher = nullptr;
        engine::HttpClient* http = nullptr;
        const GameModel* gameModel = nullptr;
        // Writes a value to local storage.
        std::function<void(const std::string& key, const std::string& value)> saveValue;
        // Posts an error report.
        std::function<void(const std::string& message)> reportError;
        // Posts "users/country"; the callback gets the reply envelope.
        std::function<void(const std::string& country, std::function<void(const nlohmann::json&)> callback)>
            setCountry;
        // The reply check: true when the reply is fatal (its alert is the check's business).
        std::function<bool(const nlohmann::json& reply)> replyFailed;
    };

    LocaleController() = default;
    ~LocaleController();
    LocaleController(const LocaleController&) = delete;
    LocaleController& operator=(const LocaleController&) = delete;

    void setServices(Services services) { services_ = std::move(services); }
    // The way to "users/country", given once the server client exists.
    void setCountryReporter(decltype(Services::setCountry) setCountry) {
        services_.setCountry = std::move(setCountry);
    }

    // Codes that are not plain language codes (letters, digits, "-" and "_") are reported and left out.
    void setSupportedLocales(std::vector<std::string> codes);
    const std::vector<std::string>& localesSupported() const { return localesSupported_; }
    // The language most recently asked to load (set when the load starts).
    const std::string& currentLocale() const { return currentLocale_; }
    // A file has completed loading and no other load is under way.
    bool localeLoaded() const { return localeLoaded_; }

    void loadLocalization(const std::string& code);
    // Takes entries read elsewhere as the loaded language (demo scenes and tests): no request, no
    // event, nothing stored.
    void setTexts(const std::string& code, Table entries);
    // The player's change of language: reported to the game server, then loaded.
    void setLocale(const std::string& code);

    // The text of the id (placeholders of a special entry filled in order from `parameters`), the
    // id itself when the file lacks it. Before any file has loaded: the built-in English text of
    // the few ids that alerts show then (builtInText), else the empty text.
    std::string getString(const std::string& id, const std::vector<std::string>& parameters = {}) const;
    // The built-in English text of an id ("OK", "LOC_Logout", ...); empty for other ids.
    static std::string builtInText(const std::string& id);

    // Fills each "{|name|}" (letters only between the bars) with the next parameter, in one pass;
    // a placeholder beyond the parameters becomes empty.
    static std::string fillPlaceholders(std::string_view text, const std::vector<std::string>& parameters);

private:
    static constexpr std::size_t kNamedDuplicates = 3; // duplicate ids reported by name

    void onFileLoaded(const std::string& code, const std::string& text);
    void onFileFailed(const std::string& code, const std::string& why);
    void report(const std::string& message) const;

    Services services_;
    std::vector<std::string> localesSupported_;
    std::string currentLocale_;
    std::string loadedLocale_; // the language of the table, empty before the first load
    std::optional<Table> table_;
    bool localeLoaded_ = false;
    std::optional<engine::HttpClient::RequestId> request_;
    std::string pendingCountry_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

} // namespace game
