#pragma once

namespace engine {
class Container;
}

namespace game {

struct PlatformServices;

// The commands: none.
class Commands {
public:
    static void addTo(engine::Container&, PlatformServices&) {}
};

} // namespace game
