/*
 * Reacts to game and navigation events by choosing the music track and playing effects. A change
 * of track runs from setMusic through swapTo, which fades the channel to 0, to startTrack; a stop
 * runs from stopMusic to finishStop. The flags swapPending_ and stopPending_ tell what the running
 * fade will do when it ends, so code that replaces or kills a fade must settle them as well. Mutes
 * and volume changes meet in applyMuteState, which leaves such fades alone. Services must be set
 * before start, which reads the volumes and subscribes.
 */
#include "game/controllers/SoundController.hpp"

#include "engine/core/Ease.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/system/AppActivation.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/NavigationEvent.hpp"
#include "game/views/screens/BattleLobbyScreen.hpp"
#include "game/views/screens/BattleScreen.hpp"
#include "game/views/screens/ConquestScreen.hpp"
#include "game/views/screens/HomeScreen.hpp"
#include "game/views/screens/PhoneHomeScreen.hpp"
#include "game/views/screens/WebHomeScreen.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace game {
namespace {

// Not owned: the constructor sets it and the latest instance wins.
SoundController* instance = nullptr;

constexpr double kSwapFade = 0.4;
constexpr double kStopFade = 0.2;
constexpr double kSampleDelay = 0.3;
constexpr int kMusicRepeats = 99999;
// Names the one property that music fades run on, so a new fade or a deactivation can find and
// kill the running one.
constexpr const char* kFadeProperty = "musicChannelVolume";
constexpr const char* kUnmuteTag = "unmute";
constexpr const char* kWheelTag = "wheelClick";

// Event types of the question round.
constexpr const char* NEW_QUESTION_RECEIVED = "NEW_QUESTION_RECEIVED";
constexpr const char* QUESTION_ANSWER = "QUESTION_ANSWER";

// NaN and both infinities become 0, as std::clamp would let NaN through. Finite values are pulled
// into range: 1.5 gives 1 and -0.2 gives 0.
double clampVolume(double v) {
    if (!std::isfinite(v)) return 0;
    return std::clamp(v, 0.0, 1.0);
}

// The whole text must be a finite number: "0.5" gives 0.5, while "", "0.5x" and "nan" give
// nothing, so the caller keeps its default. A number out of range is clamped, so "3" gives 1.
std::optional<double> readVolume(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    double value = 0;
    const char* begin = text->data();
    const char* end = begin + text->size();
    auto [at, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || at != end || !std::isfinite(value)) return std::nullopt;
    return std::clamp(value, 0.0, 1.0);
}

// Fifteen significant digits hide binary rounding: 0.1 + 0.2 is written as 0.3.
std::string volumeText(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.15g", v);
    return buffer;
}

} // namespace

SoundController::SoundController() {
    instance = this;
}

SoundController::~SoundController() {
    // Cleared only if it still points here, so destroying an older instance leaves a newer one
    // reachable.
    if (instance == this) instance = nullptr;
    // Fades and delayed calls capture this, so they must be gone before the members are.
    engine::Juggler::main().cancelAll(token_);
}

SoundController* SoundController::getInstance() {
    return instance;
}

// Without a dispatcher nothing is subscribed. The subscription is kept with the controller because
// the handlers capture this.
void SoundController::listen(const char* type, std::function<void(engine::Event&)> fn) {
    if (services_.dispatcher)
        subscriptions_.push_back(services_.dispatcher->addEventListener(type, std::move(fn)));
}

