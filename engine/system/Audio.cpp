/*
 * Plays decoded effects on SDL_mixer channels and music on its single stream, and turns their
 * endings into completions on the frame loop. play() and playMusic() create a SoundChannel, ask
 * the Mixer for a playback, and use a SilentPlayback when there is none. The mixer's callbacks
 * only touch atomics; update() collects what has ended, frees its resources and then calls
 * finish() on the channels. The Mixer holds playbacks strongly and channels weakly. SDL_mixer is
 * global to the process, so only one Mixer can be open at a time.
 */
#include "engine/system/Audio.hpp"

#include "engine/system/AtomicFile.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

namespace engine {
namespace {

// ALSA prints its own complaints to stderr when it finds no sound card; without a device the
// one line of runsSilent says what matters.
void silentAlsaError(const char*, int, const char*, int, const char*, ...) {}
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);

// Called between the start of SDL's audio and the opening of the device: earlier there would be no
// loaded ALSA to find, later the messages of a failed open would already be printed.
void quietAlsa() {
    // Only when SDL's audio has loaded ALSA (the dummy driver of tests does not).
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!alsa) return;
    if (auto set = reinterpret_cast<int (*)(AlsaErrorHandler)>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(&silentAlsaError);
    // RTLD_NOLOAD still adds a reference when it finds the library; this gives it back.
    dlclose(alsa); // SDL keeps it loaded
}

// Not having a sound device is no fault: it is said once, in one line, and the game runs silent.
void runsSilent(const std::string& why) {
    std::fprintf(stderr, "thanecraft: no sound device (%s); the game runs silent\n", why.c_str());
}

// The number of channels doubles on demand: 32, 64, 128, 256. An effect that finds all 256 busy is
// reported and becomes silent.
constexpr int kFirstChannels = 32;
constexpr int kMostChannels = 256;

// The music stream is SDL_mixer's one global: its finished hook tells which start has ended.
std::atomic<std::uint64_t> gMusicStarted{0};
// The number of the latest start known to have ended. A stream of generation 5 is over once this
// reaches 5, and since the counters only grow, a playback of generation 4 is then seen as over
// too.
std::atomic<std::uint64_t> gMusicFinished{0};
void SDLCALL onMusicFinished() {
    gMusicFinished.store(gMusicStarted.load());
}

bool gMixerTaken = false; // SDL_mixer serves one Audio at a time

// Maps 0..1 to SDL_mixer's 0..128, clamping first: 0.5 gives 64, 1.7 gives 128.
int mixVolume(double volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

// A decoded effect, shared by every play of its Sound.
struct Clip {
    // Clip has no destructor that frees this; dropUnusedClips() and close() do it.
    Mix_Chunk* chunk = nullptr;
    double lengthMs = 0;
};

// Used when nothing can be played. It counts as ended from the start, and its channel completes
// through addSilent() instead of a mixer callback.
class SilentPlayback : public SoundChannel::Playback {
public:
    void setVolume(double) override {}
    double position() const override { return 0; }
    double playedMs() const override { return 0; }
    bool playing() const override { return false; }
    void stop() override {}
};

} // namespace

class Audio::Mixer {
public:
    // One effect on one mixer channel. The mixer keeps a raw pointer to it from Mix_RegisterEffect
    // on, so the object must live until effectDone has run; its entry in effects_ sees to that.
    struct EffectPlayback : SoundChannel::Playback {
        int channel = -1;
        Mix_Chunk* piece = nullptr; // the part from the start position on
        // True only for a piece made by Mix_QuickLoad_RAW; otherwise `piece` is the clip's own
        // chunk, which other plays share.
        bool ownsPiece = false;
        std::shared_ptr<Clip> clip;
        double startMs = 0, pieceMs = 0, bytesPerMs = 1;
        std::atomic<std::uint64_t> bytes{0}; // mixed so far (audio thread)
        std::atomic<bool> done{false};       // the channel has ended (audio thread or a halt)

        void setVolume(double volume) override {
            // Once this effect is done, its channel number may belong to another one, so the
            // volume is left alone.
            if (!done) Mix_Volume(channel, mixVolume(volume));
        }
        double playedMs() const override { return static_cast<double>(bytes.load()) / bytesPerMs; }
        // Folds the total mixed time into the piece, since each repeat begins at startMs again.
        // With startMs 500 and pieceMs 1000, 2300 ms played gives 500 + 300 = 800; after the end
        // it stays at 1500.
        double position() const override {
            if (pieceMs <= 0) return startMs;
            double played = playedMs();
            if (done && played >= pieceMs) return startMs + pieceMs;
            return startMs + std::fmod(played, pieceMs);
        }
        bool playing() const override { return !done; }
        void stop() override {
            if (!done) Mix_HaltChannel(channel); // calls effectDone at once
        }
    };

