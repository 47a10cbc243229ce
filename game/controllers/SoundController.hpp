#pragma once
#include "engine/core/EventDispatcher.hpp"
#include "engine/core/OwnerToken.hpp"
#include "engine/core/Subscription.hpp"
#include "engine/wiring/ViewClass.hpp"
#include "game/interfaces/ISoundOutput.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The game's music and sound effects. One music track plays at a time, looping, with short fades
// between tracks; the title theme resumes where it was left. Effects play once at the effects
// volume. Both volumes are kept in local storage.
//
// Mutes (the app in the background, timed mutes while a result sound plays) silence the music
// without touching the player's music volume: it is still what getMusicVolume answers and what is
// saved, and the music comes back at it once the last mute has ended.
class SoundController {
public:
    static constexpr double SOUND_ON_VOLUME = 0.5;
    static constexpr double MUSIC_ON_VOLUME = 0.5;
    static constexpr const char* LOADING_MUSIC = "LoadingMusic";
    static constexpr const char* SOUND_VOLUME_KEY = "soundVolume";
    static constexpr const char* MUSIC_VOLUME_KEY = "musicVolume";
    // The tag of delayed effects: a change of the effects volume cancels every delayed call with
    // it, whoever scheduled it.
    static constexpr const char* PLAY_SOUND_TAG = "playSound";

    // What the controller uses; set before start().
    struct Services {
        engine::EventDispatcher* dispatcher = nullptr;
        // The app's "activate" and "deactivate" events.
        engine::EventDispatcher* activation = nullptr;
        ISoundOutput* output = nullptr;
        std::function<std::optional<std::string>(const std::string& key)> getValue;
        std::function<void(const std::string& key, const std::string& value)> saveValue;
        // Is the conquest match in its attack phase; did the local player win the battle.
        std::function<bool()> attackPhase;
        std::function<bool()> isGameWinner;
    };

    SoundController();
    ~SoundController();
    SoundController(const SoundController&) = delete;
    SoundController& operator=(const SoundController&) = delete;

    // The one instance, for views that are not wired; null before there is one.
    static SoundController* getInstance();

    void setServices(Services services) { services_ = std::move(services); }
    // Reads the stored volumes and starts listening to the game's events.
    void start();

    std::shared_ptr<ISoundChannel> playSound(const std::string& soundId);
    void playLoadingMusic();
    void setMusic(const std::string& musicId);
    // Fades the music out, then stops it.
    void stopMusic();

    void muteMusic();
    void unmuteMusic();
    void muteMusicFor(double seconds);

    double getMusicVolume() const { return musicVolume_; }
    double getSoundVolume() const { return soundVolume_; }
    // A new volume applies at once; `store` false leaves local storage as it was (a slider being
    // dragged stores once, with saveVolumes, when the drag ends).
    void setMusicVolume(double value, bool store = true);
    void setSoundVolume(double value, bool store = true);
    // Writes both volumes to local storage.
    void saveVolumes();

    void playWheelSound();
    void stopWheelSound();
    double wheelClickDelay = 0;

    // Music choice by the screen a navigation request names, taken or not.
    enum class Screen { Home, BattleLobby, Conquest, Battle, Other };
    void onNavigateTo(Screen screen);
    void onNavigateToView(engine::Event& event);
    static Screen screenOf(const engine::ViewClass& viewClass);

    // The app's deactivation and activation.
    void onDeactivate();
    void onActivate();

    // Read-only state, for the tests and the menus.
    const std::optional<std::string>& currentMusicId() const { return currentMusicId_; }
    double titlePosition() const { return titlePosition_; }
    bool musicMuted() const { return heldMute_ || timedMutes_ > 0; }

private:
    double audibleMusicVolume() const { return musicMuted() ? 0 : musicVolume_; }
    void fadeMusic(double volume, double seconds, std::function<void()> done = {});
    void swapTo(const std::string& musicId);
    void startTrack(const std::string& musicId);
    void finishStop();
    void rememberTitlePosition();
    void applyMuteState();
    void listen(const char* type, std::function<void(engine::Event&)> fn);

    Services services_;
    double soundVolume_ = SOUND_ON_VOLUME;
    double musicVolume_ = MUSIC_ON_VOLUME;
    bool heldMute_ = false;
    int timedMutes_ = 0;

    std::optional<std::string> currentMusicId_;
    std::shared_ptr<ISoundChannel> musicChannel_;
    // The track the channel plays. It differs from the current id only while a swap fades the
    // old track out.
    std::optional<std::string> channelMusicId_;
    bool swapPending_ = false; // the current id waits for the old channel's fade to end
    bool stopPending_ = false; // the channel fades out to stop
    double channelVolume_ = 0; // of the music channel, also while there is none
    double titlePosition_ = 0;
    std::uint64_t trackSerial_ = 0; // which track a completion belongs to

    std::vector<engine::Subscription> subscriptions_;
    engine::OwnerToken token_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

} // namespace game
