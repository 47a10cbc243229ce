/*
 * Writes one XML file per language into a temporary directory, then starts a DevServer on that
 * directory, so locale tests load their texts over a real connection. A test passes the tables to
 * the constructor, puts staticUrl() into its configuration, and calls load() to drive the
 * controller until the language is in.
 */
#pragma once
#include "game/controllers/LocaleController.hpp"
#include "tests/support/DevServer.hpp"
#include "tests/support/PollUntil.hpp"
#include "tests/support/TestPaths.hpp"

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>

// A local game server whose static files are localisation files made from tables of texts.
class LocaleServer {
public:
    using Texts = std::map<std::string, std::string>;

    explicit LocaleServer(const std::map<std::string, Texts>& languages) {
        namespace fs = std::filesystem;
        fs::path fixtures = dir_.path() / "fixtures";
        fs::create_directories(fixtures / "static" / "locale");
        std::ofstream(fixtures / "server.json") << R"({"http": []})";
        for (const auto& [code, texts] : languages) {
            // The stream closes at the end of each round, so the files are complete before the
            // server starts below. Codes and ids are written as given; only the texts are escaped.
            std::ofstream xml(fixtures / "static" / "locale" / (code + ".xml"));
            xml << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<localization>\n";
            for (const auto& [id, text] : texts)
                xml << "  <copy id=\"" << id << "\">" << escape(text) << "</copy>\n";
            xml << "</localization>\n";
        }
        server_ = std::make_unique<testing_support::DevServer>(fixtures.string());
    }

    // The static file server's address, as the configuration names it.
    std::string staticUrl() const { return server_->baseUrl() + "static"; }

    // Loads a language into the controller (whose configuration names staticUrl()), running
    // `step` until the load has completed.
    static bool load(game::LocaleController& locale, const std::string& code,
                     const std::function<void()>& step) {
        std::vector<std::string> supported = locale.localesSupported();
        // The code is added to the supported languages if it is missing, and those already there
        // are kept.
        if (std::find(supported.begin(), supported.end(), code) == supported.end()) supported.push_back(code);
        locale.setSupportedLocales(supported);
        locale.loadLocalization(code);
        return testing_support::pollUntil(
            [&] { return locale.localeLoaded() && locale.currentLocale() == code; }, step);
    }

private:
    // Goes through the input one character at a time, so the ampersands it writes are not escaped
    // again: "a<b" becomes "a&lt;b".
    static std::string escape(const std::string& text) {
        std::string out;
        for (char c : text) {
            if (c == '&')
                out += "&amp;";
            else if (c == '<')
                out += "&lt;";
            else if (c == '>')
                out += "&gt;";
            else
                out += c;
        }
        return out;
    }

    // Declared before server_, so it is destroyed after it and the directory object outlives the
    // server that reads from it.
    testing_support::TempDir dir_;
    std::unique_ptr<testing_support::DevServer> server_;
};