    // `generation` is the number of this stream's start. Comparing it with the global counters
    // shows whether the one music stream is still this one, so an old playback cannot change or
    // halt its successor.
    struct MusicPlayback : SoundChannel::Playback {
        Mix_Music* music = nullptr;
        std::shared_ptr<const Sound> sound; // the bytes the stream reads
        std::uint64_t generation = 0;
        double startMs = 0;
        int loopsLeft = 0; // repeats still to start by hand
        Uint64 startTicks = 0;
        bool done = false;

        bool current() const { return !done && gMusicStarted.load() == generation; }
        void setVolume(double volume) override {
            if (current()) Mix_VolumeMusic(mixVolume(volume));
        }
        // Wall time since the latest start: startStream() sets startTicks anew, so a repeat
        // started by hand counts from 0 again.
        double playedMs() const override { return static_cast<double>(SDL_GetTicks64() - startTicks); }
        double position() const override {
            // SDL_mixer answers with a negative value when it cannot tell the position, and a
            // freed stream has a null `music`; both fall back to the wall time.
            double seconds = music && !done ? Mix_GetMusicPosition(music) : -1;
            return seconds >= 0 ? seconds * 1000.0 : startMs + playedMs();
        }
        bool playing() const override { return !done && gMusicFinished.load() < generation; }
        void stop() override {
            if (done) return;
            done = true;
            if (gMusicStarted.load() == generation) Mix_HaltMusic();
        }
    };

    struct Active {
        std::weak_ptr<SoundChannel> channel;
        std::shared_ptr<EffectPlayback> playback;
    };

    explicit Mixer(ErrorReporter& reporter) : reporter_(reporter) {}
    ~Mixer() { close(); }

