/*
 * Stands in for the network in the picture tests. The function from `fetcher()` only notes each
 * request and stores its two callbacks, and nothing happens until a test calls `answer()` or
 * `fail()` for that address. `pngBytes()` supplies matching content for the answers.
 */
#pragma once
#include "engine/assets/Bitmap.hpp"
#include "engine/system/ImageEncoder.hpp"
#include "game/controllers/CacheController.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

// A network for the image cache that answers when the test says so.
class FakeFetcher {
public:
    std::vector<std::string> requests; // every address asked for, in order

    game::CacheController::Fetcher fetcher() {
        // Captures `this`, so the `FakeFetcher` has to outlive every cache that was given the
        // function.
        return [this](const std::string& address, std::function<void(std::string)> loaded,
                      std::function<void(std::string)> failed) {
            requests.push_back(address);
            pending_.push_back({address, std::move(loaded), std::move(failed)});
        };
    }

    void answer(const std::string& address, const std::string& bytes) {
        if (auto p = take(address)) p->loaded(bytes);
    }
    void fail(const std::string& address, const std::string& why) {
        if (auto p = take(address)) p->failed(why);
    }

private:
    struct Pending {
        std::string address;
        std::function<void(std::string)> loaded;
        std::function<void(std::string)> failed;
    };
    // Removes the oldest waiting request for the address before its callback runs, so the callback
    // may ask for the same address again without disturbing the queue. If none is waiting, the
    // test is marked as failed but carries on.
    std::optional<Pending> take(const std::string& address) {
        for (auto it = pending_.begin(); it != pending_.end(); ++it) {
            if (it->address != address) continue;
            Pending p = std::move(*it);
            pending_.erase(it);
            return p;
        }
        ADD_FAILURE() << "no request is waiting for " << address;
        return std::nullopt;
    }
    std::deque<Pending> pending_;
};

// A PNG file of a plain picture of the given size.
inline std::string pngBytes(int width, int height, uint32_t rgba = 0x3366CCFF) {
    engine::Bitmap bitmap(width, height);
    bitmap.fill(rgba);
    return engine::ImageEncoder::encodePng(bitmap).value();
}
