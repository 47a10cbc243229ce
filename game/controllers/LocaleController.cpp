/*
 * Turns a localisation file into a lookup table and keeps that table, the language codes and the
 * open request in step. loadLocalization picks the code and sends the request; the answer ends in
 * onFileLoaded, which swaps the table in, or in onFileFailed, which puts the state back. setLocale
 * asks the server first and then joins the same path. currentLocale_ runs ahead of loadedLocale_
 * while a request is open, but getString reads table_ alone, so the old texts serve until the
 * swap. setSupportedLocales has to come before a load, since a code not on its list falls back to
 * DEFAULT_LOCALE.
 */
#include "game/controllers/LocaleController.hpp"

#include "engine/core/ErrorReport.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/models/GameModel.hpp"
#include "game/utils/UrlUtil.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>

namespace game {
namespace {

// The character data of a node's own children, comments left out.
std::string textOf(const pugi::xml_node& node) {
    // The pieces are joined in order, so a text split by a comment comes out whole: "a", a
    // comment, "b" gives "ab".
    std::string text;
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
    }
    return text;
}

bool hasElementChild(const pugi::xml_node& node) {
    // Blank texts are kept as nodes, so a line break before a male element is a child too; the
    // node type tells them apart.
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) return true;
    }
    return false;
}

bool isLetter(char c) {
    // std::isalpha needs an unsigned char value; a plain char can be negative for the bytes of a
    // UTF-8 letter, which is undefined there.
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

} // namespace

LocaleController::~LocaleController() {
    // The HTTP client must still exist here when a request is open. A waiting setCountry reply is
    // not cancelled; its callback finds alive_ expired and stops.
    if (request_ && services_.http) services_.http->cancel(*request_);
}

LocaleController::ParseResult LocaleController::parse(std::string_view xml) {
    ParseResult result;
    pugi::xml_document doc;
    // Blank texts are texts too; entities other than the standard ones are never expanded.
    unsigned options = pugi::parse_default | pugi::parse_ws_pcdata;
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size(), options, pugi::encoding_utf8);
    if (!parsed) {
        result.error = std::string("not well-formed XML: ") + parsed.description() + " at offset " +
                       std::to_string(parsed.offset);
        return result;
    }
    pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "localization") {
        result.error = std::string("the root element is \"") + root.name() + "\", not \"localization\"";
        return result;
    }
    Table table;
    for (pugi::xml_node copy : root.children("copy")) {
        // A missing id attribute reads as the empty string, so such entries share one key and the
        // second counts as a duplicate.
        std::string id = copy.attribute("id").value();
        Entry entry;
        entry.special = std::string_view(copy.attribute("special").value()) == "true";
        if (hasElementChild(copy)) {
            entry.gendered = true;
            pugi::xml_node male = copy.child("male");
            pugi::xml_node female = copy.child("female");
            entry.femaleText = female ? textOf(female) : std::string();
            // Without a male text the female one is the best there is.
            entry.text = male ? textOf(male) : entry.femaleText;
        } else {
            entry.text = textOf(copy);
        }
        auto [at, inserted] = table.insert_or_assign(id, std::move(entry));
        // An id met three times is listed twice, once for each entry that replaced an earlier one.
        if (!inserted) result.duplicates.push_back(id);
    }
    result.entries = std::move(table);
    return result;
}

std::string LocaleController::fillPlaceholders(std::string_view text,
                                               const std::vector<std::string>& parameters) {
    std::string out;
    out.reserve(text.size());
    std::size_t next = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, 2, "{|") == 0) {
            std::size_t j = i + 2;
            while (j < text.size() && isLetter(text[j])) ++j;
            // At least one letter is needed, so "{||}" stays as text. j can equal text.size(),
            // where compare sees an empty piece and finds no match.
            if (j > i + 2 && text.compare(j, 2, "|}") == 0) {
                // With the single parameter "3", "{|a|} of {|b|}" becomes "3 of ". A parameter is
                // not scanned again, so one that contains "{|x|}" shows as written.
                if (next < parameters.size()) out += parameters[next];
                ++next;
                i = j + 2;
                continue;
            }
        }
        out += text[i];
        ++i;
    }
    return out;
}

std::string LocaleController::getString(const std::string& id,
                                        const std::vector<std::string>& parameters) const {
    if (!table_) return builtInText(id);
    auto found = table_->find(id);
    if (found == table_->end()) return id;
    const Entry& entry = found->second;
    // For an entry not marked special the parameters are ignored and a "{|x|}" in it shows
    // unchanged.
    if (!entry.special) return entry.text;
    return fillPlaceholders(entry.text, parameters);
}

void LocaleController::setSupportedLocales(std::vector<std::string> codes) {
    // A code becomes part of a file address: only plain codes are taken.
    std::erase_if(codes, [this](const std::string& code) {
        if (UrlUtil::isLanguageCode(code)) return false;
        report("refused language code \"" + code + "\" in the supported languages");
        return true;
    });
    localesSupported_ = std::move(codes);
}

std::string LocaleController::builtInText(const std::string& id) {
    // What the alerts that can show before any file has loaded need (the no-network window has
    // a text of its own).
    static const std::unordered_map<std::string, std::string> kEnglish = {
        {"OK", "OK"},
        {"Yes", "Yes"},
        {"No", "No"},
        {"LOC_Logout", "You have been logged out."},
        {"LOC_BattleErrorMsg", "Something went wrong. Please try again."},
        {"LOC_SetSessErr", "Your session could not be started. Please try again."},
        {"LOC_FacebookLoginFail", "Logging in failed."},
        {"LOC_FBLoginErr", "The login could not be completed."},
    };
    auto found = kEnglish.find(id);
    return found == kEnglish.end() ? std::string() : found->second;
}

