#pragma once
#include "game/views/screens/BaseScreen.hpp"

#include <memory>

namespace game {

class AccordionBar;
class AccordionMenu;
class LanguageSettings;
class SoundSettings;

// The settings: two fold-out bars on the paper of the main area, "Language" with the supported
// languages as a radio group and "Sound settings" with the effects and music volume sliders; one
// bar open at a time, both closed at first. SettingsScreenMediator builds it and keeps it from
// taking touches while a change of language is pending.
class SettingsScreen : public BaseScreen {
public:
    static constexpr double BAR_WIDTH = 90;      // percent of the main area
    static constexpr double BAR_HEIGHT = 12;     // percent of the main area
    static constexpr double CONTENT_HEIGHT = 38; // percent of the main area

    void create() override;
    // Both bars read their titles again.
    void swapLanguage();
    // The fold-out menu with its bars, then the screen's teardown.
    void destroy() override;

    const std::shared_ptr<AccordionBar>& languageBar() const { return languageBar_; }
    const std::shared_ptr<AccordionBar>& soundBar() const { return soundBar_; }
    const std::shared_ptr<LanguageSettings>& languageSettings() const { return languages_; }
    const std::shared_ptr<SoundSettings>& soundSettings() const { return sounds_; }

private:
    std::shared_ptr<AccordionBar> addBar(const std::string& titleId, const std::string& skin,
                                         std::shared_ptr<engine::DisplayObject> content);

    std::shared_ptr<AccordionMenu> menu_;
    std::shared_ptr<AccordionBar> languageBar_, soundBar_;
    std::shared_ptr<LanguageSettings> languages_;
    std::shared_ptr<SoundSettings> sounds_;
};

} // namespace game
