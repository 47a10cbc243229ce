/*
 * Carries a shared asset store inside an event; the store is fixed at construction and can be read
 * but not replaced through the event.
 */
#pragma once
#include "engine/core/Event.hpp"

#include <memory>
#include <string>
#include <utility>

namespace engine {
class AssetManager;
}

namespace game {

// Hands the start-up asset store to whoever serves pictures from it.
class AssetsEvent : public engine::Event {
public:
    static constexpr const char* SET_ASSETS_MANAGER = "SET_ASSETS_MANAGER";

    explicit AssetsEvent(std::string type, bool bubbles = false,
                         std::shared_ptr<engine::AssetManager> assetManager = nullptr)
        : engine::Event(std::move(type), bubbles), assetManager_(std::move(assetManager)) {}

    // Null when the event was made without a store. The reference is valid only while the event
    // lives, so a listener that keeps the store copies the pointer.
    const std::shared_ptr<engine::AssetManager>& assetManager() const { return assetManager_; }

private:
    std::shared_ptr<engine::AssetManager> assetManager_;
};

} // namespace game