void LocaleController::loadLocalization(const std::string& asked) {
    // This only reports. localesSupported_ admits plain codes alone, so a refused code is not
    // found below and DEFAULT_LOCALE is taken.
    if (!UrlUtil::isLanguageCode(asked))
        report("refused language code \"" + asked + "\"; loading \"" + DEFAULT_LOCALE + "\" instead");
    bool supported =
        std::find(localesSupported_.begin(), localesSupported_.end(), asked) != localesSupported_.end();
    std::string code = supported ? asked : DEFAULT_LOCALE;
    // Compared after the fallback: asking again for an unsupported language reloads nothing.
    if (code == currentLocale_) return;

    // Tested before any state changes: currentLocale_ keeps its value, so the same code can be
    // asked for again once the services are set.
    if (!services_.http || !services_.gameModel) {
        report("the localisation of \"" + code + "\" cannot load: no network or configuration");
        return;
    }
    // Only the newest request counts.
    if (request_) services_.http->cancel(*request_);
    request_.reset();

    localeLoaded_ = false;
    currentLocale_ = code;

    engine::HttpRequest request;
    request.url = services_.gameModel->staticUrl + "/locale/" + code + ".xml";
    std::weak_ptr<char> alive = alive_;
    // The id is known only when send returns, after the callbacks are made, so they share a slot
    // that is filled then.
    auto id = std::make_shared<engine::HttpClient::RequestId>(0);
    // alive comes first: once the controller is gone, request_ must not be read.
    auto isCurrent = [this, alive, id] { return !alive.expired() && request_ && *request_ == *id; };
    *id = services_.http->send(
        std::move(request),
        [this, isCurrent, code](const engine::HttpResponse& response) {
            if (!isCurrent()) return;
            // Cleared before the result is handled, because a listener to the completion event may
            // start another load, whose id a later reset would wipe.
            request_.reset();
            if (response.status < 200 || response.status > 299) {
                onFileFailed(code, "status " + std::to_string(response.status));
                return;
            }
            onFileLoaded(code, response.body);
        },
        [this, isCurrent, code](const engine::HttpError& error) {
            if (!isCurrent()) return;
            request_.reset();
            onFileFailed(code, error.message);
        });
    request_ = *id;
}

void LocaleController::onFileLoaded(const std::string& code, const std::string& text) {
    ParseResult parsed = parse(text);
    if (!parsed.entries) {
        onFileFailed(code, parsed.error);
        return;
    }
    // The first few duplicates by name, the rest as a count.
    const std::size_t named = std::min<std::size_t>(parsed.duplicates.size(), kNamedDuplicates);
    // Five duplicates give three reports by name and one that begins "and 2 more".
    for (std::size_t i = 0; i < named; ++i) report("Duplicate locale resource ID: " + parsed.duplicates[i]);
    if (parsed.duplicates.size() > named)
        report("and " + std::to_string(parsed.duplicates.size() - named) + " more duplicate locale resource IDs");
    // The table, its language and the flag are set before the event goes out, since a listener may
    // read texts at once.
    table_ = std::move(parsed.entries);
    loadedLocale_ = code;
    if (services_.saveValue) services_.saveValue(LAST_LOADED_LOCALE_KEY, code);
    localeLoaded_ = true;
    if (services_.dispatcher)
        services_.dispatcher->dispatchEventWith(MainGameEvent::LOCALIZATION_CHANGE_COMPLETE);
}

void LocaleController::setTexts(const std::string& code, Table entries) {
    // An open load is cancelled first, or its reply would later replace these entries.
    if (request_ && services_.http) services_.http->cancel(*request_);
    request_.reset();
    table_ = std::move(entries);
    currentLocale_ = loadedLocale_ = code;
    localeLoaded_ = true;
}

// With "de" showing and "fr" failing, currentLocale_ returns to "de" and localeLoaded_ to true, so
// another call for "fr" passes the equality test and sends again. If the very first load fails,
// they end up empty and false.
void LocaleController::onFileFailed(const std::string& code, const std::string& why) {
    report("The localisation \"" + code + "\" could not be loaded: " + why);
    // The texts that were showing stay, and so does their language.
    currentLocale_ = loadedLocale_;
    localeLoaded_ = table_.has_value();
}

void LocaleController::setLocale(const std::string& code) {
    if (code == currentLocale_) return;
    if (!services_.setCountry) {
        report("the language cannot change to \"" + code + "\": no server client");
        return;
    }
    // Holds the newest code asked for: after "de" and then "fr", the reply for "de" finds "fr"
    // here and is dropped.
    pendingCountry_ = code;
    std::weak_ptr<char> alive = alive_;
    services_.setCountry(code, [this, alive, code](const nlohmann::json& reply) {
        if (alive.expired() || code != pendingCountry_) return; // a newer change was asked for
        pendingCountry_.clear();
        // A fatal reply leaves the language as it was; without a replyFailed service the load goes
        // ahead on any reply.
        if (services_.replyFailed && services_.replyFailed(reply)) return;
        loadLocalization(code);
    });
}

void LocaleController::report(const std::string& message) const {
    if (services_.reportError)
        services_.reportError(message);
    else
        engine::reportError("localisation", message);
}

} // namespace game