    bool open() {
        if (gMixerTaken) {
            report("another audio service holds the mixer");
            return false;
        }
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            runsSilent(SDL_GetError());
            return false;
        }
        quietAlsa();
        Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            runsSilent(Mix_GetError());
            // Undoes both initialisations here, because close() does nothing for a mixer that
            // never opened.
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        // The device may run at another rate or channel count than asked, so the sizes come from
        // what it reports. At 44100 Hz with 2 channels of 16 bits, a frame is 4 bytes and a
        // millisecond 176.4 bytes.
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        frameBytes_ = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
        bytesPerMs_ = frequency * frameBytes_ / 1000.0;
        busy_.assign(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)), false);
        Mix_HookMusicFinished(onMusicFinished);
        gMixerTaken = true;
        open_ = true;
        return true;
    }

    bool isOpen() const { return open_; }

    void report(const std::string& message) { deliverReport(reporter_, {"audio", message, {}}); }

    // Decodes on first use and answers from the cache afterwards. The key is the Sound's address,
    // which a later Sound may receive once the first is gone, so an entry counts only while its
    // own Sound lives.
    std::shared_ptr<Clip> clipOf(const std::shared_ptr<const Sound>& sound) {
        if (!open_ || !sound) return nullptr;
        auto it = clips_.find(sound.get());
        if (it != clips_.end() && !it->second.sound.expired()) return it->second.clip;
        const auto& bytes = sound->bytes();
        Mix_Chunk* chunk = nullptr;
        if (!bytes.empty()) {
            // Closed here: the decoder does not free the stream on every failure.
            SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
            chunk = Mix_LoadWAV_RW(rw, 0);
            SDL_RWclose(rw);
        }
        if (!chunk) {
            report("cannot decode sound \"" + sound->name() +
                   "\": " + (bytes.empty() ? "no data" : Mix_GetError()));
            return nullptr;
        }
        // The loader converts to the device's format, so alen is in device bytes: 176400 bytes at
        // 176.4 per ms make 1000 ms.
        auto clip = std::make_shared<Clip>(Clip{chunk, chunk->alen / bytesPerMs_});
        clips_[sound.get()] = {sound, clip};
        return clip;
    }

    // Null means that nothing plays, and play() then makes the channel silent. The playback enters
    // busy_ and effects_ only after Mix_PlayChannel has succeeded, so the failure paths before
    // that have just the piece to release.
    std::shared_ptr<SoundChannel::Playback> playEffect(const std::shared_ptr<const Sound>& sound,
                                                       double startMs, int loops, double volume,
                                                       const std::shared_ptr<SoundChannel>& channel) {
        auto clip = clipOf(sound);
        if (!clip) return nullptr;
        auto playback = std::make_shared<EffectPlayback>();
        playback->clip = clip;
        playback->bytesPerMs = bytesPerMs_;
        Uint32 offset = static_cast<Uint32>(std::clamp(startMs, 0.0, clip->lengthMs) * bytesPerMs_);
        // Cuts back to a whole frame, as starting inside one would mix up the samples of left and
        // right. At 176.4 bytes per ms, 2.5 ms gives byte 441, which becomes 440.
        offset -= offset % static_cast<Uint32>(frameBytes_);
        if (offset >= clip->chunk->alen) return nullptr; // nothing left to play
        playback->startMs = offset / bytesPerMs_;
        playback->pieceMs = (clip->chunk->alen - offset) / bytesPerMs_;
        if (offset == 0) {
            playback->piece = clip->chunk;
        } else {
            // Copies no samples: the piece points into the clip's buffer, which is why the
            // playback holds the clip as well.
            playback->piece = Mix_QuickLoad_RAW(clip->chunk->abuf + offset, clip->chunk->alen - offset);
            playback->ownsPiece = playback->piece != nullptr;
            if (!playback->piece) return nullptr;
        }
        int index = freeChannel();
        if (index < 0) {
            report("no free channel for \"" + sound->name() + "\"");
            release(*playback);
            return nullptr;
        }
        playback->channel = index;
        Mix_Volume(index, mixVolume(volume));
        // Registered before the play, so that no byte and no ending is missed.
        Mix_RegisterEffect(index, countBytes, effectDone, playback.get());
        if (Mix_PlayChannel(index, playback->piece, loops < 0 ? -1 : loops) < 0) {
            report("cannot play \"" + sound->name() + "\": " + Mix_GetError());
            // The registered callbacks point to a playback that is about to go away, so they are
            // removed before it.
            Mix_UnregisterAllEffects(index);
            playback->done = true;
            release(*playback);
            return nullptr;
        }
        // Cleared by collectFinished() and not by the callback, so a channel is not reused before
        // its old playback has been released.
        busy_[static_cast<size_t>(index)] = true;
        effects_.push_back({channel, playback});
        return playback;
    }

    // Stops the earlier music first, so that music ends even when the new sound then cannot be
    // decoded.
    std::shared_ptr<SoundChannel::Playback> playMusic(const std::shared_ptr<const Sound>& sound,
                                                      double startMs, int loops, double volume,
                                                      const std::shared_ptr<SoundChannel>& channel) {
        if (!open_ || !sound) return nullptr;
        stopMusic();
        const auto& bytes = sound->bytes();
        // The stream reads from the Sound's bytes while it plays, so the playback keeps the Sound
        // alive. The final 1 hands the reader to SDL_mixer to close.
        Mix_Music* music =
            bytes.empty()
                ? nullptr
                : Mix_LoadMUS_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        if (!music) {
            report("cannot decode music \"" + sound->name() +
                   "\": " + (bytes.empty() ? "no data" : Mix_GetError()));
            return nullptr;
        }
        auto playback = std::make_shared<MusicPlayback>();
        playback->music = music;
        playback->sound = sound;
        playback->startMs = std::max(0.0, startMs);
        // Repeats of a play that starts inside the track are started again by hand from there;
        // otherwise the stream loops by itself (SDL counts plays, not repeats).
        int nativeLoops = 0;
        // Two repeats from 0 ms become 3 native plays. Two repeats from 5000 ms leave nativeLoops
        // at 0 and loopsLeft at 2, and collectFinished() starts each of them.
        if (playback->startMs > 0)
            playback->loopsLeft = loops;
        else
            nativeLoops = loops < 0 ? -1 : (loops == 0 ? 0 : loops + 1);
        Mix_VolumeMusic(mixVolume(volume));
        if (!startStream(*playback, nativeLoops)) {
            report("cannot play music \"" + sound->name() + "\": " + Mix_GetError());
            Mix_FreeMusic(music);
            playback->music = nullptr;
            playback->done = true;
            return nullptr;
        }
        music_ = playback;
        musicChannel_ = channel;
        return playback;
    }

    void stopMusic() {
        if (!music_) return;
        if (auto channel = musicChannel_.lock()) channel->stop();
        // Also covers a channel that nobody holds any more; a playback already stopped returns at
        // once.
        music_->stop();
        Mix_FreeMusic(music_->music);
        // A SoundChannel may still hold this playback, and position() tests the pointer before
        // using it.
        music_->music = nullptr;
        music_.reset();
        musicChannel_.reset();
    }

    // Queued weakly until the next collectFinished(): a channel dropped by its caller before then
    // completes nothing.
    void addSilent(const std::shared_ptr<SoundChannel>& channel) { silent_.push_back(channel); }

    // The channels that ended since the last call.
    std::vector<std::shared_ptr<SoundChannel>> collectFinished() {
        std::vector<std::shared_ptr<SoundChannel>> finished;
        for (auto it = effects_.begin(); it != effects_.end();) {
            if (!it->playback->done) {
                ++it;
                continue;
            }
            busy_[static_cast<size_t>(it->playback->channel)] = false;
            release(*it->playback);
            if (auto channel = it->channel.lock()) finished.push_back(channel);
            it = effects_.erase(it);
        }
        // A successful restart takes a new, higher generation, so the same ending is not counted
        // again on the next frame.
        if (music_ && gMusicFinished.load() >= music_->generation) {
            if (music_->loopsLeft != 0 && startStream(*music_, 0)) {
                // A negative count is never lowered and so repeats without end; 2 falls to 0 over
                // two restarts.
                if (music_->loopsLeft > 0) --music_->loopsLeft;
            } else {
                auto channel = musicChannel_.lock();
                music_->done = true;
                Mix_FreeMusic(music_->music);
                music_->music = nullptr;
                music_.reset();
                musicChannel_.reset();
                if (channel) finished.push_back(channel);
            }
        }
        for (auto& weak : silent_)
            if (auto channel = weak.lock()) finished.push_back(channel);
        silent_.clear();
        // Comes after the releases above, so a clip whose last play has just ended can go in the
        // same frame.
        dropUnusedClips();
        return finished;
    }

    // The order matters: sound is halted before the pieces, chunks and stream it reads are freed,
    // and these go before the device closes. Calling it again, or on a mixer that never opened,
    // does nothing.
    void close() {
        if (!open_) return;
        Mix_HookMusicFinished(nullptr);
        stopMusic();
        Mix_HaltChannel(-1); // every effect ends (and is told so) now
        for (auto& active : effects_) release(*active.playback);
        effects_.clear();
        for (auto& [key, cached] : clips_) {
            Mix_FreeChunk(cached.clip->chunk);
            cached.clip->chunk = nullptr;
        }
        clips_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        gMixerTaken = false;
        open_ = false;
    }