void SoundController::start() {
    if (services_.getValue) {
        // An absent or unreadable value leaves the default volume in place.
        if (auto v = readVolume(services_.getValue(SOUND_VOLUME_KEY))) soundVolume_ = *v;
        if (auto v = readVolume(services_.getValue(MUSIC_VOLUME_KEY))) musicVolume_ = *v;
    }
    // Drops earlier subscriptions, so that a second start does not make the handlers run twice.
    subscriptions_.clear();
    listen(NEW_QUESTION_RECEIVED, [this](engine::Event&) {
        // Without the attackPhase function the question counts as one outside the attack phase.
        bool attack = services_.attackPhase && services_.attackPhase();
        setMusic(attack ? "attackPhaseQuestionMusic" : "distribPhaseQuestionMusic");
    });
    listen(MainGameEvent::SHOW_BATTLE_QUESTION,
           [this](engine::Event&) { setMusic("attackPhaseQuestionMusic"); });
    listen(MainGameEvent::HIDE_BATTLE_QUESTION, [this](engine::Event&) { setMusic("battleMusic"); });
    listen(MainGameEvent::START_TERR_SELECTION, [this](engine::Event&) { setMusic("selectionMusic"); });
    listen(MainGameEvent::CONQUEST_END, [this](engine::Event&) { stopMusic(); });
    listen(QUESTION_ANSWER, [this](engine::Event&) { playSound("submitAnswerSnd"); });
    listen(MainGameEvent::ATTACK_PHASE_STARTED, [this](engine::Event&) { playSound("attackPhase"); });
    listen(MainGameEvent::SHOW_BATTLE_END, [this](engine::Event&) {
        stopMusic();
        bool won = services_.isGameWinner && services_.isGameWinner();
        // The result tune goes out as an effect: it follows the effects volume and is untouched by
        // the music's fade-out.
        playSound(won ? "winGameMusic" : "loseGameMusic");
    });
    listen(MainGameEvent::QUIT_CONQUEST, [this](engine::Event&) { stopWheelSound(); });
    listen(NavigationEvent::NAVIGATE_TO_VIEW, [this](engine::Event& e) { onNavigateToView(e); });
    if (services_.activation) {
        subscriptions_.push_back(services_.activation->addEventListener(
            engine::AppActivation::DEACTIVATE, [this](engine::Event&) { onDeactivate(); }));
        subscriptions_.push_back(services_.activation->addEventListener(
            engine::AppActivation::ACTIVATE, [this](engine::Event&) { onActivate(); }));
    }
}

// Three classes count as home. Whatever is not recognised becomes Other, which leaves the music as
// it is.
SoundController::Screen SoundController::screenOf(const engine::ViewClass& viewClass) {
    if (viewClass.is<HomeScreen>() || viewClass.is<PhoneHomeScreen>() || viewClass.is<WebHomeScreen>())
        return Screen::Home;
    if (viewClass.is<BattleLobbyScreen>()) return Screen::BattleLobby;
    if (viewClass.is<ConquestScreen>()) return Screen::Conquest;
    if (viewClass.is<BattleScreen>()) return Screen::Battle;
    return Screen::Other;
}

void SoundController::onNavigateToView(engine::Event& event) {
    if (auto* navigation = dynamic_cast<NavigationEvent*>(&event))
        onNavigateTo(screenOf(navigation->viewClass()));
}

void SoundController::onNavigateTo(Screen screen) {
    switch (screen) {
    case Screen::Home:
    case Screen::BattleLobby:
        // Home and the lobby share a track, so moving between them lets it play on: setMusic finds
        // it already in the channel.
        setMusic(LOADING_MUSIC);
        break;
    case Screen::Conquest:
        // The music fades out while the start effect plays. Later events, such as the start of
        // territory selection, bring in the next track.
        stopMusic();
        playSound("conquestStart");
        break;
    case Screen::Battle:
        setMusic("battleMusic");
        break;
    case Screen::Other:
        break;
    }
}

// Returns null without an output or for an unknown id, so callers that keep the channel must check
// it. The effects volume is read at this moment, and music mutes do not affect it.
std::shared_ptr<ISoundChannel> SoundController::playSound(const std::string& soundId) {
    if (!services_.output || !services_.output->hasSound(soundId)) return nullptr;
    return services_.output->playEffect(soundId, soundVolume_);
}

void SoundController::playLoadingMusic() {
    swapTo(LOADING_MUSIC);
}

