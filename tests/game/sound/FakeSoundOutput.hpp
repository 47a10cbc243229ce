/*
 * Stands in for the audio layer in sound tests by turning each accepted play into a channel object
 * that records how it was started. An id is first looked up in the sounds set: an unknown one
 * gives null and leaves no record, a known one gives a channel that is both returned and kept in
 * plays. The test and the code under test share that channel, so the test can read its volume,
 * move its position or end it with finish().
 */
#pragma once
#include "engine/core/Clock.hpp"
#include "game/interfaces/ISoundOutput.hpp"

#include <memory>
#include <set>
#include <string>
#include <vector>

// An audio layer that plays nothing and remembers everything: each play is a channel whose
// position and end the test sets.
class FakeSoundChannel : public game::ISoundChannel {
public:
    std::string id;
    bool music = false;
    double startMs = 0;
    int loops = 0;
    double volumeNow = 0;
    double positionMs = 0;
    bool stopped = false;
    double startedAt = 0; // the main clock's time

    double volume() const override { return volumeNow; }
    void setVolume(double v) override { volumeNow = v; }
    double position() const override { return positionMs; }
    void stop() override { stopped = true; }
    void onComplete(std::function<void()> fn) override { complete_ = std::move(fn); }

    // The sound has played to its end.
    void finish() {
        if (stopped) return;
        // Set before the handler runs, so a handler that asks for music() no longer gets this
        // channel.
        stopped = true;
        // Called through a copy, which stays alive even if the handler replaces complete_ through
        // onComplete.
        if (auto fn = complete_) fn();
    }

private:
    // Run by finish() alone; stop() ends the channel without calling it.
    std::function<void()> complete_;
};

class FakeSoundOutput : public game::ISoundOutput {
public:
    std::set<std::string> sounds;
    std::vector<std::shared_ptr<FakeSoundChannel>> plays; // every play, oldest first

    bool hasSound(const std::string& id) const override { return sounds.count(id) > 0; }

    std::shared_ptr<game::ISoundChannel> playEffect(const std::string& id, double volume) override {
        if (!hasSound(id)) return nullptr;
        return add(id, false, 0, 0, volume);
    }

    std::shared_ptr<game::ISoundChannel> playMusic(const std::string& id, double startMs, int loops,
                                                   double volume) override {
        if (!hasSound(id)) return nullptr;
        // Earlier music ends without its handler being called, so a swap does not look like a
        // track that played out.
        for (auto& p : plays)
            if (p->music) p->stopped = true; // one music stream
        return add(id, true, startMs, loops, volume);
    }

    // The music channel that plays now, or null.
    std::shared_ptr<FakeSoundChannel> music() const {
        for (auto it = plays.rbegin(); it != plays.rend(); ++it)
            if ((*it)->music && !(*it)->stopped) return *it;
        return nullptr;
    }
    std::vector<std::shared_ptr<FakeSoundChannel>> musicPlays() const {
        std::vector<std::shared_ptr<FakeSoundChannel>> out;
        for (auto& p : plays)
            if (p->music) out.push_back(p);
        return out;
    }
    std::vector<std::shared_ptr<FakeSoundChannel>> effects(const std::string& id) const {
        std::vector<std::shared_ptr<FakeSoundChannel>> out;
        for (auto& p : plays)
            if (!p->music && p->id == id) out.push_back(p);
        return out;
    }

private:
    std::shared_ptr<FakeSoundChannel> add(const std::string& id, bool music, double startMs, int loops,
                                          double volume) {
        auto channel = std::make_shared<FakeSoundChannel>();
        channel->id = id;
        channel->music = music;
        channel->startMs = startMs;
        channel->loops = loops;
        channel->volumeNow = volume;
        // Read from the main clock, so a test that measures gaps between plays must make its own
        // clock the main one.
        channel->startedAt = engine::Clock::main().now();
        plays.push_back(channel);
        return channel;
    }
};