private:
    // Runs on the audio thread with the size of each mixed buffer; playedMs() turns the sum into
    // time.
    static void SDLCALL countBytes(int, void*, int len, void* data) {
        static_cast<EffectPlayback*>(data)->bytes.fetch_add(static_cast<std::uint64_t>(len));
    }
    // Only sets a flag. Freeing the piece and completing the channel are left to collectFinished()
    // on the frame loop.
    static void SDLCALL effectDone(int, void* data) { static_cast<EffectPlayback*>(data)->done.store(true); }

    bool startStream(MusicPlayback& playback, int nativeLoops) {
        // The number is taken before the play begins, so an ending that follows at once is already
        // stored under this generation.
        playback.generation = gMusicStarted.fetch_add(1) + 1;
        if (Mix_PlayMusic(playback.music, nativeLoops) != 0) return false;
        if (playback.startMs > 0 && Mix_SetMusicPosition(playback.startMs / 1000.0) != 0)
            report("music cannot start at " + std::to_string(playback.startMs) +
                   " ms; it starts at the beginning");
        playback.startTicks = SDL_GetTicks64();
        return true;
    }

    // Gives the first free channel, else doubles their number: with 32 busy it asks for 64 and
    // returns 32. The result is -1 at the limit or when SDL_mixer grants no more.
    int freeChannel() {
        for (size_t i = 0; i < busy_.size(); ++i)
            if (!busy_[i]) return static_cast<int>(i);
        if (busy_.size() >= kMostChannels) return -1;
        int more = Mix_AllocateChannels(static_cast<int>(std::min<size_t>(busy_.size() * 2, kMostChannels)));
        int first = static_cast<int>(busy_.size());
        busy_.resize(static_cast<size_t>(more), false);
        return more > first ? first : -1;
    }

    // Frees the piece before letting go of the clip whose buffer it may point into. It must not
    // run while the channel still plays; a repeated call finds nothing left to free.
    static void release(EffectPlayback& playback) {
        if (playback.ownsPiece) Mix_FreeChunk(playback.piece);
        playback.piece = nullptr;
        playback.ownsPiece = false;
        playback.clip.reset();
    }

    void dropUnusedClips() {
        for (auto it = clips_.begin(); it != clips_.end();) {
            // A use count of 1 means that only the cache holds the clip. A running play raises it,
            // so the samples outlive their Sound until that play ends.
            if (it->second.sound.expired() && it->second.clip.use_count() == 1) {
                Mix_FreeChunk(it->second.clip->chunk);
                it = clips_.erase(it);
            } else {
                ++it;
            }
        }
    }

    struct Cached {
        std::weak_ptr<const Sound> sound;
        std::shared_ptr<Clip> clip;
    };

    // Refers to the owning Audio's reporter, so the Mixer must not outlive that Audio.
    ErrorReporter& reporter_;
    bool open_ = false;
    int frameBytes_ = 4;
    double bytesPerMs_ = 176.4;
    std::vector<bool> busy_;
    std::map<const Sound*, Cached> clips_;
    std::vector<Active> effects_;
    std::shared_ptr<MusicPlayback> music_;
    std::weak_ptr<SoundChannel> musicChannel_;
    std::vector<std::weak_ptr<SoundChannel>> silent_;
};