void SoundController::setMusic(const std::string& musicId) {
    // An unknown id leaves the current track playing.
    if (!services_.output || !services_.output->hasSound(musicId)) return;
    // Already on its way in: the swap that is under way starts it.
    if (currentMusicId_ == musicId && swapPending_) return;
    // Say track A is fading out for B when A is asked for again: the channel still holds A, so A
    // fades back up, and the replaced fade takes B's start with it.
    if (musicChannel_ && channelMusicId_ == musicId) {
        // The channel plays this track: restore its volume, cancelling a stop or a swap that is
        // fading it out.
        currentMusicId_ = musicId;
        swapPending_ = false;
        stopPending_ = false;
        fadeMusic(audibleMusicVolume(), kSwapFade);
        return;
    }
    // Noted only when no swap or stop is fading, so choosing yet another track midway keeps the
    // position noted earlier.
    if (channelMusicId_ == LOADING_MUSIC && musicChannel_ && !swapPending_ && !stopPending_)
        rememberTitlePosition();
    swapTo(musicId);
}

// Without a channel the track starts at once. Otherwise the old one fades out first, and a further
// call during that fade replaces both the awaited id and the fade, so only the last track asked
// for starts. A stop under way turns into a swap.
void SoundController::swapTo(const std::string& musicId) {
    currentMusicId_ = musicId;
    stopPending_ = false;
    if (!musicChannel_) {
        swapPending_ = false;
        startTrack(musicId);
        return;
    }
    swapPending_ = true;
    fadeMusic(0, kSwapFade, [this, musicId] {
        swapPending_ = false;
        startTrack(musicId);
    });
}

void SoundController::startTrack(const std::string& musicId) {
    if (musicChannel_) musicChannel_->stop();
    musicChannel_.reset();
    channelMusicId_.reset();
    if (!services_.output) return;
    // Only the title theme resumes; other tracks start from the beginning.
    double start = musicId == LOADING_MUSIC ? titlePosition_ : 0;
    // This is 0 during a mute: the track then runs silently, and the end of the mute fades it up.
    channelVolume_ = audibleMusicVolume();
    musicChannel_ = services_.output->playMusic(musicId, start, 0, channelVolume_);
    if (!musicChannel_) return;
    channelMusicId_ = musicId;
    // Gives this play its own number, so that a completion from a channel replaced since then is
    // recognised and ignored.
    std::uint64_t serial = ++trackSerial_;
    std::weak_ptr<char> alive = alive_;
    // After the first play the track loops from its beginning until it is replaced.
    musicChannel_->onComplete([this, alive, serial, musicId] {
        // alive is tested first, because the other tests already read members.
        if (alive.expired() || serial != trackSerial_ || channelMusicId_ != musicId) return;
        // Makes this completion stale, so a repeated call from the same channel cannot start a
        // second loop.
        ++trackSerial_;
        // Uses the volume the fade has reached, so a loop that begins during a fade does not jump
        // in loudness.
        auto loop = services_.output->playMusic(musicId, 0, kMusicRepeats, channelVolume_);
        if (loop) musicChannel_ = loop;
    });
}

void SoundController::stopMusic() {
    if (!musicChannel_) return;
    if (channelMusicId_ == LOADING_MUSIC && !swapPending_ && !stopPending_) rememberTitlePosition();
    // A stop overrides a swap: fadeMusic replaces the running fade, and the awaited track does not
    // start.
    swapPending_ = false;
    stopPending_ = true;
    fadeMusic(0, kStopFade, [this] { finishStop(); });
}

void SoundController::finishStop() {
    stopPending_ = false;
    if (musicChannel_) musicChannel_->stop();
    // A completion reported by the stopped channel now carries an old serial and cannot restart
    // the track.
    ++trackSerial_;
    currentMusicId_.reset();
    channelMusicId_.reset();
}

void SoundController::rememberTitlePosition() {
    if (musicChannel_) titlePosition_ = musicChannel_->position();
}

// Moves the channel to a volume and runs done at the end. The previous fade is killed first, and
// its done must not run, since it would start or stop a track nobody wants now. The new fade
// begins at the current level: one reversed at 0.2 rises from 0.2.
void SoundController::fadeMusic(double volume, double seconds, std::function<void()> done) {
    engine::Juggler& juggler = engine::Juggler::main();
    juggler.killTweensOf(token_, kFadeProperty);
    engine::Accessor property{kFadeProperty, [this] { return channelVolume_; },
                              [this](double v) {
                                  channelVolume_ = v;
                                  if (musicChannel_) musicChannel_->setVolume(v);
                              }};
    engine::TweenBuilder tween = juggler.tween(token_, seconds);
    tween.to(property, volume).ease(engine::ease::linear);
    if (done) tween.onComplete(std::move(done));
    tween.start();
}