// The Mixer receives reporter_ by reference, so reporter_ has to stay declared before mixer_. A
// failed open() is not fatal: later plays give silent channels.
Audio::Audio(Clock& clock, ErrorReporter reporter)
    : reporter_(std::move(reporter)), mixer_(std::make_shared<Mixer>(reporter_)) {
    mixer_->open();
    frames_ = clock.onFrame([this](double) { update(); });
}

Audio::~Audio() {
    // The frame callback captures `this`, so the subscription goes before the mixer is closed.
    frames_.reset();
    mixer_->close();
}

bool Audio::isOpen() const {
    return mixer_->isOpen();
}

// The name is the file's stem: "theme.ogg" gives "theme". Nothing is decoded here, so bad content
// shows only on a play or in lengthOf().
std::shared_ptr<const Sound> Audio::loadFile(const std::filesystem::path& file) const {
    std::string bytes, error;
    if (!AtomicFile::read(file, bytes, error)) {
        deliverReport(reporter_, {"audio", error, {}});
        return nullptr;
    }
    return std::make_shared<Sound>(file.stem().string(), file.string(),
                                   std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

void Audio::setSoundSource(std::weak_ptr<const AssetManager> assets) {
    lookup_ = [assets](const std::string& id) -> std::shared_ptr<const Sound> {
        auto store = assets.lock();
        // When the asset manager is gone, each id counts as unknown and the play by id returns
        // null.
        return store ? store->getSound(id) : nullptr;
    };
}

std::shared_ptr<SoundChannel> Audio::playSound(const std::string& id, double startMs, int loops,
                                               double volume) {
    auto sound = lookup_ ? lookup_(id) : nullptr;
    return sound ? play(sound, startMs, loops, volume) : nullptr;
}

std::shared_ptr<SoundChannel> Audio::playMusicById(const std::string& id, double startMs, int loops,
                                                   double volume) {
    auto sound = lookup_ ? lookup_(id) : nullptr;
    return sound ? playMusic(sound, startMs, loops, volume) : nullptr;
}

// Never returns null, unlike playSound(): a null sound or a failed start gives a silent channel,
// queued to complete on the next update().
std::shared_ptr<SoundChannel> Audio::play(const std::shared_ptr<const Sound>& sound, double startMs,
                                          int loops, double volume) {
    std::shared_ptr<SoundChannel> channel(new SoundChannel(false, volume));
    if (sound) channel->playback_ = mixer_->playEffect(sound, startMs, loops, channel->volume(), channel);
    if (!channel->playback_) {
        channel->playback_ = std::make_shared<SilentPlayback>();
        mixer_->addSilent(channel);
    }
    return channel;
}

std::shared_ptr<SoundChannel> Audio::playMusic(const std::shared_ptr<const Sound>& sound, double startMs,
                                               int loops, double volume) {
    std::shared_ptr<SoundChannel> channel(new SoundChannel(true, volume));
    if (sound) channel->playback_ = mixer_->playMusic(sound, startMs, loops, channel->volume(), channel);
    if (!channel->playback_) {
        channel->playback_ = std::make_shared<SilentPlayback>();
        mixer_->addSilent(channel);
    }
    return channel;
}

// Decodes and caches the sound as a play would, so a following play needs no decoding. It is also
// 0 while the mixer is not open.
double Audio::lengthOf(const std::shared_ptr<const Sound>& sound) {
    auto clip = mixer_->clipOf(sound);
    return clip ? clip->lengthMs : 0;
}

void Audio::update() {
    // collectFinished() returns its own list, so a finish() that leads to new plays does not
    // disturb the containers being walked.
    for (auto& channel : mixer_->collectFinished()) channel->finish();
}

} // namespace engine