// A flag and not a count: one unmuteMusic ends any number of these calls. Timed mutes are counted
// apart and can keep the music silent after it.
void SoundController::muteMusic() {
    heldMute_ = true;
    applyMuteState();
}

void SoundController::unmuteMusic() {
    heldMute_ = false;
    applyMuteState();
}

void SoundController::onDeactivate() {
    heldMute_ = true;
    // The clock stands still while the app is away, so no fade would run: a swap or a stop under
    // way ends now, and the music is silent at once.
    engine::Juggler::main().killTweensOf(token_, kFadeProperty);
    // Killing the fade also removed its completion, so the swap or stop has to be finished by hand
    // below.
    channelVolume_ = 0;
    if (musicChannel_) musicChannel_->setVolume(0);
    if (swapPending_ && currentMusicId_) {
        swapPending_ = false;
        // heldMute_ is already true, so the new track starts at volume 0.
        startTrack(*currentMusicId_);
    } else if (stopPending_) {
        finishStop();
    }
}

// Clears the same flag that muteMusic sets. The music fades back up unless a timed mute is still
// running.
void SoundController::onActivate() {
    unmuteMusic();
}

// Overlapping mutes are counted: with one of 2 s and one of 5 s begun together, the count goes
// from 2 to 1 after 2 s, and the music returns when it reaches 0 after 5 s.
void SoundController::muteMusicFor(double seconds) {
    ++timedMutes_;
    applyMuteState();
    engine::Juggler::main().delayedCall(
        token_, seconds,
        [this] {
            timedMutes_ = std::max(0, timedMutes_ - 1);
            applyMuteState();
        },
        kUnmuteTag);
}

void SoundController::applyMuteState() {
    // A swap or a stop that is fading out keeps its course.
    if (!musicChannel_ || swapPending_ || stopPending_ || !currentMusicId_) return;
    fadeMusic(audibleMusicVolume(), kSwapFade);
}

// During a mute the new value is kept while the channel stays at 0, and it is heard once the mute
// ends.
void SoundController::setMusicVolume(double value, bool store) {
    musicVolume_ = clampVolume(value);
    applyMuteState();
    if (store) saveVolumes();
}

void SoundController::setSoundVolume(double value, bool store) {
    engine::Juggler& juggler = engine::Juggler::main();
    // Changes in quick succession give one sample: with changes at 0, 0.1 and 0.2 s, it plays at
    // 0.5 s and at the last volume.
    juggler.cancelDelayedCallsTagged(PLAY_SOUND_TAG);
    soundVolume_ = clampVolume(value);
    juggler.delayedCall(
        token_, kSampleDelay, [this] { playSound("submitAnswerSnd"); }, PLAY_SOUND_TAG);
    if (store) saveVolumes();
}

// Both volumes are written together, so storing one also stores a change of the other made with
// store false.
void SoundController::saveVolumes() {
    if (!services_.saveValue) return;
    services_.saveValue(SOUND_VOLUME_KEY, volumeText(soundVolume_));
    services_.saveValue(MUSIC_VOLUME_KEY, volumeText(musicVolume_));
}

// Plays a click and schedules itself again. The delay is read anew each time, so changing
// wheelClickDelay alters the pace from the next scheduling on; a negative or non-finite delay
// counts as 0.
void SoundController::playWheelSound() {
    engine::Juggler& juggler = engine::Juggler::main();
    juggler.cancelDelayedCalls(token_, kWheelTag); // one repeater at a time
    playSound("wheelClick");
    double delay = std::isfinite(wheelClickDelay) ? std::max(0.0, wheelClickDelay) : 0;
    juggler.delayedCall(
        token_, delay, [this] { playWheelSound(); }, kWheelTag);
}

// Each click schedules just the next one, so cancelling the waiting call ends the chain.
void SoundController::stopWheelSound() {
    engine::Juggler::main().cancelDelayedCalls(token_, kWheelTag);
}

} // namespace game
